// game/data/HumanList.cpp
#include "game/data/HumanList.h"

namespace game::data {

// Registers the list row's two fields, whose lower-case names match the JSON.
GP_REGISTER(HumanList, "HumanList", "ScriptRes.Data.HumanList") {
    t.Field("path", &HumanList::path);
    t.Field("id", &HumanList::id);
}

}  // namespace game::data
