// game/data/Level.cpp
#include "game/data/Level.h"

namespace game::data {

// Registers the level-order record and its four row types, so that JSON members can be matched to
// C++ fields by name. The row types register under underscore names without the Level_ prefix of
// their C++ types. A field renamed here must be renamed in the data as well.
GP_REGISTER(Level_Task_Config, "_Task_Config", "ScriptRes.Data._Task_Config") {
    t.Field("priority", &Level_Task_Config::priority);
    t.Field("name", &Level_Task_Config::name);
    t.Field("task_type", &Level_Task_Config::task_type);
    t.Field("amount", &Level_Task_Config::amount);
    t.Field("reward", &Level_Task_Config::reward);
    t.Field("open_delay", &Level_Task_Config::open_delay);
}

GP_REGISTER(Level_Boss_Reward, "_Boss_Reward", "ScriptRes.Data._Boss_Reward") {
    t.Field("id", &Level_Boss_Reward::id);
    t.Field("reward", &Level_Boss_Reward::reward);
    // Held as text, not as a number, like extra_time in _BossConfig.
    t.Field("timer", &Level_Boss_Reward::timer);
}

GP_REGISTER(Level_BossConfig, "_BossConfig", "ScriptRes.Data._BossConfig") {
    t.Field("first_show_level", &Level_BossConfig::first_show_level);
    t.Field("level_interval", &Level_BossConfig::level_interval);
    t.Field("extra_time", &Level_BossConfig::extra_time);
}

GP_REGISTER(Level_Challenge_Config, "_Challenge_Config", "ScriptRes.Data._Challenge_Config") {
    t.Field("category", &Level_Challenge_Config::category);
    t.Field("challenge_id", &Level_Challenge_Config::challenge_id);
    t.Field("unlock_level", &Level_Challenge_Config::unlock_level);
    t.Field("reward", &Level_Challenge_Config::reward);
    t.Field("price", &Level_Challenge_Config::price);
}

GP_REGISTER(Level, "Level", "ScriptRes.Data.Level") {
    t.Field("task_begin", &Level::task_begin);
    // The spelling "muti" is part of the JSON member name, so changing it here alone would break
    // the match with the data.
    t.Field("muti_reward_begin", &Level::muti_reward_begin);
    t.Field("calendar_unlock_level", &Level::calendar_unlock_level);
    t.Field("golden_ball_earning_amount", &Level::golden_ball_earning_amount);
    t.Field("ball_part_start_level", &Level::ball_part_start_level);
    t.Field("ball_part_level_interval", &Level::ball_part_level_interval);
    t.Field("extreme_unlock_count", &Level::extreme_unlock_count);
    t.Field("level_loop_start", &Level::level_loop_start);
    t.Field("Task_Config", &Level::Task_Config);
    t.Field("Normal_Order", &Level::Normal_Order);
    // Entries count from 1 into Boss_Reward: an entry of 1 means the row at vector index 0.
    t.Field("Boss_Order", &Level::Boss_Order);
    t.Field("Boss_Reward", &Level::Boss_Reward);
    // One record held by value, unlike the row lists around it.
    t.Field("BossConfig", &Level::BossConfig);
    t.Field("Challenge_Config", &Level::Challenge_Config);
}

}  // namespace game::data
