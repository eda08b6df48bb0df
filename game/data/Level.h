// game/data/Level.h
#pragma once
#include <string>
#include <vector>

#include "game/data/TableItem.h"

namespace game::data {

// Level order and special-level settings (one record) with its row types.
// JSON member names are the field names, character for character.

/// A task row (not read).
struct Level_Task_Config : TableItem {
    GP_RECORD(Level_Task_Config)
    using Super = TableItem;

    int priority = 0;
    std::string name;
    std::string task_type;
    int amount = 0;
    int reward = 0;
    int open_delay = 0;
};

/// The reward row of a boss level.
struct Level_Boss_Reward : TableItem {
    GP_RECORD(Level_Boss_Reward)
    using Super = TableItem;

    int id = 0;
    int reward = 0;
    std::string timer;
};

/// Boss-level settings (not read).
struct Level_BossConfig : TableItem {
    GP_RECORD(Level_BossConfig)
    using Super = TableItem;

    int first_show_level = 0;
    int level_interval = 0;
    std::string extra_time;
};

/// A challenge row (not read).
struct Level_Challenge_Config : TableItem {
    GP_RECORD(Level_Challenge_Config)
    using Super = TableItem;

    std::string category;
    int challenge_id = 0;
    int unlock_level = 0;
    int reward = 0;
    int price = 0;
};

/// Level order and special-level settings.
struct Level : TableItem {
    GP_RECORD(Level)
    using Super = TableItem;

    int task_begin = 0;  ///< Not read.
    int muti_reward_begin = 0;  ///< Not read.
    int calendar_unlock_level = 0;  ///< Not read.
    int golden_ball_earning_amount = 0;  ///< Not read.
    int ball_part_start_level = 0;  ///< Not read.
    int ball_part_level_interval = 0;  ///< Not read.
    int extreme_unlock_count = 0;  ///< Not read.
    int level_loop_start = 0;  ///< Position in Normal_Order where play continues after the last entry.
    std::vector<Level_Task_Config> Task_Config;  ///< Not read.
    std::vector<int> Normal_Order;  ///< Design indexes of the normal levels in play order.
    std::vector<int> Boss_Order;  ///< Design indexes of the boss levels in play order (1-based into Boss_Reward).
    std::vector<Level_Boss_Reward> Boss_Reward;  ///< Reward rows of boss levels.
    Level_BossConfig BossConfig;  ///< Not read.
    std::vector<Level_Challenge_Config> Challenge_Config;  ///< Not read.
};

}  // namespace game::data
