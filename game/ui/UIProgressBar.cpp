// game/ui/UIProgressBar.cpp
#include "game/ui/UIProgressBar.h"

#include <cmath>
#include <limits>

#include "engine/tween/Tweens.h"
#include "game/foundation/UICommpentExtensionMethodes.h"
#include "game/framework/NotifacitionManager.h"

namespace game {

// Holds a progress fraction that direct calls, a tween or an announced source can change. These
// routes end in the virtual SetPercent(float), where the base stores `percent` and variants then
// draw it. Awake subscribes when `pTag` is set, a message with that tag records its sender, and
// Logic reads the sender's percent each time it is called.
GP_REGISTER(UIProgressBar, "UIProgressBar", "Game.UI.UIProgressBar") {
    t.Field("maxIcon", &UIProgressBar::maxIcon);
    t.Field("pTag", &UIProgressBar::pTag);
    t.Field("percent", &UIProgressBar::percent);
    t.Field("convert", &UIProgressBar::convert);
    t.Field("number", &UIProgressBar::number);
}

// `observe_` is a raw pointer to the object that `observed_` tracks, so it is handed out only
// while that Ref still holds.
IUIProgressObserve* UIProgressBar::progressObserve() const { return observed_ ? observe_ : nullptr; }

void UIProgressBar::Init() {
    if (engine::Image* icon = maxIcon.get()) UICommpentExtensionMethodes::SetAlpha(icon, 0);
}

void UIProgressBar::SetPercent(float t) {
    percent = std::isnan(t) ? 0.0f : t;
    // The icon is not faded out again when the fraction drops; Init makes it transparent.
    if (percent == 1.0f)
        if (engine::Image* icon = maxIcon.get()) UICommpentExtensionMethodes::FadeTo(icon, 1, 0.5f);
}

float UIProgressBar::Fraction(int value, int max) {
    return max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0.0f;
}

void UIProgressBar::SetPercent(int value, int max) { SetPercent(Fraction(value, max)); }

engine::Tween UIProgressBar::AnimationTo(float value, float time) {
    if (percent >= 1.0f) return {};
    // The setter only stores the value; OnUpdate then passes it through the virtual SetPercent, so
    // that a variant redraws at each step.
    return engine::Tweens::To([this] { return percent; }, [this](float v) { percent = v; }, value, time)
        .OnUpdate([this] { SetPercent(percent); })
        .SetTarget(this);
}

engine::Tween UIProgressBar::AnimationTo(int value, int max, float time) {
    return AnimationTo(Fraction(value, max), time);
}

void UIProgressBar::UpdateNumber() {
    VxTextNumber* text = number.get();
    if (!text) return;
    // nearbyint rounds halves to even; a value beyond int (or not finite) shows 0.
    float shown = std::nearbyint(percent * static_cast<float>(convert));
    // Converting a float outside int's range is undefined, so the limit is tested before the cast.
    // INT_MAX as a float would not do, because it rounds up to 2^31.
    constexpr float kLimit = 2147483520.0f;  // the largest float below 2^31
    text->set_number(std::isfinite(shown) && std::abs(shown) <= kLimit ? static_cast<int>(shown) : 0);
}

void UIProgressBar::Logic() {
    if (IUIProgressObserve* source = progressObserve()) SetPercent(source->GetPercent());
}

void UIProgressBar::RegisterObserver() {
    if (!pTag.empty())
        NotifacitionManager::AddObserver(NotifyType::Msg_ProgressObserve, {this, &UIProgressBar::OnProgressObserve});
}

// Removal is skipped for an empty tag, so `pTag` must not be emptied while the observer is
// registered.
void UIProgressBar::RemoveObserver() {
    if (!pTag.empty())
        NotifacitionManager::RemoveObserver(NotifyType::Msg_ProgressObserve,
                                            {this, &UIProgressBar::OnProgressObserve});
}

void UIProgressBar::OnDestroy() {
    RemoveObserver();
    observed_ = {};
    observe_ = nullptr;
}

void UIProgressBar::OnProgressObserve(NotifyEvent& e) {
    if (e.Cmd != pTag) return;
    engine::Object* sender = e.Sender.object();
    // A sender that is null or lacks the interface gives null here, and both fields are then
    // cleared: such a message ends the following of an earlier source.
    observe_ = dynamic_cast<IUIProgressObserve*>(sender);
    observed_ = observe_ ? engine::Ref<engine::Object>(sender) : engine::Ref<engine::Object>();
}

}  // namespace game
