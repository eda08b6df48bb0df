// game/gameplay/StringDefine.h
#pragma once
#include <string_view>

namespace game {

/// The command vocabulary of the level flow and the screens around it. The values are what
/// travels on the bus, so they never change.
struct StringDefine {
    // Props.
    static constexpr std::string_view UsingProp = "UsingProp";              ///< game, int prop id: arm a prop
    static constexpr std::string_view CancelProp = "CancelProp";            ///< game: disarm the prop
    static constexpr std::string_view UpdateProp = "UpdateProp";            ///< game, int prop id
    static constexpr std::string_view RefreshProp = "RefreshProp";          ///< UI: refresh all prop buttons
    static constexpr std::string_view RefreshProp_SpriteFly = "RefreshProp_SpriteFly";
    static constexpr std::string_view PopUpPropReward = "PopUpPropReward";  ///< game, float seconds

    // Fail reasons.
    static constexpr std::string_view GameOver_TimeOut = "TimeOut";
    static constexpr std::string_view GameOver_Hit = "Hit";
    static constexpr std::string_view GameOver_Bomb = "Bomb";
    static constexpr std::string_view GameOver_MoveOut = "MoveOut";
    static constexpr std::string_view GameOver_Back = "Back";  ///< given to analytics when a level is left

    // Level flow on the game channel.
    static constexpr std::string_view GameCmd_Start = "GameStart";
    static constexpr std::string_view GameCmd_Reload = "GameReload";
    static constexpr std::string_view GameCmd_ShowGamePlayUI = "ShowGamePlayUI";
    static constexpr std::string_view GameCmd_WinStreakOver = "WinStreak_Over";
    static constexpr std::string_view GameCmd_Over = "GameOver";  ///< text parameter: the reason
    static constexpr std::string_view GameCmd_Win = "GameWin";
    static constexpr std::string_view GameCmd_Play = "GameCmd_Play";
    static constexpr std::string_view GameCmd_Reset = "GameReset";
    static constexpr std::string_view GameCmd_Rebuild = "GameRebuild";
    static constexpr std::string_view GameCmd_LoadingOverAsk = "OnLoadingOverAsk";
    static constexpr std::string_view GameCmd_GameCountdownOver = "GameCountdownOver";
    static constexpr std::string_view GameCmd_Fail_GiveUp = "Fail_GiveUp";
    static constexpr std::string_view GameCmd_GameBack = "GameCmd_GameBack";
    static constexpr std::string_view GameCmd_MovesAdd = "MovesAdd";  ///< int moves
    static constexpr std::string_view GameCmd_TimeAdd = "TimeAdd";    ///< int seconds
    static constexpr std::string_view GameCmd_Pause = "GamePause";
    static constexpr std::string_view GameCmd_Resume = "GameResume";

    // UI commands.
    static constexpr std::string_view UICmd_Close = "UICmd_Close";
    static constexpr std::string_view UICmd_IAP_Success = "UICmd_IAP_Success";
    static constexpr std::string_view UICmd_IAP_Resetore = "UICmd_IAP_Resetore";
    static constexpr std::string_view UICmd_IAP_Fail = "UICmd_IAP_Fail";
    static constexpr std::string_view UICmd_IAP_Cancel = "UICmd_IAP_Cancel";
    static constexpr std::string_view UICmd_GameUI_Show_Over = "UICmd_GameUI_Show_Over";
    static constexpr std::string_view UICmd_RemoveAds = "UICmd_RemoveAds";
    static constexpr std::string_view UICmd_HeadUpdate = "UICmd_HeadUpdate";
    static constexpr std::string_view GameUICmd_UpdateBuildingInfo = "GameUICmd_UpdateBuildingInfo";
    static constexpr std::string_view UICmd_ShowBoxReward = "ShowBoxReward";
    static constexpr std::string_view UICmd_SetCoinFly = "SetCoinFly";  ///< game: coin fly on the next menu show

    static constexpr std::string_view IAP_Item_RemoveAds = "Remove_Ads";  ///< product key
};

}  // namespace game
