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

}  // namespace game
