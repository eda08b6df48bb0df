// game/framework/SoundPack.h
#pragma once
#include <array>
#include <string_view>

namespace game {

/// The game's sound ids; each indexes the sound facade's clip table.
enum class SoundPack {
    Click = 0,
    game_move = 1,
    game_move_wrong = 2,
    game_parking_error = 3,
    game_parking_right = 4,
    game_select = 5,
    iap_buy = 6,
    prop_phase = 7,
    prop_uav = 8,
    ui_building_complete = 9,
    ui_building_fly = 10,
    ui_click_play = 11,
    ui_coin_fly = 12,
    ui_get_prop = 13,
    ui_lose = 14,
    ui_luckcy_whell = 15,
    ui_luckcy_whell_end = 16,
    ui_time_over = 17,
    ui_win = 18,
    game_bomb = 19,  ///< A bomb on the board goes off.
};

inline constexpr int kSoundPackCount = 20;

/// The id's name, which is also its clip's file name in content/Sound; empty out of range.
constexpr std::string_view SoundPackName(SoundPack id) {
    constexpr std::array<std::string_view, kSoundPackCount> names = {
        "Click",           "game_move",     "game_move_wrong",      "game_parking_error", "game_parking_right",
        "game_select",     "iap_buy",       "prop_phase",           "prop_uav",           "ui_building_complete",
        "ui_building_fly", "ui_click_play", "ui_coin_fly",          "ui_get_prop",        "ui_lose",
        "ui_luckcy_whell", "ui_luckcy_whell_end", "ui_time_over",   "ui_win",             "game_bomb"};
    int i = static_cast<int>(id);
    return i >= 0 && i < kSoundPackCount ? names[static_cast<size_t>(i)] : std::string_view();
}

}  // namespace game
