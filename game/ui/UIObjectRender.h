// game/ui/UIObjectRender.h
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/framework/IUpdater.h"
#include "game/ui/IUIObjectRenderTarget.h"

namespace game {

/// Shows 3D objects inside the UI: a target put on the turning stage `RenderSpace` moves to
/// the preview layer, which a camera of its own renders into the picture's texture. One
/// instance (`I`) lives across scenes; a later one destroys itself.
class UIObjectRender : public engine::Component, public IUpdater {
    GP_OBJECT(UIObjectRender, engine::Component)

public:
    static constexpr int kRenderLayer = 27;
    static inline engine::Ref<UIObjectRender> I;

    engine::Ref<engine::Transform> RenderSpace;
    std::vector<engine::Ref<engine::Transform>> renderTarget;  ///< Not used.
    engine::Vector3 RotateSpeed{0, 30, 0};

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

    /// Puts the target on the stage and the preview layer, and turns the stage back to its start.
    void RenderTarget(IUIObjectRenderTarget* target);
    /// Sends the target back to its pool.
    void RemoveTarget(IUIObjectRenderTarget* target);
    /// The stage's start angles: (0, -210, 0).
    void ResetAnimation();
    void PlayAnimation();
    void StopAnimation();
    /// Turns the stage by `RotateSpeed` × dt about its own axes while playing.
    void UpdateLogic(float dt) override;

private:
    bool playing_ = false;
};

}  // namespace game
