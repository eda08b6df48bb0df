// game/gameplay/GameEffectAsset.h
#pragma once
#include <array>
#include <string_view>

namespace game {

/// Template paths of the board's effects.
struct GameEffectAsset {
    // These views point at string literals, which live for the whole run, so a path can be kept
    // without copying it.
    static constexpr std::string_view Game_ParkingComplete = "Effect/Fx_ParkingFrame";
    static constexpr std::string_view Game_BuildingComplete = "Effect/Fx_Smoke";
    // The file part starts with "Effect_" rather than "Fx_", so paths cannot be built from a
    // common prefix.
    static constexpr std::string_view Game_ParikingTip = "Effect/Effect_ParkingTip";
    static constexpr std::string_view Game_CarSmoking = "Effect/Fx_CarSmoke";
    static constexpr std::string_view Game_PathLine = "Effect/Fx_Line1";
    static constexpr std::string_view Game_ErrorParking = "Effect/Fx_WrongTip";
    static constexpr std::string_view Game_InvalidEnding = "Effect/Fx_Error";
    static constexpr std::string_view Game_CanNotMoveTip = "Effect/Fx_Cant_Pass";
    static constexpr std::string_view Game_BombExplode = "Effect/Fx_Bomb";
    // Valid indexes are 0 to 4. The size is written out: a sixth path without raising it fails to
    // compile, while a removed one leaves an empty view at the end.
    static constexpr std::array<std::string_view, 5> Game_Emoji{
        "Effect/Fx_Emoji_Smile1", "Effect/Fx_Emoji_Smile2", "Effect/Fx_Emoji_Smile3",
        "Effect/Fx_Emoji_Smile4", "Effect/Fx_Emoji_Smile5"};
};

}  // namespace game
