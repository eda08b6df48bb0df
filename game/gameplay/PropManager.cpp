/*
 * Keeps the pool of drones and turns a prop used on an agent into one flight, or two when the
 * target cell is occupied. Init has to come first, since it stores the board and fills the pool. A
 * drone leaves the pool through TakeDrone, is listed in propLogicList while it flies, and comes
 * back through Recycle, which it calls itself when it parks. OnSplineBuild measures the ground
 * rectangle from which drones work out their entry and exit. Random placement works on the grid
 * alone, without drones.
 */
#include "game/gameplay/PropManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "game/foundation/FrameworkTools.h"
#include "game/foundation/SystemExtensionMethods.h"
#include "game/framework/SoundHelper.h"
#include "game/framework/VxDebug.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/GameUIBase.h"
#include "game/gameplay/LevelGroundConfig.h"
#include "game/gameplay/PoolNode_MoveAgent.h"
#include "game/gameplay/UIPropManager.h"

namespace game {

GP_REGISTER(PropManager, "PropManager", "PropManager") {
    t.Field("gameManager", &PropManager::gameManager)
        .Field("ScaleMax", &PropManager::ScaleMax)
        .Field("uIPropManager", &PropManager::uIPropManager)
        .Field("ScaleBase", &PropManager::ScaleBase)
        .Field("SizeBase", &PropManager::SizeBase);
}

void PropManager::Init(GameManager& board) {
    gameManager = &board;
    area = Rect3D();
    // Emptied before it is refilled, so that a second Init does not list a drone twice.
    propUAVList.Clear();
    for (engine::Transform* child : transform()->children())
        if (auto* drone = child->gameObject()->GetComponent<PropLogic_UAV>()) {
            drone->Init(*this);
            propUAVList.Add(drone);
            child->gameObject()->SetActive(false);  // parked drones are not drawn
        }
    if (UIPropManager* hud = uIPropManager.get()) {
        hud->SetBoard(&board);
        hud->Refresh();
    }
}

engine::Vector3 PropManager::GetPointByPlane(const engine::Vector3& point, const engine::Vector3& direction,
                                             const engine::Vector3& plane) {
    return LevelGroundConfig::PointOnPlane(point, direction, plane);
}

void PropManager::OnSplineBuild() {
    GameManager* board = gameManager.get();
    if (!board || !board->camera || !board->GroundRoot) return;
    const engine::Camera& cam = *board->camera;
    const engine::Transform& root = *board->GroundRoot;
    const auto w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    // The order matters: p[0] to p[1] spans the screen's width and p[0] to p[3] its height, as the
    // distances below expect.
    const engine::Vector2 screen[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    engine::Vector3 p[4];
    engine::Vector3 centre;
    for (int i = 0; i < 4; ++i) {
        p[i] = GetPointByPlane(FrameworkTools::ConvertScreenToWorld(screen[i], root, cam), cam.transform()->forward(),
                               root.up());
        centre += p[i];
    }
    // The centre is the mean of the four hits: corners at x -5, 5, 5 and -5 give centre x 0 and
    // width 10.
    area.Set(centre / 4, root.rotation(), engine::Vector3::Distance(p[0], p[1]), engine::Vector3::Distance(p[0], p[3]));
    if (SoundHelper* sound = SoundHelper::I.get()) sound->transform()->set_position(cam.transform()->position());
}

// Entries whose drone no longer exists are dropped on the way; null means the pool ran out.
PropLogic_UAV* PropManager::TakeDrone() {
    while (propUAVList.Left() > 0)
        if (PropLogic_UAV* drone = propUAVList.Get().get()) return drone;
    return nullptr;
}

bool PropManager::UseProp(PoolNode_MoveAgent& agent, int propId) {
    GameManager* board = gameManager.get();
    if (propId == kUavId && board) {
        // Copied now, because a landing later changes the agent's own position.
        const Vector2Int from = agent.Pos, target = agent.TargetPos;
        // A swap needs a target cell that is filled, passes VerifyPos and yields an agent;
        // otherwise one drone is enough.
        PoolNode_MoveAgent* other = board->GridSearch.GetGridStatus(target) == LevelGridSearch::GridStatus::Fill &&
                                            board->VerifyPos(target)
                                        ? board->GetAgent(target)
                                        : nullptr;
        const int needed = other ? 2 : 1;
        // Checked before anything is launched, so that a swap never starts with only one of its
        // two drones.
        if (propUAVList.Left() < needed) {
            VxDebug::Warnning("PropManager: " + std::to_string(propUAVList.Left()) + " free drones, " +
                              std::to_string(needed) + " needed; the drone waits for one to come back");
            return false;
        }
        if (SoundHelper* sound = SoundHelper::I.get()) sound->PlaySound(SoundPack::prop_uav);
        PropLogic_UAV* first = TakeDrone();
        PropLogic_UAV* second = other ? TakeDrone() : nullptr;
        // Left also counts entries whose drone is gone, so TakeDrone can still come back empty.
        // Whichever drone was obtained is returned to the pool.
        if (!first || (other && !second)) {
            if (first) propUAVList.Recycle(first);
            if (second) propUAVList.Recycle(second);
            return false;
        }
        // The first flight starts before the second Begin. That Begin empties the other agent's
        // cell, which is the first flight's destination, but keeps a MovingTarget mark found
        // there.
        first->Begin(agent);
        first->Fly(0, target);
        propLogicList.emplace_back(first);
        // For an agent at (2,3) with target (5,1), the first drone flies to (5,1) and the second
        // brings the other agent to (2,3).
        if (other) {
            second->Begin(*other);
            second->Fly(0, from);
            propLogicList.emplace_back(second);
        }
    }
    // Other prop ids come here directly: nothing is launched, the tip is hidden and the result is
    // true.
    if (UIPropManager* hud = uIPropManager.get()) hud->HideTip();
    return true;
}

void PropManager::Recycle(PropLogic_UAV& drone, bool forget) {
    propUAVList.Recycle(&drone);
    if (forget)
        std::erase_if(propLogicList, [&](const engine::Ref<PropLogic_UAV>& r) { return r.get() == &drone; });
}

// An entry whose drone no longer exists does not count as a flight.
bool PropManager::AnyFlight() const {
    return std::any_of(propLogicList.begin(), propLogicList.end(), [](const auto& r) { return r.get() != nullptr; });
}

void PropManager::OnRemoveLevel() {
    std::vector<engine::Ref<PropLogic_UAV>> flying;
    // Each drone's OnRemoveLevel ends in Recycle, which erases from propLogicList. Looping over a
    // swapped-out copy keeps the iteration valid.
    flying.swap(propLogicList);
    for (const auto& ref : flying)
        if (PropLogic_UAV* drone = ref.get()) drone->OnRemoveLevel();
    propLogicList.clear();
    // The stopped routines do not reach their own unlock, so the buttons are enabled here.
    if (GameManager* board = gameManager.get(); board && board->GameUI) board->GameUI->isDisableButton = false;
}

// A rectangle at (2,3) with width 2 and height 1 holds (2,3) and (3,3), but not (4,3) or (2,4).
bool PropManager::IsInObstacleArea(const std::vector<PoolNode_Key::IntRect>& rects, const Vector2Int& cell) {
    for (const auto& r : rects)
        if (cell.x >= r.x && cell.x < r.x + r.width && cell.y >= r.y && cell.y < r.y + r.height) return true;
    return false;
}

void PropManager::RandomAllAgentPosition(PoolNode_MoveAgent* /*agent*/) {
    GameManager* board = gameManager.get();
    if (!board) return;
    VxDebug::Info("Using Random");
    std::vector<PoolNode_Key::IntRect> rects;
    std::vector<PoolNode_MoveAgent*> away;
    for (const auto& ref : board->MoveAgents) {
        PoolNode_MoveAgent* a = ref.get();
        if (!a) continue;
        // Only a key whose isGet is still false blocks its area.
        if (a->Key && !a->Key->isGet) rects.push_back(a->Key->ObstacleArea);
        if (!a->isArrive()) away.push_back(a);
    }
    // All old cells are cleared before any agent is placed. Clearing one by one while placing
    // could wipe an agent just put on another's old cell.
    for (PoolNode_MoveAgent* a : away) board->GridSearch.SetAgent(a->Pos, nullptr);
    std::vector<Vector2Int> cells;
    const int rows = board->levelData ? board->levelData->gridNumRows : 0;
    const int columns = board->levelData ? board->levelData->gridNumColumns : 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const Vector2Int cell{r, c};
            const auto* grid = board->GridSearch.GetGrid(cell);
            if (!grid || grid->isObstacle || IsInObstacleArea(rects, cell)) continue;
            const PoolNode_MoveAgent* on = grid->agent.get();
            // Agents that have arrived keep their cells; a cell held by any other agent counts as
            // free.
            if (!on || !on->isArrive()) cells.push_back(cell);
        }
    SystemExtensionMethods::Shuffle(std::span<Vector2Int>(cells));
    size_t next = 0;
    for (PoolNode_MoveAgent* a : away) {
        if (next >= cells.size()) break;
        // Each shuffled cell is handed out once, so no two agents are given the same one.
        a->SetPos(cells[next++]);
    }
}

}  // namespace game
