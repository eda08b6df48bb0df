/*
 * Drives a loading bar from its open animation to a delayed close. OnLogic advances the fill on
 * each update while the status is kFilling, and both a full bar and a "Close" notification count
 * as completions in OnComplete. Once enough are counted, a single coroutine waits for the bar to
 * finish and closes the window.
 */
#include "game/meta/UILoading.h"

#include <algorithm>

#include "engine/async/Awaitables.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/framework/NotifacitionManager.h"

namespace game {

GP_REGISTER(UILoading, "UILoading", "UILoading") {
    t.Field("loading", &UILoading::loading);
    t.Field("bar", &UILoading::bar);
    t.Field("ball", &UILoading::ball);
    t.Field("Duration", &UILoading::Duration);
    t.Field("speedAdd", &UILoading::speedAdd);
    t.Field("MaxTimes", &UILoading::MaxTimes);
}

void UILoading::OnInit() {
    UIAnimationRoot::OnInit();
    if (bar && !bar->sprite()) bar->set_sprite(engine::Sprite::White());
    if (bar) bar->set_fillAmount(Percent());
}

void UILoading::OnOpen(const std::any& _data) {
    UIAnimationRoot::OnOpen(_data);
    // The flag keeps a window opened twice from observing twice.
    if (!listening_) {
        NotifacitionManager::AddObserver(NotifyType::Msg_OnLoadingUICmd, {this, &UILoading::OnNotifyEvent});
        listening_ = true;
    }
    // A non-positive duration would never fill: treat it as an instant bar.
    speed = Duration > 0 ? 1 / Duration : 1e6f;
}

void UILoading::OnOpenAnimationEnd() {
    UIAnimationRoot::OnOpenAnimationEnd();
    status = kFilling;
}

// The speed grows before the step is taken. With Duration 8 and no speedAdd it stays at 0.125, so
// a 0.02 second frame adds 0.0025.
void UILoading::OnLogic() {
    UIAnimationRoot::OnLogic();
    if (status != kFilling) return;
    const float dt = engine::Time::deltaTime;
    speed += dt * speedAdd;
    SetPercent(Percent() + speed * dt);
    if (Percent() >= 1) {
        // Set before OnComplete so the full bar is counted once and the loop in CloseLater can
        // end.
        status = kFull;
        OnComplete();
    }
}

void UILoading::OnNotifyEvent(NotifyEvent& event) {
    if (event.Cmd != "Close") return;
    // Takes effect from the next OnLogic step, while the completion is counted right away.
    speedAdd = kCloseSpeedAdd;
    OnComplete();
}

void UILoading::OnComplete() {
    ++Times;
    // After "Close" the bar still reaches full and completes again; closing_ keeps that from
    // scheduling a second close.
    if (Times < MaxTimes || closing_) return;
    closing_ = true;
    engine::StartTask(this, CloseLater());
}

engine::Task UILoading::CloseLater() {
    // "Close" speeds a filling bar up rather than cutting it off: the player sees it reach its end.
    while (status == kFilling) co_await engine::NextFrame();
    co_await engine::DelayUnscaled(kCloseDelaySeconds);
    Close();
}

void UILoading::OnClose() {
    StopListening();
    UIAnimationRoot::OnClose();
}

void UILoading::OnDestroy() {
    StopListening();
    UIAnimationRoot::OnDestroy();
}

// Reached from both OnClose and OnDestroy; the flag makes the second call do nothing.
void UILoading::StopListening() {
    if (!listening_) return;
    NotifacitionManager::RemoveObserver(NotifyType::Msg_OnLoadingUICmd, {this, &UILoading::OnNotifyEvent});
    listening_ = false;
}

// A bound animator holds the percent; percent_ stands in when there is none.
float UILoading::Percent() const {
    return loading ? loading->Interpolation() : percent_;
}

void UILoading::SetPercent(float value) {
    // The clamp stops an overshooting step at exactly 1, which OnLogic tests for.
    percent_ = std::clamp(value, 0.0f, 1.0f);
    if (loading) loading->SetInterpolation(percent_);
    if (bar) bar->set_fillAmount(percent_);
}

}  // namespace game
