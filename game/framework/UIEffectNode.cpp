#include "game/framework/UIEffectNode.h"

#include "engine/core/Transform.h"

namespace game {

GP_REGISTER(UIEffectNode, "UIEffectNode", "VxFramework.Core.UIEffectNode") {}

void UIEffectNode::ShowEffect(const engine::Vector3& pos) {
    transform()->set_position(pos);
}

void UIEffectNode::OnEffectOver() {
    Recycle(false);
}

void UIEffectNode::Recycle(bool _isChangeParent) {
    KillTracked();
    PoolNode::Recycle(_isChangeParent);
}

engine::Tween UIEffectNode::Track(engine::Tween tween) {
    // Handles of tweens that died meanwhile are dropped, so the list stays as long as one
    // flight's tweens and keeps its capacity between flights.
    std::erase_if(tracked_, [](const engine::Tween& t) { return !t.IsActive(); });
    tracked_.push_back(tween);
    return tween;
}

void UIEffectNode::KillTracked() {
    // Killing may run OnKill callbacks that track again: take the list first.
    for (size_t i = 0; i < tracked_.size(); ++i) {
        engine::Tween t = tracked_[i];
        t.Kill();
    }
    tracked_.clear();
}

}  // namespace game
