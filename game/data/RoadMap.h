// game/data/RoadMap.h
#pragma once
#include <string>
#include <vector>

#include "game/data/TableItem.h"

namespace game::data {

// One road-map level of the season (array table; row index = level index).
// JSON member names are the field names, character for character.

/// One level of the road-map season.
struct RoadMap : TableItem {
    GP_RECORD(RoadMap)
    using Super = TableItem;

    int id = 0;  ///< Not read.
    int count = 0;  ///< Wins needed to finish this level.
    std::vector<int> golden_id;  ///< Item types of the golden (paid) reward.
    std::vector<int> golden_count;  ///< Counts of the golden reward.
    std::vector<int> free_id;  ///< Item types of the free reward.
    std::vector<int> free_count;  ///< Counts of the free reward.
    std::string box_tex;  ///< Box sprite shown for a reward of more than one item.
    std::string skin;  ///< Not read.
};

}  // namespace game::data
