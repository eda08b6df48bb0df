// game/data/HumanAsset.h
#pragma once
#include <string>

#include "game/data/TableItem.h"

namespace game::data {

// A character template (no code reads it).
// JSON member names are the field names, character for character.

struct HumanAsset : TableItem {
    GP_RECORD(HumanAsset)
    using Super = TableItem;

    std::string path;
    int id = 0;
};

}  // namespace game::data
