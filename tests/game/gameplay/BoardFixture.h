// tests/game/gameplay/BoardFixture.h
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContent.h"
#include "game/data/DataTables.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/PoolManager.h"
#include "game/framework/ResManager.h"
#include "game/framework/UpdaterManager.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/GameUIBase.h"
#include "game/gameplay/LevelConfigData.h"

namespace game::testing {

/// Every game command posted on the bus, and the level status a flow controller would
/// keep from them: "GameStart" plays, "GameWin" and "GameOver" count only while playing.
struct BusLog {
    std::vector<std::string> cmds;
    std::vector<std::string> overReasons;
    // 0 before any start, 1 while playing, 101 after a loss and 102 after a win.
    int status = 0;
    int wins = 0;
    // The observer is a plain static function without an instance, so it finds the log through
    // this pointer. It must be set for as long as the observer is registered.
    static inline BusLog* current = nullptr;
    static void OnGameCmd(NotifyEvent& e) {
        BusLog& log = *current;
        log.cmds.push_back(e.Cmd);
        if (e.Cmd == "GameStart") log.status = 1;
        // Only a win while playing counts. The commands GameStart, GameWin, GameWin leave wins at
        // 1, though cmds holds all three.
        if (e.Cmd == "GameWin" && log.status == 1) {
            log.status = 102;
            ++log.wins;
        }
        if (e.Cmd == "GameOver") {
            // The reason is kept whatever the status, so a GameOver that follows a win shows up
            // here while status stays 102.
            log.overReasons.push_back(e.ParamsString);
            if (log.status == 1) log.status = 101;
        }
    }
    int Count(const std::string& cmd) const {
        int n = 0;
        for (const auto& c : cmds) n += c == cmd;
        return n;
    }
};

/// A headless board: pools filled from the shipped content, a top-down camera over a
/// ground collider on the board's layer, the tables loaded, a HUD, and the bus recorded.
/// Frame() runs the runtime, the resource hand-out, the updater list and the pool timers.
class BoardFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60;

    // Lives for the whole test; the raw pointers below refer to objects created while it exists.
    engine::Runtime rt;
    ResManager* res = nullptr;
    PoolManager* pools = nullptr;
    GameManager* board = nullptr;
    GameUIBase* hud = nullptr;
    engine::Camera* cam = nullptr;
    BusLog bus;
    double now = 0;

    void SetUp() override {
        engine::RenderContent::Install();
        LevelConfigData::RegisterLoader();
        // These managers are reached through statics, which outlive a single test. They are
        // created afresh here, and TearDown has to reset them so that nothing carries over into
        // the next test.
        UpdaterManager::I = std::make_unique<UpdaterManager>();
        res = engine::GameObject::Create("ResManager")->AddComponent<ResManager>();
        ResManager::instance = res;
        pools = engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
        PoolManager::instance = pools;
        pools->SetParent(engine::GameObject::Create("Pool")->transform());
        // Drops tables left from before, so that Load starts on a new instance.
        data::DataTables::I.reset();
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(data::DataTables::GetInstance()->Load());

        auto* camObj = engine::GameObject::Create("Camera");
        camObj->transform()->set_position({0, 20, 0});
        camObj->transform()->set_eulerAngles({90, 0, 0});
        cam = camObj->AddComponent<engine::Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 6;
        auto* ground = engine::GameObject::Create("Ground");
        ground->set_layer(GameManager::kGroundLayer);
        // The box is 0.1 thick and centred at -0.05, which puts its top face exactly at height 0.
        ground->transform()->set_position({0, -0.05f, 0});
        ground->AddComponent<engine::BoxCollider>()->size = {30, 0.1f, 30};

        hud = engine::GameObject::Create("HUD")->AddComponent<GameUIBase>();
        auto* timer = engine::GameObject::Create("Timer", hud->transform())->AddComponent<UITimerCountDown>();
        hud->Text_Timer = timer;
        auto* boardObj = engine::GameObject::Create("Board");
        board = boardObj->AddComponent<GameManager>();
        // The references are wired by hand, and before the first Frame below, so the board never
        // runs a frame without its camera and HUD.
        board->GroundRoot = boardObj->transform();
        board->camera = cam;
        board->GameUI = hud;

        // Set before the observer is added, because OnGameCmd dereferences it without a check.
        BusLog::current = &bus;
        NotifacitionManager::AddObserver(NotifyType::Msg_GameCmd, EventListenerDelegate(&BusLog::OnGameCmd));
        Frame();
    }
    void TearDown() override {
        // Removed before the pointer is cleared, for the same reason. The delegate is built from
        // the same function as in SetUp, so that it matches the registered one.
        NotifacitionManager::RemoveObserver(NotifyType::Msg_GameCmd,
                                            EventListenerDelegate(&BusLog::OnGameCmd));
        BusLog::current = nullptr;
        ResManager::instance.reset();
        PoolManager::instance.reset();
        UpdaterManager::I.reset();
        data::DataTables::I.reset();
    }

    // Tests should advance time through this method: stepping the runtime alone would leave the
    // resource hand-out, the updaters and the pool timers standing still. The clock is raised
    // first, so Step gets the time at the end of the frame.
    void Frame(float dt = kDt) {
        now += dt;
        rt.Step(dt, now);
        res->Logic();
        UpdaterManager::I->Update(dt);
        pools->UsingLogic(dt);
    }
    /// The paths of every board piece (the car row's model and effects included).
    static const std::vector<std::string>& PiecePaths() {
        static const std::vector<std::string> paths = {"Game/MoveAgent",
                                                       "Game/Ground_Parking",
                                                       "Game/Block_Text",
                                                       "Game/Bomb",
                                                       "Game/Key",
                                                       "Game/Obstacle",
                                                       "Game/Car/Car_Sedan",
                                                       "Effect/Fx_Car_Select",
                                                       "Effect/Fx_Car_Light",
                                                       "Effect/Fx_CarSmoke",
                                                       "Effect/Fx_Line1",
                                                       "Effect/Effect_ParkingTip",
                                                       "Effect/Fx_WrongTip",
                                                       "Effect/Fx_ParkingFrame",
                                                       "Effect/Fx_Cant_Pass",
                                                       "Effect/Fx_Bomb",
                                                       "Effect/Fx_Error",
                                                       "Effect/Fx_Emoji_Smile1",
                                                       "Effect/Fx_Emoji_Smile2",
                                                       "Effect/Fx_Emoji_Smile3",
                                                       "Effect/Fx_Emoji_Smile4",
                                                       "Effect/Fx_Emoji_Smile5"};
        return paths;
    }
    /// Fills the pool of every board piece with `count` copies.
    void FillPools(int count = 8) {
        std::vector<std::pair<std::string, int>> counts;
        // The 22 paths at the default of 8 copies make 176 objects.
        for (const auto& p : PiecePaths()) counts.emplace_back(p, count);
        FillPools(counts);
    }
    /// Fills the pools with the copies given per path.
    void FillPools(const std::vector<std::pair<std::string, int>>& counts) {
        for (const auto& [p, n] : counts) pools->LoadRes(p, n);
        // Loading is spread over frames, so this runs until every path has at least its count of
        // free copies, and gives up after 200 frames. Copies that were free already count towards
        // the number.
        for (int i = 0; i < 200; ++i) {
            Frame();
            bool all = true;
            for (const auto& [p, n] : counts) all = all && pools->DestoryPool.FreeCount(p) >= n;
            if (all) return;
        }
        // FAIL returns only from this function; the calling test goes on unless it checks for the
        // fatal failure itself.
        FAIL() << "the board pieces did not load";
    }
    void Build(const LevelJsonData& level) {
        // The board gets its own copy, so play cannot change the caller's level and a test can
        // build the same one again. It is set before the two calls that follow, which build and
        // show the board.
        board->levelData = std::make_shared<LevelJsonData>(level);
        board->BuildSpline();
        board->ShowGame();
    }
    /// A tap on the screen point over the cell's centre, through the camera and the ground.
    void Tap(Vector2Int cell) { board->OnTouchBegin(cam->WorldToScreenPoint(board->CalcPosWorld(cell))); }
    /// Runs frames until no car drives (at most `seconds`).
    void Settle(float seconds = 10) {
        // The default of 10 s is about 600 frames. Running out of time is not reported as a
        // failure, so a test that relies on the cars standing still has to check it afterwards.
        for (float t = 0; t < seconds; t += kDt) {
            bool moving = false;
            // Empty entries in the list are passed over and count as standing still.
            for (const auto& a : board->MoveAgents) moving = moving || (a && a->status == 1);
            if (!moving) return;
            Frame();
        }
    }
    PoolNode_MoveAgent* Agent(Vector2Int cell) const { return board->GetAgent(cell); }
};

/// A level from rows of text: '.' road, 'P' parking site; cars and extras added by hand.
inline LevelJsonData Level(const std::vector<std::string>& rows, int moves = 0) {
    LevelJsonData level;
    level.moveCount = moves;
    // x is the row and y the column, so {0, 1} is the second character of the first string. There
    // must be at least one row, and each row must be at least as long as the first, which sets the
    // width.
    level.gridNumRows = static_cast<int>(rows.size());
    level.gridNumColumns = static_cast<int>(rows[0].size());
    // Every cell starts as 0, road, and only 'P' turns it into 1; any other character stays road.
    // Level({".P.", "..."}) gives 2 rows, 3 columns and one site at {0, 1}.
    level.grid.assign(rows.size() * rows[0].size(), 0);
    for (int x = 0; x < level.gridNumRows; ++x) {
        // Rows are named "1", "2" and so on, and columns "A", "B" and so on; the column names are
        // letters for up to 26 columns.
        level.rowNames.push_back(std::to_string(x + 1));
        for (int y = 0; y < level.gridNumColumns; ++y)
            if (rows[static_cast<size_t>(x)][static_cast<size_t>(y)] == 'P')
                level.grid[static_cast<size_t>(level.CellId({x, y}))] = 1;
    }
    for (int y = 0; y < level.gridNumColumns; ++y)
        level.colNames.push_back(std::string(1, static_cast<char>('A' + y)));
    return level;
}

}  // namespace game::testing
