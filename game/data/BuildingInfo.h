// game/data/BuildingInfo.h
#pragma once
#include <string>
#include <vector>

#include "game/data/TableItem.h"

namespace game::data {

// One city (array table; row index = city id).
// JSON member names are the field names, character for character.

/// One city of the city-building meta game.
struct BuildingInfo : TableItem {
    GP_RECORD(BuildingInfo)
    using Super = TableItem;

    std::string name;  ///< City name.
    std::vector<int> build_count;  ///< Hammer cost of each building, in building order.
    std::vector<int> prop_id;  ///< Item types granted when the city is complete.
    std::vector<int> prop_count;  ///< Their counts.
};

}  // namespace game::data
