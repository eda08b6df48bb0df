// game/data/HumanList.h
#pragma once
#include <string>

#include "game/data/TableItem.h"

namespace game::data {

// A character list row (no code reads it).
// JSON member names are the field names, character for character.

struct HumanList : TableItem {
    GP_RECORD(HumanList)
    using Super = TableItem;

    std::string path;
    int id = 0;
};

}  // namespace game::data
