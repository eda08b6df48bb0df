// game/data/Daily_Reward.h
#pragma once

#include "game/data/TableItem.h"

namespace game::data {

// A daily reward row (no code reads it).
// JSON member names are the field names, character for character.

struct Daily_Reward : TableItem {
    GP_RECORD(Daily_Reward)
    using Super = TableItem;

    int day = 0;
    int earning_price = 0;
};

}  // namespace game::data
