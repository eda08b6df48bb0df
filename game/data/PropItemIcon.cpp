// game/data/PropItemIcon.cpp
#include "game/data/PropItemIcon.h"

namespace game::data {

// Registers the row's three fields by name, so that table data can fill PropItemIcon records.
GP_REGISTER(PropItemIcon, "PropItemIcon", "ScriptRes.Data.PropItemIcon") {
    t.Field("type", &PropItemIcon::type);
    t.Field("name", &PropItemIcon::name);
    t.Field("texture", &PropItemIcon::texture);
}

}  // namespace game::data
