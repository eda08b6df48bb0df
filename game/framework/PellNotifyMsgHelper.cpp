/*
 * Offers named senders for the common messages, so callers need not spell out channel, command and
 * argument order. Each one makes a single Post on the bus and keeps no state. The name gives the
 * channel and the kind of parameter, while the command is either fixed here or passed through
 * unchanged.
 */
#include "game/framework/PellNotifyMsgHelper.h"

#include "game/framework/NotifacitionManager.h"

namespace game {

using NM = NotifacitionManager;

void PellNotifyMsgHelper::Send_OnLoadingUICmd_Close() {
    NM::Post(NotifyType::Msg_OnLoadingUICmd, "Close");
}

void PellNotifyMsgHelper::Send_OnUICmd(std::string_view cmd, const NotifySender& sender) {
    NM::Post(NotifyType::Msg_OnUICmd, sender, cmd);
}

void PellNotifyMsgHelper::Send_OnUICmd_Int(std::string_view cmd, int params, const NotifySender& sender) {
    NM::Post(NotifyType::Msg_OnUICmd, sender, cmd, params);
}

void PellNotifyMsgHelper::Send_OnUICmd_String(std::string_view cmd, std::string_view params) {
    // The bus takes the sender before the command, so an empty NotifySender fills that place when
    // there is only a parameter to pass.
    NM::Post(NotifyType::Msg_OnUICmd, NotifySender(), cmd, params);
}

void PellNotifyMsgHelper::Send_OnUICmd_Float(std::string_view cmd, float params) {
    NM::Post(NotifyType::Msg_OnUICmd, NotifySender(), cmd, params);
}

void PellNotifyMsgHelper::Send_GameCmd_Start() {
    // Listeners compare the command as text, so this spelling must change together with theirs.
    NM::Post(NotifyType::Msg_GameCmd, "GameStart");
}

void PellNotifyMsgHelper::Send_GameCmd_Win() {
    NM::Post(NotifyType::Msg_GameCmd, "GameWin");
}

void PellNotifyMsgHelper::Send_GameCmd_Over(std::string_view reason) {
    NM::Post(NotifyType::Msg_GameCmd, NotifySender(), "GameOver", reason);
}

void PellNotifyMsgHelper::Send_GameCmd_Reload() {
    NM::Post(NotifyType::Msg_GameCmd, "GameReload");
}

void PellNotifyMsgHelper::Send_GameCmd(std::string_view cmd) {
    NM::Post(NotifyType::Msg_GameCmd, cmd);
}

// The sender has no default here; a command without one goes through Send_GameCmd.
void PellNotifyMsgHelper::Send_GameCmd_Sender(std::string_view cmd, const NotifySender& sender) {
    NM::Post(NotifyType::Msg_GameCmd, sender, cmd);
}

void PellNotifyMsgHelper::Send_GameCmd_Int(std::string_view cmd, int params, const NotifySender& sender) {
    NM::Post(NotifyType::Msg_GameCmd, sender, cmd, params);
}

void PellNotifyMsgHelper::Send_GameCmd_String(std::string_view cmd, std::string_view params) {
    NM::Post(NotifyType::Msg_GameCmd, NotifySender(), cmd, params);
}

void PellNotifyMsgHelper::Send_GameCmd_Float(std::string_view cmd, float params) {
    NM::Post(NotifyType::Msg_GameCmd, NotifySender(), cmd, params);
}

void PellNotifyMsgHelper::Send_SetAcitve(std::string_view cmd, bool isActive) {
    // The flag chooses the channel and is not sent itself: ("Door", true) posts "Door" on the show
    // channel, where a NotifyMsgTrigger_SetActive on an object of that name reacts.
    NM::Post(isActive ? NotifyType::Msg_AcitveCmd_Show : NotifyType::Msg_AcitveCmd_Hide, cmd);
}

}  // namespace game
