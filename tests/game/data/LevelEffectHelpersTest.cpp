/*
 * Tests the game helpers that take pooled effects, answer UI commands and turn level design ids
 * into indexes. The effect tests run against a real runtime, loader and pool: the fixture writes
 * effect prefabs as JSON, preloads them, and each Frame moves time on and then runs the loader.
 * Results are read from the free count of the pool and from node positions. The design id tests
 * instead place fake level sets in a cache manager and check which one answers. Managers are
 * reached through static instances, so both fixtures set them up before a test and reset them
 * before the runtime goes away.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/TaskScheduler.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/resources/Asset.h"
#include "game/data/GameDefine.h"
#include "game/data/GameHelper.h"
#include "game/data/GameUIController.h"
#include "game/data/ILevelDesignIndex.h"
#include "game/data/INumberText.h"
#include "game/framework/CacheManager.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/PoolManager.h"
#include "game/framework/ResManager.h"
#include "tests/game/data/DataTestFolder.h"

namespace game {
namespace {

// Stands in for a number display. It starts at -1, so a shown value of 0 proves that set_number
// was called and is not just the initial state.
class FakeCounter : public engine::Component, public INumberText {
    GP_OBJECT(FakeCounter, engine::Component)

public:
    void set_number(int value) override {
        shown = value;
        ++sets;
    }
    int shown = -1;
    int sets = 0;
};

}  // namespace

GP_REGISTER(FakeCounter, "FakeCounter", "Tests.FakeCounter") {}

namespace {

constexpr const char* kFx = "Effect/Test/Spark";

/// A pool manager with its loader and two preloaded copies of kFx (and of the stop tip)
/// under a level root at (100, 0, 0).
struct EffectTest : ::testing::Test {
    // Members initialise in declaration order: the runtime has to stand before the
    // GameObject::Create initialisers below it run. Keep new scene objects after rt.
    data::test::ContentRoot content;
    engine::Runtime rt;
    ResManager* res = engine::GameObject::Create("ResManager")->AddComponent<ResManager>();
    PoolManager* pools = engine::GameObject::Create("PoolManager")->AddComponent<PoolManager>();
    engine::GameObject* level = engine::GameObject::Create("Level");
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    double now = 0;

    // The static instances are set first because the helpers under test find the managers through
    // them. For each path the prefab file is written before LoadRes asks for two copies of it.
    EffectTest() {
        ResManager::instance = res;
        PoolManager::instance = pools;
        level->transform()->set_position({100, 0, 0});
        holder->transform()->set_position({0, 50, 0});
        for (const char* path : {kFx, GameUIController::kStopTip.data()}) {
            content.Write(std::string(path) + ".json",
                          R"({"name": "Fx", "components": [{"$type": "PoolNode", "live": 0}]})");
            pools->DestoryPool.SetParent(level->transform());
            pools->LoadRes(path, 2);
        }
        // Lets the loader work through the preload requests. After this one frame the tests count
        // two free copies of each path.
        Frame();
    }
    // The body runs before the members are destroyed, so the static instances are cleared while
    // the runtime and its objects still exist.
    ~EffectTest() override {
        PoolManager::instance.reset();
        ResManager::instance.reset();
    }
    // Keeps the total time in step with the delta, then calls the loader by hand after the runtime
    // step. The default delta is a sixtieth of a second, so 60 calls make one second.
    void Frame(float dt = 1.0f / 60) {
        now += dt;
        rt.Step(dt, now);
        res->Logic();
    }
    int Free(std::string_view path) const { return pools->DestoryPool.FreeCount(path); }
};

TEST_F(EffectTest, PlacesAFreeNodeAndAnswersNullOnceThePoolIsEmpty) {
    ASSERT_EQ(Free(kFx), 2);
    // The level root stands at (100, 0, 0), so reading back (1, 2, 3) shows that the vector is a
    // world position. Taken as local to that root it would read (101, 2, 3).
    PoolNode* a = GameHelper::CreateEffect(kFx, engine::Vector3{1, 2, 3});
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->transform()->position(), (engine::Vector3{1, 2, 3}));

    PoolNode* b = GameHelper::CreateEffect(kFx, holder->transform());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->transform()->parent(), holder->transform());
    EXPECT_EQ(b->transform()->position(), (engine::Vector3{0, 50, 0}));  // world position not kept

    // Both copies are now in use. Each overload has to answer null rather than grow the pool or
    // take back a node that is still placed.
    EXPECT_EQ(GameHelper::CreateEffect(kFx, engine::Vector3{9, 9, 9}), nullptr);
    EXPECT_EQ(GameHelper::CreateEffect(kFx, holder->transform()), nullptr);
    EXPECT_EQ(GameHelper::CreateEffect(kFx, holder->transform(), engine::Vector3{1, 0, 0}), nullptr);
    EXPECT_EQ(a->transform()->position(), (engine::Vector3{1, 2, 3}));  // nothing else moved
    EXPECT_EQ(GameHelper::CreateEffect("Effect/Never", engine::Vector3{}), nullptr);

    // Recycling makes this the one free node, so the next call must return the same pointer. With
    // a parent the vector is an offset: (0, 50, 0) plus (5, 0, 0) gives (5, 50, 0).
    a->Recycle();
    PoolNode* c = GameHelper::CreateEffect(kFx, holder->transform(), engine::Vector3{5, 0, 0});
    ASSERT_EQ(c, a);
    EXPECT_EQ(c->transform()->parent(), holder->transform());
    EXPECT_EQ(c->transform()->position(), (engine::Vector3{5, 50, 0}));
}

TEST_F(EffectTest, WithoutAPoolManagerNothingIsCreated) {
    // Only the static instance is cleared. The pool object still holds two free copies, so null
    // here comes from the missing manager and not from an empty pool.
    PoolManager::instance.reset();
    EXPECT_EQ(GameHelper::CreateEffect(kFx, engine::Vector3{}), nullptr);
    EXPECT_EQ(GameHelper::CreateEffect(kFx, holder->transform(), engine::Vector3{}), nullptr);
}

// The frame counts bracket the half second delay: 20 frames are 0.33 s, still too early, and 15
// more make 0.58 s, which is past it. The 60 frames at time scale 0 add nothing to the wait.
TEST_F(EffectTest, DelayedEffectWaitsScaledTime) {
    engine::StartTask(GameHelper::DelayToCreateEffect(kFx, engine::Vector3{7, 0, 0}, 0.5f));
    engine::Time::timeScale = 0;
    for (int i = 0; i < 60; ++i) Frame();  // a second of paused game time
    EXPECT_EQ(Free(kFx), 2);
    engine::Time::timeScale = 1;
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(Free(kFx), 2);
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_EQ(Free(kFx), 1);

    // An empty pool when the time comes is no fault.
    GameHelper::CreateEffect(kFx, engine::Vector3{});
    // The direct call above took the last free copy. The 12 frames make 0.2 s, so the 0.1 s delay
    // does run out while the pool is empty.
    engine::StartTask(GameHelper::DelayToCreateEffect(kFx, engine::Vector3{}, 0.1f));
    for (int i = 0; i < 12; ++i) Frame();
    EXPECT_EQ(Free(kFx), 0);
}

// The controller shows the level one higher than stored, 6 as 7, and sets the other text to 0. The
// tip lands 150 below the number text: y 300 becomes 150 while x stays 20.
TEST_F(EffectTest, GameUIControllerShowsTheLevelAndDropsTheStopTipBelowTheNumber) {
    GameDefine::level = 6;
    engine::GameObject* hud = engine::GameObject::Create("Hud");
    auto* levelText = engine::GameObject::Create("Level")->AddComponent<FakeCounter>();
    auto* numberText = engine::GameObject::Create("Number")->AddComponent<FakeCounter>();
    numberText->transform()->set_position({20, 300, 0});
    auto* ui = hud->AddComponent<GameUIController>();
    ui->levelNumber = levelText;
    ui->number = numberText;
    // The texts are assigned before this frame because it is the frame that makes the controller
    // fill them in.
    Frame();
    EXPECT_EQ(levelText->shown, 7);
    EXPECT_EQ(numberText->shown, 0);

    // First the right message type with other commands, then the right command on another message
    // type. Neither may take a tip from the pool.
    for (const char* ignored : {"MoneyTip", "Other"})
        NotifacitionManager::Post(NotifyType::Msg_GameUiCmd, NotifySender{}, ignored, 5);
    NotifacitionManager::Post(NotifyType::Msg_LevelCmd, NotifySender{}, "StopTip");
    EXPECT_EQ(Free(GameUIController::kStopTip), 2);

    NotifacitionManager::Post(NotifyType::Msg_GameUiCmd, NotifySender{}, "StopTip");
    ASSERT_EQ(Free(GameUIController::kStopTip), 1);
    // A post does not hand back the node it used. Taking the remaining copy and recycling it makes
    // it the only free one, so the next post must place this known node and its position can be
    // checked.
    PoolNode* tip = pools->Get(GameUIController::kStopTip);  // the other copy
    ASSERT_NE(tip, nullptr);
    tip->Recycle();
    NotifacitionManager::Post(NotifyType::Msg_GameUiCmd, NotifySender{}, "StopTip");
    NotifacitionManager::Post(NotifyType::Msg_GameUiCmd, NotifySender{}, "StopTip");  // pool empty: no fault
    EXPECT_EQ(Free(GameUIController::kStopTip), 0);
    EXPECT_EQ(tip->transform()->position(), (engine::Vector3{20, 150, 0}));

    rt.DestroyImmediate(hud);
    // Puts one copy back so that a controller still listening would be noticed: the count would
    // fall from 1 to 0. With an empty pool the check would prove nothing.
    tip->Recycle();
    NotifacitionManager::Post(NotifyType::Msg_GameUiCmd, NotifySender{}, "StopTip");
    EXPECT_EQ(Free(GameUIController::kStopTip), 1);  // unsubscribed
}

// Both text pointers are left unset. Starting must cope with that, and a StopTip command has no
// number text to be placed under, so both copies stay free.
TEST_F(EffectTest, GameUIControllerWithoutTextsStartsQuietly) {
    engine::GameObject::Create("Hud")->AddComponent<GameUIController>();
    Frame();
    NotifacitionManager::Post(NotifyType::Msg_GameUiCmd, NotifySender{}, "StopTip");
    EXPECT_EQ(Free(GameUIController::kStopTip), 2);
}

TEST(GameUIControllerMoney, CreateMoneyAddPostsTheEffectWithTheAmount) {
    struct Listener {
        std::string cmd;
        int amount = 0;
        void On(NotifyEvent& e) {
            cmd = e.Cmd;
            amount = e.ParamsInt;
        }
    } listener;
    NotifacitionManager::AddObserver(NotifyType::Msg_GameUiCmd, {&listener, &Listener::On});
    GameUIController::CreateMoneyAdd("MoneyTip", 250);
    // The listener lives on the stack, so it has to be removed before the test returns. Removal
    // names the same object and method pair that was added.
    NotifacitionManager::RemoveObserver(NotifyType::Msg_GameUiCmd, {&listener, &Listener::On});
    EXPECT_EQ(listener.cmd, "MoneyTip");
    EXPECT_EQ(listener.amount, 250);
}

TEST(MaterialPropertyBlockByColor, SetsOnlyTheNamedColour) {
    const engine::Color red{1, 0, 0, 1};
    engine::MaterialPropertyBlock block = GameHelper::CreateMaterialPropertyBlockByColor("_Color", red);
    const int id = engine::ShaderProperty::ToId("_Color");
    // An assert rather than an expect, because the next line dereferences what Find returns.
    ASSERT_TRUE(block.Has(id));
    EXPECT_EQ(block.Find(id)->type, engine::PropertyType::Color);
    EXPECT_EQ(block.GetColor(id), red);
    EXPECT_FALSE(block.Has(engine::ShaderProperty::ToId("_TintColor")));
}

// --- Design ids in a cached level set ---

class FakeLevelSet : public engine::Asset, public ILevelDesignIndex {
public:
    // Each set gets its own offset, so the result tells which set answered: id 7 with offset 3000
    // gives 3007.
    explicit FakeLevelSet(int offset) : offset_(offset) {}
    int DesignId2Index(int id) const override { return id + offset_; }

private:
    int offset_;
};

// An asset that does not implement ILevelDesignIndex, used as the foreign entry under a level set
// key.
class PlainAsset : public engine::Asset {};

// The runtime is held by pointer so that the destructor can end it at a chosen moment. savedPath
// copies the global path before the constructor body changes it, and the temporary folder,
// declared first, is destroyed last.
struct DesignIdTest : ::testing::Test {
    data::test::TempFolder saves{"cache"};
    std::filesystem::path savedPath = engine::Application::persistentDataPath;
    std::unique_ptr<engine::Runtime> rt = std::make_unique<engine::Runtime>();
    CacheManager* caches = nullptr;

    DesignIdTest() {
        // The path is redirected before the cache manager is made, so that it starts with the
        // temporary folder as its data path.
        engine::Application::persistentDataPath = saves.root();
        caches = engine::GameObject::Create("CacheManager")->AddComponent<CacheManager>();
        CacheManager::instance = caches;
        caches->Create();
    }
    // The order matters: the instance is dropped, then the runtime ends while the path still
    // points to the temporary folder, and only then is the old path put back for later tests.
    ~DesignIdTest() override {
        CacheManager::instance.reset();
        rt.reset();
        engine::Application::persistentDataPath = savedPath;
    }
    // Stores the set under the base type engine::Asset, so the helper has to find the index
    // interface on the object itself.
    void Keep(const std::string& key, std::shared_ptr<engine::Asset> set) {
        CacheManager::Object()->SetObject<engine::Asset>(key, std::move(set));
    }
};

// All sets are present at once, so a wrong key would show as a wrong thousand. Country has no set
// of its own here and is answered by the normal one.
TEST_F(DesignIdTest, EachTypeReadsItsOwnSet) {
    Keep("Calendar_Level_Config", std::make_shared<FakeLevelSet>(1000));
    Keep("Challenge_Level_Config", std::make_shared<FakeLevelSet>(2000));
    Keep("Boss_Level_Config", std::make_shared<FakeLevelSet>(3000));
    Keep("Multistorey_Level_Config", std::make_shared<FakeLevelSet>(4000));
    Keep("Normal_Level_Config", std::make_shared<FakeLevelSet>(5000));
    struct Case {
        LevelType type;
        int expected;
    } cases[] = {
        {LevelType::Calendar, 1007}, {LevelType::Challenge, 2007}, {LevelType::Boss, 3007},
        {LevelType::Mutistory, 4007}, {LevelType::Normal, 5007},   {LevelType::Country, 5007},
    };
    for (const Case& c : cases) EXPECT_EQ(GameHelper::DesignId2Index(c.type, 7), c.expected) << LevelTypeName(c.type);
}

TEST_F(DesignIdTest, TheNormalSetIsAlsoFoundUnderItsFileName) {
    Keep("Levels/All_Level_Config", std::make_shared<FakeLevelSet>(10));
    EXPECT_EQ(GameHelper::DesignId2Index(LevelType::Normal, 3), 13);
    // With both keys present the bare file name wins over the one with the folder: the result
    // changes from 13 to 23.
    Keep("All_Level_Config", std::make_shared<FakeLevelSet>(20));
    EXPECT_EQ(GameHelper::DesignId2Index(LevelType::Normal, 3), 23);
}

// Five ways to fail, all answered with -1: no entry, an asset without the index interface, a value
// stored under another type, a null asset, and no cache manager at all.
TEST_F(DesignIdTest, AMissingOrForeignSetIsAFailureNotACrash) {
    EXPECT_EQ(GameHelper::DesignId2Index(LevelType::Boss, 1), -1);
    Keep("Boss_Level_Config", std::make_shared<PlainAsset>());
    EXPECT_EQ(GameHelper::DesignId2Index(LevelType::Boss, 1), -1);
    CacheManager::Object()->SetObject<int>("Calendar_Level_Config", std::make_shared<int>(5));
    EXPECT_EQ(GameHelper::DesignId2Index(LevelType::Calendar, 1), -1);
    CacheManager::Object()->SetObject<engine::Asset>("Challenge_Level_Config", nullptr);
    EXPECT_EQ(GameHelper::DesignId2Index(LevelType::Challenge, 1), -1);
    CacheManager::instance.reset();
    EXPECT_EQ(GameHelper::DesignId2Index(LevelType::Normal, 1), -1);
}

}  // namespace
}  // namespace game
