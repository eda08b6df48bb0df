// game/data/Daily_Reward.cpp
#include "game/data/Daily_Reward.h"

namespace game::data {

// Both fields stay 0 unless a value is read into them.
GP_REGISTER(Daily_Reward, "Daily_Reward", "ScriptRes.Data.Daily_Reward") {
    t.Field("day", &Daily_Reward::day);
    t.Field("earning_price", &Daily_Reward::earning_price);
}

}  // namespace game::data
