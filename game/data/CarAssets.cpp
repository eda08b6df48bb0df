// game/data/CarAssets.cpp
#include "game/data/CarAssets.h"

namespace game::data {

// The strings are the JSON member names, so they must stay unchanged when a C++ member is renamed.
GP_REGISTER(CarAssets, "CarAssets", "ScriptRes.Data.CarAssets") {
    t.Field("id", &CarAssets::id);
    t.Field("car", &CarAssets::car);
    t.Field("select", &CarAssets::select);
    t.Field("light", &CarAssets::light);
}

}  // namespace game::data
