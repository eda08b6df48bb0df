// game/framework/AnimationFrameController.h
#pragma once
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/AnimatorClipEvents.h"

namespace game {

/// An effect a clip turns on at `progress` of the clip named `name`: `effect` is activated,
/// sent the message `effectFun` when it names one, and deactivated again after `effectLive`
/// seconds of real time when that is not 0.
struct AnimationFrameEvent {
    GP_RECORD(AnimationFrameEvent)
    std::string name;
    float progress = 0;
    engine::Ref<engine::GameObject> effect;
    std::string effectFun;
    float effectLive = 0;
};

/// Turns effects on from the animator's clips: when made it adds to each entry's clip an
/// event calling FrameEvent with the entry's index, and when destroyed it removes them.
/// The animator must be on the same object (clip events reach the animated object).
class AnimationFrameController : public engine::Component {
    GP_OBJECT(AnimationFrameController, engine::Component)

public:
    std::vector<AnimationFrameEvent> events;
    engine::Ref<engine::Animator> animator;
    bool isPercent = false;  ///< `progress` is a share of the clip's length, not seconds.

    /// The clip event: shows entry `i`'s effect.
    void FrameEvent(int i);

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    AnimatorClipEvents added_;
};

}  // namespace game
