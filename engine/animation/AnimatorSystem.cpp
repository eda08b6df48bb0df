// engine/animation/AnimatorSystem.cpp
#include "engine/animation/AnimatorSystem.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

namespace engine {

// Keeps an unordered list of animators and steps them from a copy of it on every OnUpdate. Each
// animator stores its own index in systemSlot_, -1 when unlisted. That lets Add ignore duplicates
// and Remove work without a search.
void AnimatorSystem::Add(Animator* animator) {
    if (animator->systemSlot_ >= 0) return;
    animator->systemSlot_ = static_cast<int>(animators_.size());
    animators_.push_back(animator);
}

void AnimatorSystem::Remove(Animator* animator) {
    int slot = animator->systemSlot_;
    if (slot < 0 || slot >= static_cast<int>(animators_.size()) || animators_[slot] != animator) return;
    animators_[slot] = animators_.back();
    animators_[slot]->systemSlot_ = slot;
    animators_.pop_back();
    // Comes last because removing the final entry makes the swap above write slot back into this
    // same animator.
    animator->systemSlot_ = -1;
}

void AnimatorSystem::OnUpdate() {
    // Event handlers may enable, disable or destroy animators while we walk.
    stepping_.clear();
    for (Animator* a : animators_) stepping_.emplace_back(a);
    for (const Ref<Animator>& ref : stepping_) {
        Animator* a = ref.get();
        if (!a || a->systemSlot_ < 0) continue;
        a->Step(a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime
                                                                  : Time::deltaTime);
    }
}

}  // namespace engine
