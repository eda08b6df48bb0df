// game/data/TableItem.cpp
#include "game/data/TableItem.h"

namespace game::data {

// The field list is empty because the base declares no members.
GP_REGISTER(TableItem, "TableItem", "ScriptRes.Data.TableItem") {}

}  // namespace game::data
