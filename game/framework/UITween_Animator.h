// game/framework/UITween_Animator.h
#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAnimationRes.h"

namespace game {

/// A window transition played by an animator with the states "Open" and "Close"; events on
/// the clips call the four phase methods by name. Without the animator or the state, or with a
/// clip that lacks its end event, the window opens or closes at once instead of keeping the
/// touch cover on for good.
class UITween_Animator : public UIAnimationRes {
    GP_OBJECT(UITween_Animator, UIAnimationRes)

public:
    engine::Ref<engine::Animator> animator;

    void Open() override;
    void Close() override;
    void OnOpenStart();
    /// The cover off, then the window's open-end hook.
    void OnOpenEnd();
    void OnCloseStart();
    void OnCloseEnd();

private:
    /// False when there is no animator or no such state.
    bool PlayState(const char* state);
};

}  // namespace game
