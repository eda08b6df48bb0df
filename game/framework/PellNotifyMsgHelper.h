// game/framework/PellNotifyMsgHelper.h
#pragma once
#include <string_view>

#include "game/framework/NotifySender.h"

namespace game {

/// The game's common bus senders.
class PellNotifyMsgHelper {
public:
    /// `Msg_OnLoadingUICmd` "Close": ends the loading screen.
    static void Send_OnLoadingUICmd_Close();

    // Msg_OnUICmd
    static void Send_OnUICmd(std::string_view cmd, const NotifySender& sender = {});
    static void Send_OnUICmd_Int(std::string_view cmd, int params, const NotifySender& sender = {});
    static void Send_OnUICmd_String(std::string_view cmd, std::string_view params);
    static void Send_OnUICmd_Float(std::string_view cmd, float params);

    // Msg_GameCmd
    static void Send_GameCmd_Start();
    static void Send_GameCmd_Win();
    /// "GameOver" with the reason ("TimeOut", "MoveOut", "Bomb") as ParamsString.
    static void Send_GameCmd_Over(std::string_view reason);
    static void Send_GameCmd_Reload();
    static void Send_GameCmd(std::string_view cmd);
    static void Send_GameCmd_Sender(std::string_view cmd, const NotifySender& sender);
    static void Send_GameCmd_Int(std::string_view cmd, int params, const NotifySender& sender = {});
    static void Send_GameCmd_String(std::string_view cmd, std::string_view params);
    static void Send_GameCmd_Float(std::string_view cmd, float params);

    /// `Msg_AcitveCmd_Show` when `isActive`, else `Msg_AcitveCmd_Hide`, with Cmd = the
    /// object name.
    static void Send_SetAcitve(std::string_view cmd, bool isActive);
    static void SetObjectVisiable(std::string_view name, bool isVisiable) {
        Send_SetAcitve(name, isVisiable);
    }
};

}  // namespace game
