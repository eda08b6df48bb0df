// game/data/CarAssets.h
#pragma once
#include <string>

#include "game/data/TableItem.h"

namespace game::data {

// One vehicle's templates (array table; row index = vehicle id).
// JSON member names are the field names, character for character.

/// The templates of one vehicle.
struct CarAssets : TableItem {
    GP_RECORD(CarAssets)
    using Super = TableItem;

    int id = 0;  ///< Not read.
    std::string car;  ///< Template path of the car model.
    std::string select;  ///< Template path of the selection effect.
    std::string light;  ///< Template path of the light effect.
};

}  // namespace game::data
