// game/framework/UITween_Lerp.h
#pragma once
#include "engine/core/Ref.h"
#include "game/foundation/VxLerpAnimation.h"
#include "game/framework/UIAnimationRes.h"

namespace game {

/// A window transition made of two percent animations, one to open and one to close. The
/// phase events go onto them once per component, however often the window opens.
class UITween_Lerp : public UIAnimationRes {
    GP_OBJECT(UITween_Lerp, UIAnimationRes)

public:
    engine::Ref<VxLerpAnimation> tweenOpen;
    engine::Ref<VxLerpAnimation> tweenClose;
    bool isInitCallback = false;

    void Open() override;
    void Close() override;
};

}  // namespace game
