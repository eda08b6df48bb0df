/*
 * Runs the lobby menu: its entrance, its buttons and the slides that move it away and back. Show
 * starts the Entrance task, which slides the menu in, lets the currency bar catch up and ends in
 * OnCoinOver, where clicks are allowed again. OnButtonClick routes buttons by name, either opening
 * a window at once or sliding the menu away first. CanClickBtn is the shared lock: Entrance, Slide
 * and LeaveCity clear it, and whoever finishes the movement must set it again if the menu stays in
 * use.
 */
#include "game/meta/MainMenu.h"

#include "engine/async/Awaitables.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/data/CurrencyBarSenders.h"
#include "game/data/GameDefine.h"
#include "game/data/GlobalSetting.h"
#include "game/data/SettingNode_PlayerSetting.h"
#include "game/data/SettingNode_WinStreak.h"
#include "game/foundation/BehaviourExtensionMethods.h"
#include "game/foundation/VxLerpBase.h"
#include "game/framework/PellNotifyMsgHelper.h"
#include "game/framework/UIManager.h"
#include "game/gameplay/UILevelNumber.h"
#include "game/meta/UI_CityBuild.h"
#include "game/meta/UIRoadMapButton.h"
#include "game/meta/UIWinStreakButton.h"

namespace game {

GP_REGISTER(MainMenu, "MainMenu", "MainMenu") {
    t.Field("Animation", &MainMenu::Animation);
    t.Field("Level", &MainMenu::Level);
    t.Field("WinStreakBtn", &MainMenu::WinStreakBtn);
    t.Field("RoadMapBtn", &MainMenu::RoadMapBtn);
    t.Field("CityBuild", &MainMenu::CityBuild);
    t.Method("OnButtonClick", &MainMenu::OnButtonClick);
}

namespace {

/// The windows the lobby's buttons open, single and with no data.
struct WindowButton {
    const char* button;
    const char* window;
};
constexpr WindowButton kWindowButtons[] = {
    {"HeadInfo", "UIProfile"},       {"Btn_Setting", "UISetting"}, {"Btn_WinStreak", "UIWinStreak"},
    {"Btn_LuckyWheel", "UILuckyWheel"}, {"Btn_RoadMap", "UIRoadMap"}, {"Btn_Shop", "UIShop"},
    {"Btn_Ads", "UIRemoveAds"},
};

bool PowerUnlimited() {
    const SettingNode_PlayerSetting* player = GlobalSetting::PlayerSetting;
    return player && player->isPowerUnlimit();
}

bool AdsRemoved() {
    const SettingNode_PlayerSetting* player = GlobalSetting::PlayerSetting;
    return player && player->isRemoveAds;
}

void OpenWindow(const char* name) {
    if (auto* ui = UIManager::instance.get()) ui->OpenUI(std::string(name), {}, true);
}

}  // namespace

void MainMenu::Awake() {
    UIBase::Awake();
    I = this;
    // The lookups go by object name, so renaming one of these children leaves its reference null,
    // and the code using it skips that button.
    btnCity_ = Child("Btn_City");
    btnPlay_ = Child("Btn_Play");
    btnAds_ = Child("Btn_Ads");
}

void MainMenu::OnDestroy() {
    // Only the menu that currently holds the instance clears it; if another has woken since and
    // taken its place, that one stays registered.
    if (I.get() == this) I.reset();
    UIBase::OnDestroy();
}

engine::GameObject* MainMenu::Child(const char* name) const {
    engine::Transform* t = transform()->FindDeep(name);
    return t ? t->gameObject() : nullptr;
}

void MainMenu::set_Active(bool active) {
    BehaviourExtensionMethods::SetRootActive(this, active);
}

bool MainMenu::Active() const {
    return gameObject()->activeInHierarchy();
}

void MainMenu::Show() {
    // Stops an entrance still under way, so that two tasks do not hide and show the buttons or
    // change the click lock against each other.
    entrance_.Stop();
    entrance_ = engine::StartTask(this, Entrance());
}

engine::Task MainMenu::Entrance() {
    // Clicks stay locked and both main buttons hidden from here until OnCoinOver, so the player
    // cannot leave while the menu is still sliding in.
    CanClickBtn = false;
    ButtonHide();
    if (VxLerpBase* slide = Animation.get()) co_await slide->AnimationTo(1, kSlideSeconds);
    OnShowOver();
    if (!isCoinFly) {
        MoneyBarSender::Refresh(true);
    } else {
        co_await engine::Delay(kCoinFlyWaitSeconds);
        // However the wait went (the coins may never have flown), the bar ends on the live coins.
        MoneyBarSender::Refresh(true);
    }
    OnCoinOver();
}

void MainMenu::OnCoinOver() {
    // The settings may not exist yet, and the node is looked up by name, so both are tested before
    // the win streak is shown.
    if (GlobalSetting::I)
        if (auto* streak = static_cast<SettingNode_WinStreak*>(GlobalSetting::I->Find("SettingNode_WinStreak")))
            streak->ShowWinStreak();
    CanClickBtn = true;
    // The flag serves one entrance; the next one refreshes the bar without the wait unless it is
    // set again.
    isCoinFly = false;
    ButtonShow(kButtonShowSeconds);
}

void MainMenu::OnShowOver() {
    if (UIRoadMapButton* roadMap = RoadMapBtn.get()) roadMap->PlayEffect();
}

void MainMenu::UpdateInfo() {
    if (UILevelNumber* level = Level.get()) level->Refresh();
    if (UIWinStreakButton* streak = WinStreakBtn.get()) streak->Refresh();
    if (UIRoadMapButton* roadMap = RoadMapBtn.get()) roadMap->Refresh();
    if (UI_CityBuild* city = CityBuild.get()) city->UpdateBuildInfo();
    EnergyBarSender::Refresh(false);
    if (engine::GameObject* ads = btnAds_.get()) ads->SetActive(!AdsRemoved());
}

void MainMenu::ButtonShow(float seconds) {
    for (engine::GameObject* button : {btnCity_.get(), btnPlay_.get()}) {
        if (!button) continue;
        button->SetActive(true);
        // Starting from zero makes the button grow into place; the link ties the tween to the
        // button, so it does not outlive it.
        button->transform()->set_localScale({0, 0, 0});
        engine::DOScale(button->transform(), 1.0f, seconds).SetLink(button);
    }
}

void MainMenu::ButtonHide() {
    for (engine::GameObject* button : {btnCity_.get(), btnPlay_.get()})
        if (button) button->SetActive(false);
}

// Moves the menu to `percent`, where 1 is in place and 0 is away, then calls `done`. It locks
// clicks and does not unlock them, so `done` has to do that where the menu remains usable. Without
// an animation `done` runs at once, so callers need no special case.
void MainMenu::Slide(float percent, std::function<void()> done) {
    CanClickBtn = false;
    VxLerpBase* slide = Animation.get();
    if (!slide) {
        if (done) done();
        return;
    }
    slide->AnimationTo(percent, kSlideSeconds).OnComplete(std::move(done));
}

void MainMenu::OnButtonClick(const std::string& buttonName) {
    if (!CanClickBtn) return;
    // These buttons open their window without a slide, so the click lock stays as it is and the
    // menu remains in place behind.
    for (const WindowButton& b : kWindowButtons)
        if (buttonName == b.button) {
            OpenWindow(b.window);
            return;
        }
    // The slides end in a later frame, when the menu may be gone; the callbacks hold a reference
    // and test it instead of relying on `this`.
    engine::Ref<MainMenu> self(this);
    if (buttonName == "Btn_City") {
        Slide(0, [self] {
            MainMenu* menu = self.get();
            if (!menu) return;
            if (UI_CityBuild* city = menu->CityBuild.get()) city->Show();
            menu->CanClickBtn = true;
        });
    } else if (buttonName == "Btn_BuildHide") {
        engine::StartTask(this, LeaveCity());
    } else if (buttonName == "Btn_Claim") {
        // The city's own panel slides here, not the menu, and CloseReward receives that slide.
        if (UI_CityBuild* city = CityBuild.get())
            if (VxLerpBase* slide = city->Animation.get())
                city->CloseReward(slide->AnimationTo(1, UI_CityBuild::kSlideSeconds));
    } else if (buttonName == "Btn_Play") {
        // Unlimited power passes even at a count of 0; otherwise at least 1 is needed, or the
        // power window opens and the menu does not slide.
        if (PowerUnlimited() || GameDefine::PlayerPower > 0)
            Slide(0, [self] {
                if (MainMenu* menu = self.get()) menu->GamePlay();
            });
        else
            OpenWindow("UIPowerPopUp");
    }
}

engine::Task MainMenu::LeaveCity() {
    CanClickBtn = false;
    // The city panel finishes hiding before the menu slides back, so the two movements follow one
    // another; clicks return only after the second.
    if (UI_CityBuild* city = CityBuild.get()) co_await city->Hide();
    Slide(1, [self = engine::Ref<MainMenu>(this)] {
        if (MainMenu* menu = self.get()) menu->CanClickBtn = true;
    });
}

// Reached when the slide away has ended; the game command starts play, and the click lock is left
// on.
void MainMenu::GamePlay() {
    PellNotifyMsgHelper::Send_GameCmd("GameCmd_Play");
}

}  // namespace game
