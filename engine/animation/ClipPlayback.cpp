// engine/animation/ClipPlayback.cpp
#include "engine/animation/ClipPlayback.h"

namespace engine {

// Starts and stops one clip on a root, and turns its running time into a pose. Start keeps time_
// unwrapped; localTime folds it into the clip by wrap_, and Apply hands the result to the binding.
// This overload sets wrap_ after the other Start, which resets it to the clip's own mode.
void ClipPlayback::Start(std::shared_ptr<AnimationClip> clip, GameObject* root, float time, WrapMode wrap) {
    Start(std::move(clip), root, time);
    wrap_ = wrap;
}

void ClipPlayback::Start(std::shared_ptr<AnimationClip> clip, GameObject* root, float time, bool rebind) {
    ++generation_;
    clip_ = std::move(clip);
    wrap_ = clip_ ? clip_->wrapMode : WrapMode::Clamp;
    time_ = std::isfinite(time) ? std::max(time, 0.0f) : 0.0f;
    includeStart_ = time_ == 0.0f;
    if (!clip_) {
        binding_.Clear();
        boundClip_ = nullptr;
        return;
    }
    if (rebind || boundClip_ != clip_.get() || boundRoot_ != root) {
        binding_.Bind(*clip_, root);
        boundClip_ = clip_.get();
        boundRoot_ = root;
    }
}

void ClipPlayback::Stop() {
    ++generation_;
    clip_.reset();
    binding_.Clear();
    boundClip_ = nullptr;
    boundRoot_ = nullptr;
}

float ClipPlayback::localTime() const {
    if (!clip_) return 0.0f;
    const float length = clip_->length;
    if (length <= 0.0f) return 0.0f;
    // At time_ 3.5 with length 2, Loop gives 1.5, PingPong 0.5 on its way back, and Clamp 2.
    switch (wrap_) {
        case WrapMode::Loop:
            return Mathf::Repeat(time_, length);
        case WrapMode::PingPong:
            return Mathf::PingPong(time_, length);
        case WrapMode::Clamp:
            break;
    }
    return std::min(time_, length);
}

void ClipPlayback::Apply() const {
    if (clip_) binding_.Apply(*clip_, localTime());
}

}  // namespace engine
