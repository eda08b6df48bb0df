// game/gameplay/PropLogic_UAV.h
#pragma once
#include "engine/animation/Animator.h"
#include "engine/async/Task.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/gameplay/PropLogic.h"
#include "game/gameplay/Vector2Int.h"

namespace game {

/// The drone: flies in from beyond the screen edge, lifts an agent off its cell and sets it
/// down on a destination cell, then flies off and goes back to its manager's pool.
class PropLogic_UAV : public PropLogic {
    GP_OBJECT(PropLogic_UAV, PropLogic)

public:
    static constexpr float kStartScale = 1.5f;
    static constexpr float kEntryHeight = 4;    ///< Above the ground, before it comes down to hover.
    static constexpr float kHover = 1.6f;       ///< Above the agent: the hover point.
    static constexpr float kPickUp = 0.35f;     ///< Above the agent: where the hook takes it.
    static constexpr float kLegTime = 0.5f;     ///< Down, up and turning legs.
    static constexpr float kCarrySpeed = 0.85f;  ///< Of `speed`, while carrying.
    static constexpr float kParkedHeight = -10;  ///< Out of sight while in the pool.

    engine::Ref<PoolNode_MoveAgent> Target;
    engine::Ref<engine::Transform> MoveTarget;
    engine::Ref<engine::Transform> ObjPoint;
    engine::Ref<engine::Animator> wingAnimator;
    engine::Vector3 startPoint;
    engine::Vector3 startPos;
    engine::Vector3 startTopPos;
    engine::Vector3 targetPos;
    float speed = 8;

    void Awake() override;
    PropLogic* Begin(PoolNode_MoveAgent& agent) override;
    /// Ends a flight under way: no landing; the agent goes back under the board root where it
    /// hung, and the drone back to the pool.
    void OnRemoveLevel() override;
    /// Starts the flight to the destination cell; type 0 carries the agent, any other type
    /// skips the carrying legs.
    void Fly(int type, const Vector2Int& destination);
    /// Where the drone enters for an agent at `position`: one area width beyond the screen
    /// side opposite the agent, at the entry height.
    engine::Vector3 GetNearPosition(const engine::Vector3& position, engine::Vector3& sideDirection,
                                    engine::Vector3& depthDirection, engine::Vector3& signs, float scale) const;
    bool Flying() const { return flight_.IsRunning(); }

private:
    engine::Task FlyRoutine(int type, Vector2Int destination);
    engine::Transform* Mover() { return MoveTarget ? MoveTarget.get() : transform(); }
    void Wings(bool spinning);
    /// Back to the pool, out of sight, wings still.
    void Park();

    engine::TaskHandle flight_;
};

}  // namespace game
