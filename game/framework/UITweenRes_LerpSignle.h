// game/framework/UITweenRes_LerpSignle.h
#pragma once
#include "engine/core/Ref.h"
#include "game/foundation/VxLerpAnimation.h"
#include "game/framework/UIAnimationRes.h"

namespace game {

/// A window transition of one percent animation, played forward to open and backward to
/// close. Its two phase events are registered once per component, so a window opened again
/// (cached, or shown) gets each hook once.
class UITweenRes_LerpSignle : public UIAnimationRes {
    GP_OBJECT(UITweenRes_LerpSignle, UIAnimationRes)

public:
    engine::Ref<VxLerpAnimation> tween;
    bool isClose = false;

    void Open() override;
    void Close() override;
    void OnBegin();
    void OnEnd();

private:
    bool eventsAdded_ = false;
};

}  // namespace game
