// game/data/TableItem.h
#pragma once
#include "engine/core/Reflect.h"

namespace game::data {

/// Base of every data-table record and nested row. Records are plain structs whose
/// registered full names ("ScriptRes.Data.GameConfig") are what the table index names;
/// the field lists are the JSON member names of the tables.
struct TableItem {
    GP_RECORD(TableItem)
};

}  // namespace game::data
