// game/data/IdleBall.h
#pragma once
#include <string>
#include <vector>

#include "game/data/TableItem.h"

namespace game::data {

// Idle-game settings (one record; no code reads it).
// JSON member names are the field names, character for character.

struct IdleBall_IdleInfo : TableItem {
    GP_RECORD(IdleBall_IdleInfo)
    using Super = TableItem;

    int ball_group = 0;
    int upgrade_start_price = 0;
    int upgrade_value = 0;
    int earning_start_price = 0;
    float earning_value = 0.0f;
    int earning_minute = 0;
};

struct IdleBall_MapInfo : TableItem {
    GP_RECORD(IdleBall_MapInfo)
    using Super = TableItem;

    std::string map;
    int unlock_level = 0;
    int len = 0;
};

struct IdleBall : TableItem {
    GP_RECORD(IdleBall)
    using Super = TableItem;

    std::vector<IdleBall_IdleInfo> IdleInfo;
    std::vector<IdleBall_MapInfo> MapInfo;
};

}  // namespace game::data
