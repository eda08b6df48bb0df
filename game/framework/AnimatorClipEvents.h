// game/framework/AnimatorClipEvents.h
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"

namespace game {

/// The events one component adds at run time to the clips of an animator. Clips are shared
/// between objects, so every event names the component as its owner (it reaches that
/// component only) and RemoveAll takes back its own events alone.
class AnimatorClipEvents {
public:
    /// Adds `event`, owned by `ownerId`, to the first of the animator's clips named `clipName`,
    /// at `progress` seconds, or at that share of the clip's length when `isPercent`. False
    /// when the animator has no clip of that name.
    bool Add(const engine::Animator& animator, int ownerId, std::string_view clipName, float progress,
             bool isPercent, engine::AnimationEvent event);
    /// Removes every event of `ownerId` from the clips events were added to.
    void RemoveAll(int ownerId);

private:
    std::vector<std::shared_ptr<engine::AnimationClip>> clips_;
};

}  // namespace game
