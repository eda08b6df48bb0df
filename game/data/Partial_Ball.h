// game/data/Partial_Ball.h
#pragma once
#include <string>
#include <vector>

#include "game/data/TableItem.h"

namespace game::data {

// A vehicle built from parts (no code reads it).
// JSON member names are the field names, character for character.

struct Partial_Ball : TableItem {
    GP_RECORD(Partial_Ball)
    using Super = TableItem;

    int ball_id = 0;
    int earning_per_hour = 0;
    std::vector<int> install_duration;
    std::vector<int> install_part;
    std::string name;
};

}  // namespace game::data
