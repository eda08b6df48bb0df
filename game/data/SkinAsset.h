// game/data/SkinAsset.h
#pragma once
#include <string>

#include "game/data/TableItem.h"

namespace game::data {

// One board skin (array table; row index = skin id).
// JSON member names are the field names, character for character.

/// One board skin.
struct SkinAsset : TableItem {
    GP_RECORD(SkinAsset)
    using Super = TableItem;

    std::string root;  ///< Material folder; the ground uses root + "/Ground".
    int id = 0;  ///< Not read.
};

}  // namespace game::data
