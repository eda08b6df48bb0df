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
};

}  // namespace game
