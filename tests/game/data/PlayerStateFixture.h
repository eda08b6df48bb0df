// tests/game/data/PlayerStateFixture.h
// A player-state world for the currency and node tests: a key-value store in a file, a
// save folder, the tuning table, the registry with the player node, a ticker and a
// scripted wall clock. Boot() runs the game-state start-up as the game does.
#pragma once
#include <filesystem>
#include <memory>

#include "SaveFileTestSupport.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/storage/KeyValueStore.h"
#include "game/data/DataTables.h"
#include "game/data/GameConfig.h"
#include "game/data/GameDefine.h"
#include "game/data/GameHelper.h"
#include "game/data/GlobalSetting.h"
#include "game/data/LevelSetting.h"
#include "game/data/SettingNode_PlayerSetting.h"
#include "game/foundation/TimerCountdown.h"

namespace game::data::test {

constexpr double kNow = 1767225600;  // 2026-01-01 00:00 UTC
constexpr int kRestore = 600;

inline GameConfig TestConfig(int cap = 5, int capIap = 8) {
    GameConfig c;
    c.max_energy_amount = cap;
    c.max_energy_amount_iap = capIap;
    c.energy_restore_time = kRestore;
    c.prop_uav_count = 3;
    c.prop_phase_count = 4;
    c.prop_reward_cd = 30;
    c.default_ball_id = 2;
    return c;
}

class PlayerWorld {
public:
    explicit PlayerWorld(GameConfig config = TestConfig()) : clock(kNow), scoped(clock) {
        engine::KeyValueStore::OpenMain(StoreFile());
        DataTables::GetInstance()->Add(config);
    }
    ~PlayerWorld() {
        Shutdown();
        engine::KeyValueStore::CloseMain();
    }

    std::filesystem::path StoreFile() const { return save.root() / "prefs.json"; }

    /// The game-state start-up: player data, levels, the player node, energy.
    void Boot() {
        Shutdown();
        GameDefine::ResetToStart();
        GameHelper::ReadData();
        LevelSetting::GetInstance()->Init();
        GlobalSetting::GetInstance()->Init();
        player = GlobalSetting::GetInstance()->Add<SettingNode_PlayerSetting>(true);
        GlobalSetting::PlayerSetting = player;
        rt = std::make_unique<engine::Runtime>();
        ticker = engine::GameObject::Create("Ticker")->AddComponent<TimerCountdown>();
        GameHelper::InitPower(*ticker);
    }
    /// The app killed: memory forgotten, both stores read again from disk.
    void Kill() {
        Shutdown();
        engine::KeyValueStore::OpenMain(StoreFile());
        save.SimulateKill();
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(1);
            ticker->Step();
        }
    }

    SaveFolder save;
    engine::ScriptedClock clock;
    engine::ScopedClock scoped;
    std::unique_ptr<engine::Runtime> rt;
    TimerCountdown* ticker = nullptr;
    SettingNode_PlayerSetting* player = nullptr;

private:
    void Shutdown() {
        GlobalSetting::PlayerSetting = nullptr;
        GlobalSetting::I.reset();
        LevelSetting::I.reset();
        ticker = nullptr;
        player = nullptr;
        rt.reset();
        TimerCountdown::I = nullptr;
    }
};

}  // namespace game::data::test
