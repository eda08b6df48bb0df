// game/data/Guide.cpp
#include "game/data/Guide.h"

namespace game::data {

// Binds the tutorial record and its step row to field names that serve as JSON members and as path
// parts, as in "Guide/Level0".
GP_REGISTER(Guide_GuideData, "_GuideData", "ScriptRes.Data._GuideData") {
    t.Field("GroupId", &Guide_GuideData::GroupId);
    t.Field("IsEnd", &Guide_GuideData::IsEnd);
}

GP_REGISTER(Guide, "Guide", "ScriptRes.Data.Guide") {
    t.Field("GuideLen", &Guide::GuideLen);
    t.Field("Level0", &Guide::Level0);
    t.Field("Level1", &Guide::Level1);
    t.Field("Level2", &Guide::Level2);
}

}  // namespace game::data
