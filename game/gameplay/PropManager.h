// game/gameplay/PropManager.h
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/MathTypes.h"
#include "game/foundation/SimplePool.h"
#include "game/gameplay/PoolNode_Key.h"
#include "game/gameplay/PropLogic_UAV.h"
#include "game/gameplay/Vector2Int.h"

namespace game {

class GameManager;
class PoolNode_MoveAgent;
class UIPropManager;

/// Owns the drones (its children), measures the visible ground they fly over, and launches
/// flights when the board hands it an agent with an armed prop.
class PropManager : public engine::Component {
    GP_OBJECT(PropManager, engine::Component)

public:
    static constexpr int kUavId = 11;

    engine::Ref<GameManager> gameManager;
    Rect3D area;  ///< The visible ground: the screen's corners carried onto the board plane.
    float ScaleMax = 0;  ///< not read
    SimplePool<engine::Ref<PropLogic_UAV>> propUAVList;
    engine::Ref<UIPropManager> uIPropManager;
    float ScaleBase = 1.6f;  ///< not read
    float SizeBase = 6;      ///< not read
    std::vector<engine::Ref<PropLogic_UAV>> propLogicList;  ///< Drones in flight.

    bool WantsUpdate() const override { return false; }

    /// Before the board's first frame: the drones among the children go into the pool.
    void Init(GameManager& board);
    /// A level was laid out (or its camera fitted): measures `area`, brings the listener to
    /// the camera.
    void OnSplineBuild();
    /// The armed prop on the agent. The drone needs one free drone, two for a swap; with
    /// fewer it refuses before anything moves (false: nothing launched, the prop stays armed).
    bool UseProp(PoolNode_MoveAgent& agent, int propId);
    /// The drone goes back to the pool; with `forget` it also leaves the flying list.
    void Recycle(PropLogic_UAV& drone, bool forget);
    /// Stops every flight under way and puts its drones back.
    void OnRemoveLevel();
    /// True while any drone flies.
    bool AnyFlight() const;

    /// Where the ray from `point` along `direction` meets the plane through the origin with
    /// normal `plane`.
    static engine::Vector3 GetPointByPlane(const engine::Vector3& point, const engine::Vector3& direction,
                                           const engine::Vector3& plane);
    /// Every agent not on its target to a random free cell outside the gates' areas.
    void RandomAllAgentPosition(PoolNode_MoveAgent* agent);
    /// The rectangle (x rows, y columns) contains the cell; its upper edges excluded.
    static bool IsInObstacleArea(const std::vector<PoolNode_Key::IntRect>& rects, const Vector2Int& cell);
    void OnMoveEnd(PoolNode_MoveAgent* /*agent*/) {}
    void OnMoveGroupReset(PoolNode_MoveAgent* /*agent*/, bool /*all*/) {}

private:
    PropLogic_UAV* TakeDrone();
};

}  // namespace game
