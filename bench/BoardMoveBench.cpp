// bench/BoardMoveBench.cpp
// A whole move on a 10 x 10 board with the shipped pieces: the tap on a car, the tap on a
// far free cell (search, reservation, path line, bombs, move count), then every frame of
// the drive at 60 frames a second until the car has landed (updater, pools, runtime).
// Each iteration drives the car across the board and the next one back.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContent.h"
#include "game/data/DataTables.h"
#include "game/framework/PoolManager.h"
#include "game/framework/ResManager.h"
#include "game/framework/UpdaterManager.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/GameUIBase.h"

namespace {

using namespace game;

// Sets up a small game world once, outside the timed loop, and then times single moves on it. The
// constructor installs the managers that the game code reaches through static pointers, builds
// camera, ground and board, and lays out a level made in code. The benchmark then taps two cells
// and calls Frame until the car's status leaves 1. The runtime is the first member, so it exists
// before the constructor body creates any object and outlives the destructor body that clears
// those pointers.
struct Board {
    engine::Runtime rt;
    ResManager* res = nullptr;
    PoolManager* pools = nullptr;
    GameManager* board = nullptr;
    engine::Camera* cam = nullptr;
    double now = 0;

    Board() {
        engine::RenderContent::Install();
        UpdaterManager::I = std::make_unique<UpdaterManager>();
        res = engine::GameObject::Create("ResManager")->AddComponent<ResManager>();
        ResManager::instance = res;
        pools = engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
        PoolManager::instance = pools;
        pools->SetParent(engine::GameObject::Create("Pool")->transform());
        data::DataTables::GetInstance()->Load();
        auto* camObj = engine::GameObject::Create("Camera");
        // The camera sits above the board and is pitched 90 degrees to look straight down; Tap
        // projects cells through it.
        camObj->transform()->set_position({0, 20, 0});
        camObj->transform()->set_eulerAngles({90, 0, 0});
        cam = camObj->AddComponent<engine::Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 7;
        auto* ground = engine::GameObject::Create("Ground");
        ground->set_layer(GameManager::kGroundLayer);
        ground->AddComponent<engine::BoxCollider>()->size = {30, 0.1f, 30};
        auto* hud = engine::GameObject::Create("HUD")->AddComponent<GameUIBase>();
        auto* boardObj = engine::GameObject::Create("Board");
        board = boardObj->AddComponent<GameManager>();
        board->GroundRoot = boardObj->transform();
        board->camera = cam;
        board->GameUI = hud;
        for (const char* p : {"Game/MoveAgent", "Game/Ground_Parking", "Game/Block_Text", "Game/Bomb",
                              "Game/Key", "Game/Obstacle", "Game/Car/Car_Sedan", "Effect/Fx_Car_Select",
                              "Effect/Fx_Car_Light", "Effect/Fx_CarSmoke", "Effect/Fx_Line1",
                              "Effect/Effect_ParkingTip", "Effect/Fx_WrongTip", "Effect/Fx_ParkingFrame"})
            pools->LoadRes(p, 24);
        // 400 frames of 1/60 s are about 6.7 s of game time, run before the level is laid out so
        // that this work after the load requests stays out of the timing.
        for (int i = 0; i < 400; ++i) Frame();

        LevelJsonData level;
        level.moveCount = 0;  // 999 moves
        level.gridNumRows = level.gridNumColumns = 10;
        // The 100 entries must match the 10 rows by 10 columns set above.
        level.grid.assign(100, 0);
        level.grid[static_cast<size_t>(level.CellId({9, 9}))] = 1;
        for (int i = 0; i < 10; ++i) {
            level.rowNames.push_back(std::to_string(i + 1));
            level.colNames.push_back(std::string(1, static_cast<char>('A' + i)));
        }
        // The first car's target is (9,9), but the benchmark only drives it between (0,0) and
        // (9,8), so it never reaches that target and can be sent off again.
        level.people.push_back({{0, 0}, {9, 9}});
        level.people.push_back({{5, 5}, {5, 5}});
        level.bombs.push_back({{5, 5}, 3});  // home: dead, but ticked on every move
        // The board gets its own copy, since the local record ends with the constructor; it must
        // be set before the calls below that build and show the level.
        board->levelData = std::make_shared<LevelJsonData>(level);
        board->BuildSpline();
        board->ShowGame();
        board->Begin();
    }
    ~Board() {
        ResManager::instance.reset();
        PoolManager::instance.reset();
        UpdaterManager::I.reset();
    }
    void Frame(float dt = 1.0f / 60) {
        // The clock moves on first, so the step receives the time at the end of its frame.
        now += dt;
        rt.Step(dt, now);
        res->Logic();
        UpdaterManager::I->Update(dt);
        pools->UsingLogic(dt);
    }
    void Tap(Vector2Int cell) { board->OnTouchBegin(cam->WorldToScreenPoint(board->CalcPosWorld(cell))); }
};

void BM_TapToArrivalMove(benchmark::State& state) {
    Board b;
    // The first iteration taps (0,0) and then (9,8), the second (9,8) and then (0,0).
    Vector2Int at{0, 0}, other{9, 8};
    int frames = 0;
    for (auto _ : state) {
        b.Tap(at);
        b.Tap(other);
        PoolNode_MoveAgent* moving = b.board->MoveAgents[0].get();
        // Simulated frames run back to back without waiting for real time, so the result is the
        // processing cost of the drive, not its length.
        while (moving->status == 1) {
            b.Frame();
            ++frames;
        }
        // The swap keeps `at` on the cell where the car now stands, which the next iteration must
        // tap first to select it.
        std::swap(at, other);
    }
    // An average over all iterations: 240 frames in 4 moves would report 60.
    state.counters["frames_per_move"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TapToArrivalMove)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
