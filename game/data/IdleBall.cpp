// game/data/IdleBall.cpp
#include "game/data/IdleBall.h"

namespace game::data {

// Ties the idle-game record and its two row types to the field names their JSON uses. The rows
// register under short names with a leading underscore, while their C++ types carry the IdleBall_
// prefix.
GP_REGISTER(IdleBall_IdleInfo, "_IdleInfo", "ScriptRes.Data._IdleInfo") {
    t.Field("ball_group", &IdleBall_IdleInfo::ball_group);
    t.Field("upgrade_start_price", &IdleBall_IdleInfo::upgrade_start_price);
    t.Field("upgrade_value", &IdleBall_IdleInfo::upgrade_value);
    t.Field("earning_start_price", &IdleBall_IdleInfo::earning_start_price);
    t.Field("earning_value", &IdleBall_IdleInfo::earning_value);
    t.Field("earning_minute", &IdleBall_IdleInfo::earning_minute);
}

GP_REGISTER(IdleBall_MapInfo, "_MapInfo", "ScriptRes.Data._MapInfo") {
    t.Field("map", &IdleBall_MapInfo::map);
    t.Field("unlock_level", &IdleBall_MapInfo::unlock_level);
    t.Field("len", &IdleBall_MapInfo::len);
}

// The underscore is all that tells the list field IdleInfo from its row type _IdleInfo.
GP_REGISTER(IdleBall, "IdleBall", "ScriptRes.Data.IdleBall") {
    t.Field("IdleInfo", &IdleBall::IdleInfo);
    t.Field("MapInfo", &IdleBall::MapInfo);
}

}  // namespace game::data
