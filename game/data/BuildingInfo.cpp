// game/data/BuildingInfo.cpp
#include "game/data/BuildingInfo.h"

namespace game::data {

GP_REGISTER(BuildingInfo, "BuildingInfo", "ScriptRes.Data.BuildingInfo") {
    t.Field("name", &BuildingInfo::name);
    t.Field("build_count", &BuildingInfo::build_count);
    // prop_id and prop_count are parallel lists: the count at one index belongs to the item type
    // at that index.
    t.Field("prop_id", &BuildingInfo::prop_id);
    t.Field("prop_count", &BuildingInfo::prop_count);
}

}  // namespace game::data
