// game/data/Guide.h
#pragma once
#include <vector>

#include "game/data/TableItem.h"

namespace game::data {

// The tutorial (one record) with its step row.
// JSON member names are the field names, character for character.

/// One tutorial step.
struct Guide_GuideData : TableItem {
    GP_RECORD(Guide_GuideData)
    using Super = TableItem;

    std::vector<int> GroupId;  ///< The step's grid cell as x, y.
    bool IsEnd = false;  ///< Not read.
};

/// The tutorial of the first levels.
struct Guide : TableItem {
    GP_RECORD(Guide)
    using Super = TableItem;

    int GuideLen = 0;  ///< The tutorial runs while the next normal level id is below this.
    std::vector<Guide_GuideData> Level0;  ///< Steps of level 0 (path "Guide/Level0").
    std::vector<Guide_GuideData> Level1;  ///< Steps of level 1.
    std::vector<Guide_GuideData> Level2;  ///< Steps of level 2.
};

}  // namespace game::data
