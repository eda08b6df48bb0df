// game/framework/AnimatorClipEvents.cpp
#include "game/framework/AnimatorClipEvents.h"

#include <algorithm>

namespace game {

bool AnimatorClipEvents::Add(const engine::Animator& animator, int ownerId, std::string_view clipName,
                             float progress, bool isPercent, engine::AnimationEvent event) {
    for (const auto& clip : animator.animationClips()) {
        if (clip->name != clipName) continue;
        // A `progress` of 0.5 on a clip 2 seconds long gives time 1 when `isPercent`, and 0.5
        // otherwise.
        event.time = isPercent ? progress * clip->length : progress;
        event.ownerId = ownerId;
        clip->AddEvent(std::move(event));
        // Several entries may share a clip; listing it once is enough, since RemoveEvents takes
        // the owner's events together.
        if (std::find(clips_.begin(), clips_.end(), clip) == clips_.end()) clips_.push_back(clip);
        return true;
    }
    return false;
}

void AnimatorClipEvents::RemoveAll(int ownerId) {
    for (const auto& clip : clips_) clip->RemoveEvents(ownerId);
    // Emptying the list also lets go of the shared clips, and a second call finds nothing to do.
    clips_.clear();
}

}  // namespace game
