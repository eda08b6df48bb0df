// game/meta/UIWinStreak.h
#pragma once
#include "engine/animation/SkeletonGraphic.h"
#include "engine/async/Task.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "game/framework/UIAnimationRoot.h"
#include "game/meta/UIWinStreak_LadderView.h"

namespace game {

class SettingNode_WinStreak;

/// The win-streak ladder window. Opened with the node after a win that opened a box, it
/// plays the opening: the rung turns complete, the arrow climbs, the ladder scrolls, the
/// window closes and asks the lobby's reward panel to show the box.
class UIWinStreak : public UIAnimationRoot {
    GP_OBJECT(UIWinStreak, UIAnimationRoot)

public:
    static constexpr float kBoxPopSeconds = 0.35f;
    static constexpr float kOpenWaitSeconds = 0.35f;
    static constexpr float kCompleteSeconds = 0.5f;
    static constexpr float kArrowSeconds = 0.5f;
    static constexpr float kScrollSeconds = 0.5f;
    /// The rungs around the arrow whose boxes pop in: from one below to eight above.
    static constexpr int kPopBelow = 1;
    static constexpr int kPopAbove = 8;

    engine::Ref<UIWinStreak_LadderView> LadderView;
    engine::Ref<engine::SkeletonGraphic> TitleAni;
    bool isOpenBox = false;
    engine::AnimationCurve BoxCurve;

    void OnOpen(const std::any& _data) override;
    void OnOpenAnimation() override;
    void OnOpenAnimationEnd() override;
    void OnClose() override;
    void OnCloseAnimationEnd() override;
    /// The boxes of the rungs around the arrow pop in.
    void BoxAnimation();
    engine::Task OpenBox();

    /// The rung whose box is being opened; -1 when the window shows no opening.
    int boxRung() const { return boxRung_; }

private:
    const SettingNode_WinStreak* node_ = nullptr;
    int boxRung_ = -1;
    bool closing_ = false;
    engine::TaskHandle opening_;
};

}  // namespace game
