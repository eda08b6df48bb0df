// game/data/WinStreak.cpp
#include "game/data/WinStreak.h"

namespace game::data {

GP_REGISTER(WinStreak, "WinStreak", "ScriptRes.Data.WinStreak") {
    t.Field("id", &WinStreak::id);
    // An empty list means no box; otherwise prop_count must have the same length, which
    // CheckWinStreak in the row rules checks.
    t.Field("prop_id", &WinStreak::prop_id);
    t.Field("prop_count", &WinStreak::prop_count);
    t.Field("boxId", &WinStreak::boxId);
    t.Field("skin", &WinStreak::skin);
}

}  // namespace game::data
