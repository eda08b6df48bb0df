// game/data/Ball.h
#pragma once
#include <string>
#include <vector>

#include "game/data/TableItem.h"

namespace game::data {

// Vehicle groups and effects (one record; no code reads it).
// JSON member names are the field names, character for character.

struct Ball_BallGroup : TableItem {
    GP_RECORD(Ball_BallGroup)
    using Super = TableItem;

    int id = 0;
    std::string name;
    std::vector<int> ball_ids;
};

struct Ball_BallInfo : TableItem {
    GP_RECORD(Ball_BallInfo)
    using Super = TableItem;

    std::string path;
    int id = 0;
};

struct Ball_BallEffect : TableItem {
    GP_RECORD(Ball_BallEffect)
    using Super = TableItem;

    std::string path;
    int id = 0;
};

struct Ball : TableItem {
    GP_RECORD(Ball)
    using Super = TableItem;

    std::vector<Ball_BallGroup> BallGroup;
    std::vector<Ball_BallInfo> BallInfo;
    std::vector<Ball_BallEffect> BallEffect;
};

}  // namespace game::data
