// game/gameplay/PoolNode_Hammer.h
#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "game/framework/PoolNode.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// A hammer flying from the lobby's hammer counter into the building under way: a random
/// bright colour each time it is taken, one jump of 0.55 s, and at the landing it goes back
/// to its pool and tells the city panel how many hammers it stood for. Its life in the pool
/// outlasts the flight; recycled early (the pool cleared), it still reports its landing once.
class PoolNode_Hammer : public PoolNode {
    GP_OBJECT(PoolNode_Hammer, PoolNode)

public:
    static constexpr const char* kPath = "Game/Hammer";
    static constexpr const char* kLandCmd = "GameUICmd_UpdateBuildingInfo";
    static constexpr float kJumpPower = 1;
    static constexpr float kJumpSeconds = 0.55f;
    static constexpr float kScale = 0.5f;
    static constexpr float kScaleSeconds = 0.12f;

    engine::Ref<engine::MeshRenderer> renderer;  ///< The part that takes the colour.
    int Count = 0;  ///< Hammers this node stands for.

    /// Takes a new colour.
    void OnActive() override;
    /// Flies from `start` to `end`, standing for `count` hammers.
    void JumpTo(const engine::Vector3& start, const engine::Vector3& end, int count);
    /// Back to the pool, then the landing command with `Count`.
    void OnEnd();
    void Recycle(bool _isChangeParent = false) override;

private:
    engine::MaterialPropertyBlock PropBlock;
    engine::Tween jump_;
    engine::Tween scale_;
    bool flying_ = false;
};

}  // namespace game
