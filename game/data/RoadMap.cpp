// game/data/RoadMap.cpp
#include "game/data/RoadMap.h"

namespace game::data {

// Registers the eight fields of a season level row, so that table data can fill its win count,
// reward lists and sprite names.
GP_REGISTER(RoadMap, "RoadMap", "ScriptRes.Data.RoadMap") {
    t.Field("id", &RoadMap::id);
    t.Field("count", &RoadMap::count);
    t.Field("golden_id", &RoadMap::golden_id);
    t.Field("golden_count", &RoadMap::golden_count);
    t.Field("free_id", &RoadMap::free_id);
    t.Field("free_count", &RoadMap::free_count);
    t.Field("box_tex", &RoadMap::box_tex);
    t.Field("skin", &RoadMap::skin);
}

}  // namespace game::data
