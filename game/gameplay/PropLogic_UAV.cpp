/*
 * Flies a drone that lifts an agent off its cell and sets it down on another. Begin has to run
 * before Fly, because the flight routine relies on the Target and start points it stores. The
 * routine awaits one tween after another and ends by parking the drone in its manager's pool.
 * OnRemoveLevel cuts the same flight short from outside, through the task handle and the tweens
 * tagged with this drone.
 */
#include "game/gameplay/PropLogic_UAV.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/GameUIBase.h"
#include "game/gameplay/PoolNode_MoveAgent.h"
#include "game/gameplay/PropManager.h"

namespace game {

GP_REGISTER(PropLogic_UAV, "PropLogic_UAV", "PropLogic_UAV") {
    t.Field("MoveTarget", &PropLogic_UAV::MoveTarget)
        .Field("ObjPoint", &PropLogic_UAV::ObjPoint)
        .Field("wingAnimator", &PropLogic_UAV::wingAnimator)
        .Field("speed", &PropLogic_UAV::speed);
}

namespace {

constexpr const char* kSpin = "Spin";
constexpr const char* kStill = "Still";

/// A turn that looks along the ground-plane part of `direction`; `fallback` when it has none.
engine::Quaternion Facing(const engine::Vector3& direction, const engine::Vector3& up, const engine::Quaternion& fallback) {
    // Subtracting the part along `up` leaves the ground-plane heading: with up (0,1,0), direction
    // (3,5,4) becomes (3,0,4).
    const engine::Vector3 flat = direction - engine::Vector3::Project(direction, up);
    // A vertical or zero direction gives no heading to look along. The limit is on the squared
    // length, so it means about 0.0001 units.
    if (flat.SqrMagnitude() < 1e-8f) return fallback;
    return engine::Quaternion::LookRotation(flat, up);
}

// Turns a distance into a tween duration: 16 units at speed 8 take 2 seconds. A speed of zero or
// less gives 0 instead of a division by zero.
float Seconds(float distance, float speed) {
    return speed > 0 ? distance / speed : 0.0f;
}

}  // namespace

void PropLogic_UAV::Awake() {
    if (!MoveTarget) MoveTarget = transform();
}

void PropLogic_UAV::Wings(bool spinning) {
    if (engine::Animator* wings = wingAnimator.get()) wings->Play(spinning ? kSpin : kStill);
}

// Needs `manager` to be set; Begin tests it before calling. The sign points away from the agent's
// own side: with Width 10, scale 1 and the agent at -2 along Right, signs.x is 1 and the entry
// lies at +8, past the edge at +5. The depth results are only reported and do not shift the
// returned point.
engine::Vector3 PropLogic_UAV::GetNearPosition(const engine::Vector3& position, engine::Vector3& sideDirection,
                                               engine::Vector3& depthDirection, engine::Vector3& signs,
                                               float scale) const {
    const Rect3D& area = manager->area;
    const engine::Vector3 offset = position - area.Center;
    const float localX = engine::Vector3::Dot(offset, area.Right), localZ = engine::Vector3::Dot(offset, area.Forward);
    signs.x = localX < 0 ? 1.0f : -1.0f;
    signs.y = 0;
    signs.z = localZ < 0 ? 1.0f : -1.0f;
    sideDirection = area.Right * signs.x;
    depthDirection = area.Forward * signs.z;
    return position + sideDirection * (area.Width * scale) + area.Normal * kEntryHeight;
}

PropLogic* PropLogic_UAV::Begin(PoolNode_MoveAgent& agent) {
    // Out of the pool: shown and drawn again.
    gameObject()->SetActive(true);
    Target = &agent;
    engine::Transform* t = Mover();
    t->set_localScale(engine::Vector3::One() * kStartScale);
    const engine::Vector3 normal = manager ? manager->area.Normal : engine::Vector3::Up();
    const engine::Vector3 at = agent.transform()->position();
    engine::Vector3 side, depth, signs;
    startPoint = manager ? GetNearPosition(at, side, depth, signs, 1) : at + normal * kEntryHeight;
    startTopPos = at + normal * kHover;
    startPos = at + normal * kPickUp;
    // Replaces the entry height by the hover height, so that the approach leg is level.
    startPoint.y = startTopPos.y;
    t->set_position(startPoint);
    // The agent's record leaves its cell; a reservation on it (the first drone's, in a swap)
    // stays until that drone lands.
    if (agent.manager)
        if (auto* cell = agent.manager->GridSearch.GetGrid(agent.Pos)) {
            cell->agent.reset();
            if (cell->status != LevelGridSearch::GridStatus::MovingTarget) cell->status = LevelGridSearch::GridStatus::None;
        }
    Wings(true);
    return this;
}

void PropLogic_UAV::Fly(int type, const Vector2Int& destination) {
    flight_ = engine::StartTask(this, FlyRoutine(type, destination));
}

// `destination` is taken by value because the coroutine outlives the reference passed to Fly.
engine::Task PropLogic_UAV::FlyRoutine(int type, Vector2Int destination) {
    engine::Ref<PropLogic_UAV> self(this);
    PoolNode_MoveAgent* agent = Target.get();
    GameManager* board = agent ? agent->manager : nullptr;
    // With nothing to carry, the drone goes straight back to the pool.
    if (!agent || !board) {
        Park();
        gameObject()->SetActive(false);
        co_return;
    }
    engine::Transform* t = Mover();
    const engine::Vector3 up = manager ? manager->area.Normal : engine::Vector3::Up();
    if (board->GameUI) board->GameUI->isDisableButton = true;
    board->GridSearch.SetGridStatus(destination, LevelGridSearch::GridStatus::MovingTarget);
    targetPos = board->CalcPosWorld(destination);
    // Same height as the hover point, which keeps the carrying leg level too.
    targetPos.y = startTopPos.y;

    t->set_rotation(Facing(startTopPos - startPoint, up, t->rotation()));
    const float in = Seconds(engine::Vector3::Distance(t->position(), startTopPos), speed);
    // Not awaited: the drone shrinks from its start scale to 1 during the approach, over the same
    // time.
    engine::DOScale(t, 1.0f, in).SetEase(engine::Ease::Linear).SetTarget(this);
    co_await engine::DOMove(t, startTopPos, in).SetEase(engine::Ease::Linear).SetTarget(this);
    co_await engine::DOMove(t, startPos, kLegTime).SetTarget(this);

    // The raw `agent` pointer was read before the awaits, so Target is tested again before it is
    // used.
    if (!Target) co_return;
    agent->transform()->SetParent(ObjPoint ? ObjPoint.get() : t, true);
    // The turn runs alongside the lift, which lasts equally long, so the drone faces its
    // destination when the carry begins.
    engine::DORotateQuaternion(t, Facing(targetPos - startTopPos, up, t->rotation()), kLegTime).SetTarget(this);
    co_await engine::DOMove(t, startTopPos, kLegTime).SetTarget(this);

    if (type == 0) {
        // At speed 8 the carry runs at 6.8 units a second, so 13.6 units take 2 seconds.
        const float carry = Seconds(engine::Vector3::Distance(t->position(), targetPos), speed * kCarrySpeed);
        co_await engine::DOMove(t, targetPos, carry).SetEase(engine::Ease::Linear).SetTarget(this);
        // Comes down to the height at which the agent was picked up.
        targetPos.y = startPos.y;
        co_await engine::DOMove(t, targetPos, kLegTime).SetTarget(this);
    }

    if (!Target) co_return;
    // Detached before the exit leg, or the agent would be dragged along with the drone.
    agent->transform()->SetParent(board->GroundRoot.get(), true);
    agent->SetPos(destination);
    agent->OnEndEffect(true);
    // From here on OnRemoveLevel finds no agent and leaves the landed one where it is.
    Target.reset();

    const float diagonal = manager ? manager->area.DiagonalSize : 10.0f;
    targetPos = t->position() + t->forward() * diagonal + t->up() * kHover;
    co_await engine::DOMove(t, targetPos, Seconds(diagonal, speed)).SetEase(engine::Ease::Linear).SetTarget(this);

    // Parking takes this drone off the manager's flying list, so it must come before AnyFlight
    // below. In a swap, the first drone to finish still sees the other and leaves the buttons
    // disabled.
    Park();
    board->OnMoveEnd(nullptr);
    if (board->GameUI && !(manager && manager->AnyFlight())) board->GameUI->isDisableButton = false;
    // Last: a parked drone is neither drawn nor animated, and this ends the flight's task.
    gameObject()->SetActive(false);
}

void PropLogic_UAV::Park() {
    engine::Transform* t = Mover();
    engine::Vector3 p = t->position();
    p.y = kParkedHeight;
    t->set_position(p);
    Wings(false);
    if (PropManager* owner = manager.get()) owner->Recycle(*this, true);
}

void PropLogic_UAV::OnRemoveLevel() {
    // Both are needed: stopping the task keeps the landing steps from running, and killing the
    // tweens stops the movement already started.
    flight_.Stop();
    engine::Tweens::Kill(this);
    if (PoolNode_MoveAgent* agent = Target.get()) {
        if (agent->manager) agent->transform()->SetParent(agent->manager->GroundRoot.get(), true);
        agent->transform()->set_localScale(engine::Vector3::One());
    }
    Target.reset();
    Park();
    gameObject()->SetActive(false);
}

}  // namespace game
