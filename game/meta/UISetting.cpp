/*
 * Connects the settings switches to the stored settings and holds a running level while the window
 * is open. OnOpen fills the switches, resets the hidden entry gesture and may send the pause
 * command; OnClose sends the matching resume. In between, OnLogic steps the gesture, which opens
 * the developer window and closes this one when it completes. pausedLevel_ carries the pause from
 * opening to closing.
 */
#include "game/meta/UISetting.h"

#include "engine/core/Reflect.h"
#include "game/data/GameDefine.h"
#include "game/data/GameHelper.h"
#include "game/framework/PellNotifyMsgHelper.h"
#include "game/framework/UIManager.h"
#include "game/gameplay/StringDefine.h"
#include "game/meta/MainMenu.h"
#include "game/meta/SettingSwitches.h"
#include "game/ui/VxSwitchButton.h"

namespace game {

GP_REGISTER(UISetting, "UISetting", "UISetting") {
    t.Field("Shake", &UISetting::Shake);
    t.Field("Sound", &UISetting::Sound);
    t.Field("Music", &UISetting::Music);
    t.Field("Blur", &UISetting::Blur);
}

void UISetting::OnOpen(const std::any& _data) {
    UIAnimationRoot::OnOpen(_data);
    InitChildCommpent();
    entry = {};
    // A level is played while the lobby is away: its countdown holds while the player is here.
    const MainMenu* lobby = MainMenu::I.get();
    // Needs a lobby that exists and is not active; with no lobby at all nothing is paused.
    pausedLevel_ = lobby && !lobby->Active();
    if (pausedLevel_) PellNotifyMsgHelper::Send_GameCmd(StringDefine::GameCmd_Pause);
}

void UISetting::OnClose() {
    UIAnimationRoot::OnClose();
    if (pausedLevel_) {
        // Cleared before the resume is sent, so each pause is answered by one resume even if
        // OnClose runs again.
        pausedLevel_ = false;
        PellNotifyMsgHelper::Send_GameCmd(StringDefine::GameCmd_Resume);
    }
    PellNotifyMsgHelper::Send_GameCmd("GameResumeTimes");
}

void UISetting::OnLogic() {
    UIAnimationRoot::OnLogic();
    OperateLogic();
}

void UISetting::InitChildCommpent() {
    engine::Ref<UISetting> self(this);
    // Adapts a member function to a switch callback. The window is looked up through the Ref on
    // each call, so a callback that outlives it does nothing.
    auto forward = [self](void (UISetting::*handler)(bool)) {
        return [self, handler](bool on) {
            if (UISetting* window = self.get()) (window->*handler)(on);
        };
    };
    SettingSwitches::Init(Sound.get(), Music.get(), Shake.get(), forward(&UISetting::OnSound),
                          forward(&UISetting::OnMusic), forward(&UISetting::OnShake));
    if (VxSwitchButton* blur = Blur.get()) {
        blur->set_isOn(GameDefine::isBlurOn);
        blur->callback = forward(&UISetting::OnBlur);
    }
}

void UISetting::OnMusic(bool on) { SettingSwitches::OnMusic(on); }
void UISetting::OnSound(bool on) { SettingSwitches::OnSound(on); }
void UISetting::OnShake(bool on) { SettingSwitches::OnShake(on); }

void UISetting::OnBlur(bool on) {
    // Stored first, so whoever handles the "Blur" message can already read the new value.
    GameDefine::isBlurOn = on;
    PellNotifyMsgHelper::Send_GameCmd("Blur");
    GameHelper::SaveGameSetting();
}

void UISetting::OperateLogic() {
    if (entry.Step()) ShowInfo();
}

void UISetting::ShowInfo() {
    if (auto* ui = UIManager::instance.get()) ui->OpenUI(std::string(kDebugWindow), {}, true);
    entry.tapTimes = 0;
    Close();
}

}  // namespace game
