// game/data/GameConfig.h
#pragma once
#include <vector>

#include "game/data/TableItem.h"

namespace game::data {

// The global tuning numbers (one record).
// JSON member names are the field names, character for character.

/// Global tuning: rewards, energy, ad gates, props, keep-playing, result delays.
struct GameConfig : TableItem {
    GP_RECORD(GameConfig)
    using Super = TableItem;

    int reward_hammer = 0;  ///< Hammers per car of a won normal level.
    int reward_money = 0;  ///< Coins for a won normal level.
    int extra_move = 0;  ///< Not read.
    int rate_us_level = 0;  ///< Last entered normal level id at which the review prompt is asked for.
    int energy_restore_time = 0;  ///< Seconds per regenerated energy point.
    int max_energy_amount = 0;  ///< Energy cap without the golden pass.
    int default_ball_id = 0;  ///< Vehicle id taken for a negative stored id.
    int default_ground_id = 0;  ///< Not read.
    int default_tail_id = 0;  ///< Not read.
    int free_earing_money = 0;  ///< Not read.
    int show_all_button_level = 0;  ///< Normal level number (id + 1) that shows the prop descriptions.
    int daily_reward_begin = 0;  ///< Not read.
    int remove_ads_show_level = 0;  ///< Not read.
    int first_interstitial_show_level = 0;  ///< Level gate of the first interstitial ad.
    int interstitial_show_cd = 0;  ///< Minimum seconds between interstitial ads.
    int banner_show_level = 0;  ///< Level gate of the banner ad.
    int free_earing_power = 0;  ///< Not read.
    float delay_to_show_result = 0.0f;  ///< Seconds from a win to the win window.
    float delay_to_show_fail = 0.0f;  ///< Seconds from a fail to the fail window.
    int show_video_in_fail = 0;  ///< Not read.
    int prop_uav_count = 0;  ///< Drone props a new player owns.
    int prop_phase_count = 0;  ///< Time props a new player owns.
    int prop_reward_cd = 0;  ///< Cooldown of the in-level prop reward offer.
    int prop_reward_timer_max = 0;  ///< Not read.
    int energy_fill_cost = 0;  ///< Coins that refill the energy to the cap.
    int lucky_wheel_count = 0;  ///< Lucky-wheel spins per day.
    int level2show_fail_iapBanner = 0;  ///< Not read.
    std::vector<int> keep_playing_cost;  ///< Keep-playing coin cost by fails of this attempt (index clamped).
    int keep_playing_step_add = 0;  ///< Moves added by keep-playing.
    int keep_playing_time_add = 0;  ///< Seconds added by keep-playing.
    int unlock_winStreak_level = 0;  ///< Last entered normal level id from which the win streak runs.
    int roadMap_coin_each_level = 0;  ///< Coins per road-map level on the golden chest.
    int prop_moveCount_add = 0;  ///< Not read.
    int max_energy_amount_iap = 0;  ///< Energy cap with the golden pass.
    int roadMap_JumpLevel_count = 0;  ///< Road-map levels skipped by one jump item.
    std::vector<int> prop_uav_tip_buy;  ///< Drone prop offer: [item type, count, coin price].
    std::vector<int> prop_move_add_tip_buy;  ///< Time prop offer: [item type, count, coin price].
    int prop_timer_add = 0;  ///< Seconds added by one time prop.
};

}  // namespace game::data
