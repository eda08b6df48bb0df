// game/data/GlobalData.h
#pragma once
#include <string>

#include "game/data/TableItem.h"

namespace game::data {

// A typed global value (no code reads it).
// JSON member names are the field names, character for character.

struct GlobalData : TableItem {
    GP_RECORD(GlobalData)
    using Super = TableItem;

    std::string Data;
    std::string Type;
};

}  // namespace game::data
