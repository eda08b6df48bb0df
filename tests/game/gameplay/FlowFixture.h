// tests/game/gameplay/FlowFixture.h
// A game scene for the level-flow tests: the player world of the data tests (store in a
// file, save folder, tables), the city node, the cache kit, the touch catcher and a bus
// helper that posts game commands as the board and the screens do.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/data/GlobalSetting.h"
#include "game/data/SettingNode_Building.h"
#include "game/foundation/VxTouchHelper.h"
#include "game/framework/CacheManager.h"
#include "game/framework/NotifacitionManager.h"
#include "tests/game/data/PlayerStateFixture.h"

namespace game::test {

inline data::GameConfig FlowConfig() {
    data::GameConfig c = data::test::TestConfig();
    c.reward_money = 50;
    c.reward_hammer = 3;
    c.rate_us_level = -100;
    return c;
}

class FlowWorld {
public:
    explicit FlowWorld(data::GameConfig config = FlowConfig()) : world(config) { Boot(); }
    ~FlowWorld() {
        NotifacitionManager::getInstance()->ClearObserver();
        CacheManager::instance = nullptr;
        VxTouchHelper::I = nullptr;
    }

    void Boot() {
        world.Boot();
        building = GlobalSetting::GetInstance()->Add<SettingNode_Building>(true);
        engine::GameObject* kits = engine::GameObject::Create("Kits");
        CacheManager::instance = kits->AddComponent<CacheManager>();
        CacheManager::instance->Create();
        touch = kits->AddComponent<VxTouchHelper>();
        VxTouchHelper::I = touch;
        world.rt->Step(0.02f, seconds += 0.02);
    }
    /// Steps frames of 0.1 s until `s` seconds of game time have passed.
    void Advance(double s) {
        for (double t = 0; t < s - 1e-9; t += 0.1) world.rt->Step(0.1f, seconds += 0.1);
    }
    static void Post(std::string_view cmd) { NotifacitionManager::Post(NotifyType::Msg_GameCmd, cmd); }
    static void PostOver(std::string_view reason) {
        NotifacitionManager::Post(NotifyType::Msg_GameCmd, NotifySender(), "GameOver", reason);
    }
    static void PostInt(std::string_view cmd, int n, engine::Object* sender = nullptr) {
        NotifacitionManager::Post(NotifyType::Msg_GameCmd, NotifySender(sender), cmd, n);
    }
    bool TouchOn() const { return touch && touch->IsAcitve(); }

    data::test::PlayerWorld world;
    SettingNode_Building* building = nullptr;
    VxTouchHelper* touch = nullptr;
    double seconds = 0;
};

}  // namespace game::test
