// engine/animation/AnimatorSystem.h
#pragma once
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Ref.h"

namespace engine {

class Animator;

/// Steps every live animator once a frame, after the Update hooks and the systems that move things
/// (tweens), so that a state played during Update shows in the same frame.
class AnimatorSystem : public FrameSystem {
public:
    int Order() const override { return 900; }
    void OnUpdate() override;

    void Add(Animator* animator);
    void Remove(Animator* animator);

private:
    std::vector<Animator*> animators_;
    std::vector<Ref<Animator>> stepping_;  ///< Scratch: the list as the frame began.
};

}  // namespace engine
