// game/data/WinStreak.h
#pragma once
#include <string>
#include <vector>

#include "game/data/TableItem.h"

namespace game::data {

// One step of the win-streak ladder (array table; row index = streak step).
// JSON member names are the field names, character for character.

/// One step of the win-streak ladder.
struct WinStreak : TableItem {
    GP_RECORD(WinStreak)
    using Super = TableItem;

    int id = 0;  ///< Not read.
    std::vector<int> prop_id;  ///< Item types of the step's box; empty: no box.
    std::vector<int> prop_count;  ///< Counts of the step's box.
    std::string boxId;  ///< Box sprite; empty: no box drawn.
    std::string skin;  ///< Skin of the box-opening animation.
};

}  // namespace game::data
