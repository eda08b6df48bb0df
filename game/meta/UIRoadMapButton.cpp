// game/meta/UIRoadMapButton.cpp
#include "game/meta/UIRoadMapButton.h"

#include <algorithm>

#include "engine/async/Awaitables.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/data/GlobalSetting.h"
#include "game/data/SettingNode_RoadMap.h"
#include "game/foundation/TransformExtensionMethods.h"
#include "game/foundation/UICommpentExtensionMethodes.h"
#include "game/framework/UIManager.h"

namespace game {

// Drives the lobby button in two steps that share the fill fields. Refresh reads the node, sets
// where the fill starts and where it will go, and shrinks the flying parts and the badge to
// nothing; PlayEffect then animates from that state, so Refresh has to run first. When a win left
// oil to show, OilRoutine flies it in before the fill moves; otherwise the fill moves at once.
// Between refreshes, closing the road-map window updates just the badge count.
GP_REGISTER(UIRoadMapButton, "UIRoadMapButton", "UIRoadMapButton") {
    t.Field("Fill", &UIRoadMapButton::Fill);
    t.Field("Text_Timer", &UIRoadMapButton::Text_Timer);
    t.Field("CollectReadyCount", &UIRoadMapButton::CollectReadyCount);
    t.Field("Oil", &UIRoadMapButton::Oil);
    t.Field("OilAdd", &UIRoadMapButton::OilAdd);
    t.Field("OilBounce", &UIRoadMapButton::OilBounce);
    t.Field("FillDest", &UIRoadMapButton::FillDest);
    t.Field("FillAnimationDest", &UIRoadMapButton::FillAnimationDest);
}

namespace {
// Scaling to zero leaves the active state alone, which for the badge separately says whether
// rewards are ready. A later scale tween brings the part back.
void Hide(engine::Transform* t) {
    if (t) t->set_localScale(engine::Vector3::Zero());
}
}  // namespace

SettingNode_RoadMap* UIRoadMapButton::Node() const {
    return GlobalSetting::I ? GlobalSetting::I->Get<SettingNode_RoadMap>() : nullptr;
}

// Null when the label is unset or has no parent, so callers test the result.
engine::GameObject* UIRoadMapButton::Badge() const {
    engine::Transform* parent = CollectReadyCount ? CollectReadyCount->transform()->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

void UIRoadMapButton::Start() {
    if (UIManager::instance && !listening_) {
        UIManager::instance->OnCloseEvents.Add({this, &UIRoadMapButton::OnWindowClosed});
        listening_ = true;
    }
}

void UIRoadMapButton::OnDestroy() {
    if (listening_ && UIManager::instance)
        UIManager::instance->OnCloseEvents.Remove({this, &UIRoadMapButton::OnWindowClosed});
    listening_ = false;
}

// Rewards may have been claimed in that window, so the count is read again; the fill and the timer
// are left alone.
void UIRoadMapButton::OnWindowClosed(const std::string& type, UIRoot*) {
    if (type == "UIRoadMap") RefreshCollectCount();
}

void UIRoadMapButton::RefreshCollectCount() {
    const SettingNode_RoadMap* node = Node();
    // Without a node the count is 0, which also hides the badge.
    const int ready = node ? node->FreeCollectCount() : 0;
    if (CollectReadyCount) CollectReadyCount->set_number(ready);
    if (engine::GameObject* badge = Badge()) badge->SetActive(ready > 0);
}

void UIRoadMapButton::Refresh() {
    RefreshCollectCount();
    const SettingNode_RoadMap* node = Node();
    // The button stays hidden until the first level is finished, even in an active season.
    gameObject()->SetActive(node && node->isActive() && node->Level > 0);
    if (!node || node->Max() <= 0) return;
    const data::RoadMap* row = node->Row(std::clamp(node->Level, 0, node->Max() - 1));
    // A missing row or a count of 0 falls back to 1, so the divisions below never divide by zero.
    // Being a float, it also keeps them from truncating.
    const float c = row && row->count > 0 ? static_cast<float>(row->count) : 1.0f;
    const bool badge = node->FreeCollectCount() > 0;
    float fill = 0;
    // No oil and nothing to collect: the bar starts empty and stays empty.
    if (node->LevelOil == 0 && !badge) {
        FillDest = FillAnimationDest = 0;
    } else if (node->LevelOil == 0) {
        // A level was just reached: the fill runs up to full, then starts the next level empty.
        FillDest = 0;
        // With a count of 10 the bar starts at 0.9, runs to 1 and then drops to FillDest, 0.
        FillAnimationDest = 1;
        fill = (c - 1) / c;
    } else {
        // The start is one unit short, so the animation shows the last unit arriving: LevelOil 4
        // of 10 runs from 0.3 to 0.4.
        FillDest = FillAnimationDest = node->LevelOil / c;
        fill = (node->LevelOil - 1) / c;
    }
    if (Fill) Fill->SetInterpolation(fill);
    if (Text_Timer) Text_Timer->set_text(node->FormatLeftTimes());
    if (OilAdd) Hide(OilAdd->transform());
    Hide(Oil.get());
    if (engine::GameObject* b = Badge()) Hide(b->transform());
}

void UIRoadMapButton::PlayEffect() {
    SettingNode_RoadMap* node = Node();
    if (!node || node->OilAddAmount <= 0) {
        DoFillAnimation();
        return;
    }
    // Cleared before the routine starts, so a second PlayEffect does not repeat the flight and
    // just moves the fill.
    node->OilAddAmount = 0;
    engine::StartTask(this, OilRoutine());
}

// Each co_await holds back the next step: the oil grows for 0.4 s, rests for 0.5 s and travels for
// 0.5 s, so with all parts set the fill begins after about 1.4 s.
engine::Task UIRoadMapButton::OilRoutine() {
    if (OilAdd) {
        if (auto* rt = dynamic_cast<engine::RectTransform*>(OilAdd->transform())) rt->set_anchoredPosition(kOilStart);
        OilAdd->transform()->set_localScale(engine::Vector3::One());
        UICommpentExtensionMethodes::SetAlpha(OilAdd.get(), 1);
    }
    if (Oil) {
        Oil->set_anchoredPosition(kOilStart);
        Oil->set_localScale(engine::Vector3::Zero());
        co_await engine::DOScale(Oil.get(), 1.0f, kOilScaleSeconds).SetEase(OilBounce);
    }
    co_await engine::Delay(kOilWaitSeconds);
    if (OilAdd) {
        // The label's tweens are not awaited and run beside the oil's move. Their 0.25 s delay
        // plus 0.25 s length match its 0.5 s, so the label is gone as the oil lands.
        if (auto* rt = dynamic_cast<engine::RectTransform*>(OilAdd->transform()))
            TransformExtensionMethods::DOAnchoredMove(rt, kOilAddEnd, kLabelSeconds).SetDelay(kLabelDelaySeconds);
        UICommpentExtensionMethodes::FadeTo(OilAdd.get(), 0, kLabelSeconds).SetDelay(kLabelDelaySeconds);
    }
    if (Oil) co_await TransformExtensionMethods::DOAnchoredMove(Oil.get(), {0, 0}, kOilMoveSeconds);
    Hide(Oil.get());
    // Not awaited either, so the button pulses while the fill moves.
    if (engine::Transform* btn = TransformExtensionMethods::FindChildDeep(transform(), "Btn"))
        TransformExtensionMethods::DOScaleSin(btn, engine::Vector3::One() * kPulseScale, kPulseSeconds);
    DoFillAnimation();
}

void UIRoadMapButton::DoFillAnimation() {
    if (!Fill) return;
    // The callback runs after the animation, when the button may be gone, so it tests this
    // reference before touching a member.
    engine::Ref<UIRoadMapButton> self(this);
    Fill->AnimationTo(FillAnimationDest, kFillSeconds).OnComplete([self] {
        if (!self) return;
        // Grows the badge back from the zero scale Refresh gave it. It becomes visible only if the
        // count left it active.
        if (engine::GameObject* badge = self->Badge()) engine::DOScale(badge->transform(), 1.0f, kBadgeSeconds);
        if (self->Fill) self->Fill->SetInterpolation(self->FillDest);
    });
}

}  // namespace game
