// game/data/GameConfig.cpp
#include "game/data/GameConfig.h"

namespace game::data {

// Binds the members of the tuning record to the names that table data uses for them, under the
// short name "GameConfig" and the full name "ScriptRes.Data.GameConfig". The typed lookup
// Get<GameConfig>() searches the store by the full name, so changing it here without changing the
// table index makes that lookup miss. Path lookups such as "GameConfig/reward_money" start from
// the short name and go on with a field name given below, so renaming either breaks the paths that
// spell it.
GP_REGISTER(GameConfig, "GameConfig", "ScriptRes.Data.GameConfig") {
    t.Field("reward_hammer", &GameConfig::reward_hammer);
    t.Field("reward_money", &GameConfig::reward_money);
    t.Field("extra_move", &GameConfig::extra_move);
    t.Field("rate_us_level", &GameConfig::rate_us_level);
    t.Field("energy_restore_time", &GameConfig::energy_restore_time);
    // GameHelper::InitData copies this into entry 0 of GameDefine::MaxPowerArray and
    // max_energy_amount_iap into entry 1; the golden pass decides which one counts.
    t.Field("max_energy_amount", &GameConfig::max_energy_amount);
    t.Field("default_ball_id", &GameConfig::default_ball_id);
    t.Field("default_ground_id", &GameConfig::default_ground_id);
    t.Field("default_tail_id", &GameConfig::default_tail_id);
    t.Field("free_earing_money", &GameConfig::free_earing_money);
    t.Field("show_all_button_level", &GameConfig::show_all_button_level);
    t.Field("daily_reward_begin", &GameConfig::daily_reward_begin);
    t.Field("remove_ads_show_level", &GameConfig::remove_ads_show_level);
    t.Field("first_interstitial_show_level", &GameConfig::first_interstitial_show_level);
    t.Field("interstitial_show_cd", &GameConfig::interstitial_show_cd);
    t.Field("banner_show_level", &GameConfig::banner_show_level);
    t.Field("free_earing_power", &GameConfig::free_earing_power);
    t.Field("delay_to_show_result", &GameConfig::delay_to_show_result);
    t.Field("delay_to_show_fail", &GameConfig::delay_to_show_fail);
    t.Field("show_video_in_fail", &GameConfig::show_video_in_fail);
    t.Field("prop_uav_count", &GameConfig::prop_uav_count);
    t.Field("prop_phase_count", &GameConfig::prop_phase_count);
    t.Field("prop_reward_cd", &GameConfig::prop_reward_cd);
    t.Field("prop_reward_timer_max", &GameConfig::prop_reward_timer_max);
    t.Field("energy_fill_cost", &GameConfig::energy_fill_cost);
    t.Field("lucky_wheel_count", &GameConfig::lucky_wheel_count);
    t.Field("level2show_fail_iapBanner", &GameConfig::level2show_fail_iapBanner);
    // Bound to a vector of ints, as are the two tip_buy fields further down; the other fields are
    // single numbers.
    t.Field("keep_playing_cost", &GameConfig::keep_playing_cost);
    t.Field("keep_playing_step_add", &GameConfig::keep_playing_step_add);
    t.Field("keep_playing_time_add", &GameConfig::keep_playing_time_add);
    t.Field("unlock_winStreak_level", &GameConfig::unlock_winStreak_level);
    t.Field("roadMap_coin_each_level", &GameConfig::roadMap_coin_each_level);
    t.Field("prop_moveCount_add", &GameConfig::prop_moveCount_add);
    t.Field("max_energy_amount_iap", &GameConfig::max_energy_amount_iap);
    t.Field("roadMap_JumpLevel_count", &GameConfig::roadMap_JumpLevel_count);
    t.Field("prop_uav_tip_buy", &GameConfig::prop_uav_tip_buy);
    t.Field("prop_move_add_tip_buy", &GameConfig::prop_move_add_tip_buy);
    t.Field("prop_timer_add", &GameConfig::prop_timer_add);
}

}  // namespace game::data
