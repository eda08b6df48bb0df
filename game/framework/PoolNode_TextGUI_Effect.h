// game/framework/PoolNode_TextGUI_Effect.h
#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/foundation/VxLerpBase.h"
#include "game/framework/PoolNode.h"

namespace game {

/// A pooled floating text: its animator follows the node's life (percent 1 − left / live).
class PoolNode_TextGUI_Effect : public PoolNode {
    GP_OBJECT(PoolNode_TextGUI_Effect, PoolNode)

public:
    engine::Ref<engine::Text> text;
    engine::Ref<VxLerpBase> lerp;
    std::function<void()> action;  ///< Run when it is recycled.

    /// Takes the text among its children when none is set.
    void Awake() override;
    void ChildLogic(float _deltaTime) override;
    void Recycle(bool _isChangeParent = false) override;
    void SetCallback(std::function<void()> _callback) { action = std::move(_callback); }
};

}  // namespace game
