// game/framework/UIAnimationRes.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class UIAnimationRoot;

/// A window's open and close transition; it reports the animation's phases to the window.
class UIAnimationRes : public engine::Component {
    GP_OBJECT(UIAnimationRes, engine::Component)

public:
    engine::Ref<UIAnimationRoot> root;

    virtual void Open() {}
    virtual void Close() {}

    /// Takes the window on its own object when none was set.
    void Awake() override;
    bool WantsUpdate() const override { return false; }

protected:
    /// No animation to play: "No Tween Find" is logged and the window opens at once (its
    /// open hooks run and the touch cover goes), so a missing clip never blocks the game.
    void OpenAtOnce();
    /// The same for closing: the close hooks run and the window is removed now.
    void CloseAtOnce();
};

}  // namespace game
