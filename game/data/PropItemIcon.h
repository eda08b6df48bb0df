// game/data/PropItemIcon.h
#pragma once
#include <string>

#include "game/data/TableItem.h"

namespace game::data {

// The icon of one item type (array table; row index = PropItemID).
// JSON member names are the field names, character for character.

/// The icon of one item type.
struct PropItemIcon : TableItem {
    GP_RECORD(PropItemIcon)
    using Super = TableItem;

    int type = 0;  ///< Not read.
    std::string name;  ///< Not read.
    std::string texture;  ///< Sprite name in "Texture/PropItem".
};

}  // namespace game::data
