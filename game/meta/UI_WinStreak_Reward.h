// game/meta/UI_WinStreak_Reward.h
#pragma once
#include <vector>

#include "engine/animation/SkeletonGraphic.h"
#include "engine/async/Task.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/UIPropItemInfo.h"
#include "game/data/WinStreak.h"

namespace game {

class NotifyEvent;

/// The lobby panel that shows what a win-streak box held: the box opens, the items fly out
/// of it, and the close label fades in once the panel takes taps. The grant was the node's.
class UI_WinStreak_Reward : public engine::Component {
    GP_OBJECT(UI_WinStreak_Reward, engine::Component)

public:
    static constexpr const char* kCmd = "ShowBoxReward";
    static constexpr float kSettleSeconds = 0.3f;
    static constexpr float kFadeOutSeconds = 0.25f;
    static constexpr float kTextDrop = 100;

    engine::Ref<engine::SkeletonGraphic> BoxAni;
    engine::Ref<engine::RectTransform> PropRoot;
    std::vector<engine::Ref<UIPropItemInfo>> PropItemInfos;  ///< Found among its children at start.
    engine::Ref<engine::Text> BtnText;
    engine::Ref<engine::CanvasGroup> Animation;
    float FadeInTime = 0.5f;
    float BoxWaitTime = 0.42f;
    float PropMoveTime = 0.5f;
    engine::AnimationCurve PropMoveEase;
    float BtnTextTime = 0.35f;
    bool CanTouch = false;

    /// Shows the box of rung i (clamped to the ladder) and plays the opening.
    void Show(int rung);
    /// Slot j shows item j; slots left over hide, items beyond the slots are logged and left out.
    void SetInfo(const data::WinStreak& row);
    /// The close button: ignored until the opening has ended.
    void Close();

    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnUICmd(NotifyEvent& e);
    engine::Task Opening();
    engine::Tween FadeTo(float alpha, float seconds);
    engine::TaskHandle routine_;
    bool listening_ = false;
};

}  // namespace game
