// game/framework/AnimationFrameEventController.h
#pragma once
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/framework/AnimatorClipEvents.h"

namespace game {

/// Calls made at `progress` of the clip named `name`.
struct AnimationFrameFun {
    GP_RECORD(AnimationFrameFun)
    std::string name;
    float progress = 0;
    engine::UIEvent mEvent;
};

/// Makes template-wired calls from the animator's clips. When made it adds to each entry's
/// clip an event calling FrameFunEvent with "<instance id>,<index>"; when destroyed it removes
/// its own events. Without an animator set it takes the one on its object.
class AnimationFrameEventController : public engine::Component {
    GP_OBJECT(AnimationFrameEventController, engine::Component)

public:
    std::vector<AnimationFrameFun> events;
    engine::Ref<engine::Animator> animator;
    bool isPercent = true;  ///< `progress` is a share of the clip's length, not seconds.
    bool isQueue = true;
    bool isDebug = false;  ///< Log writes its texts.
    int index = 0;         ///< The entry EventCall calls next.

    /// The clip event: "<id>,<i>" calls entry i when id is this component's instance id.
    void FrameFunEvent(const std::string& text);
    /// Calls entry i.
    void FrameFunEventId(int i);
    /// Calls entry `index`, then moves `index` on to the next entry, back to 0 after the last.
    void EventCall();
    /// For clips to mark a frame: writes the text as an information line when `isDebug`.
    void Log(const std::string& text);

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void Call(int i);
    AnimatorClipEvents added_;
};

}  // namespace game
