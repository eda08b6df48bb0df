// The city panel and the lobby's town: hammers spent while a finger is held, their flight
// and landing, a building and a city completing, the reveal heights and the town's state,
// on the shipped town and panel templates with a city table set per case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/ObjectTree.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/storage/SaveFileStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/BuildingInfo.h"
#include "game/data/SettingNode_Building.h"
#include "game/data/SettingNode_Shop.h"
#include "game/data/UIPropItemInfo.h"
#include "game/foundation/ObjectToggle.h"
#include "game/foundation/VxLerpBase.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/PoolManager.h"
#include "game/framework/ResManager.h"
#include "game/framework/SoundHelper.h"
#include "game/gameplay/PoolNode_Hammer.h"
#include "game/meta/LevelEvn_ObjRenderBlack.h"
#include "game/meta/LevelGroundConfig_Main.h"
#include "game/meta/LevelGroundCountry.h"
#include "game/meta/UI_CityBuild.h"
#include "game/meta/UI_CityBuildReward.h"
#include "game/ui/VxTextNumber.h"
#include "tests/game/UiWorld.h"

namespace game::uitest {
namespace {

// The number of hammers loaded into the pool. SetUp waits until all of them are free, and the
// empty pool test takes out exactly this many.
constexpr int kHammers = 60;

// Builds one row of the city table. Each cost is the number of hammers one building needs, and
// prop_id and prop_count pair up by index, so the default city pays 300 of item 6.
data::BuildingInfo City(std::string name, std::vector<int> costs, std::vector<int> ids = {6},
                        std::vector<int> counts = {300}) {
    data::BuildingInfo c;
    c.name = std::move(name);
    c.build_count = std::move(costs);
    c.prop_id = std::move(ids);
    c.prop_count = std::move(counts);
    return c;
}

/// Counts the landings posted on the bus.
struct Landings {
    // Static because the bus calls a static function. It carries over from test to test, so SetUp
    // resets it.
    static inline int count = 0;
    static void On(NotifyEvent& e) {
        // Adds the command's own number instead of one, so the total can be compared with the
        // hammers spent.
        if (e.Cmd == PoolNode_Hammer::kLandCmd) count += e.ParamsInt;
    }
};

// Runs the real town and panel templates against a temporary save folder. Begin sets the table and
// progress and brings up the panel, Touch stands in for the finger, and the tests then compare the
// saved node, the panel and the town as frames pass.
class CityBuildTest : public UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        // The process id and the test name make the folder unique, so tests running side by side
        // do not share a save.
        saves_ = std::filesystem::temp_directory_path() /
                 ("gp-city-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(saves_);
        // The store has to be open before RegisterNodes, because the building node takes its saved
        // progress from it.
        engine::SaveFileStore::OpenMain(saves_);
        RegisterNodes();
        // The framework's own resource and pool managers, as the boot has them.
        pools = PoolManager::instance.get();
        ASSERT_TRUE(pools && ResManager::instance);
        pools->SetParent(engine::GameObject::Create("Pool")->transform());
        pools->LoadRes(PoolNode_Hammer::kPath, kHammers);
        pools->LoadRes(LevelEvn_ObjRenderBlack::kSmokePath, 12);
        engine::GameObject::Create("SoundHelper")->AddComponent<SoundHelper>();
        auto t = engine::Resources::Load<engine::Template>("Game/Ground_Menu");
        ASSERT_TRUE(t);
        town = t->Instantiate()->GetComponent<LevelGroundConfig_Main>();
        ASSERT_TRUE(town && town->camera);
        Landings::count = 0;
        NotifacitionManager::AddObserver(NotifyType::Msg_GameUiCmd, EventListenerDelegate(&Landings::On));
        Frames(30);
        ASSERT_EQ(pools->Group(true).FreeCount(PoolNode_Hammer::kPath), kHammers);
    }
    void TearDown() override {
        NotifacitionManager::RemoveObserver(NotifyType::Msg_GameUiCmd, EventListenerDelegate(&Landings::On));
        GlobalSetting::I.reset();
        UiWorld::TearDown();
        engine::SaveFileStore::CloseMain();
        // With an error code, a failed delete is ignored instead of throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(saves_, ec);
    }
    // Throws away the settings held in memory and builds them anew. SetUp uses it for a first
    // start, and the kill test uses it again to act out a restart that knows only what reached the
    // disk.
    void RegisterNodes() {
        GlobalSetting::I.reset();
        GlobalSetting::GetInstance()->Init();
        GlobalSetting::PlayerSetting = GlobalSetting::I->Add<SettingNode_PlayerSetting>(true);
        GlobalSetting::I->Add<SettingNode_Shop>(false);
        node = GlobalSetting::I->Add<SettingNode_Building>(true);
    }
    /// The city table and the progress of a case; the panel spawned, refreshed and shown.
    void Begin(std::vector<data::BuildingInfo> cities, int hammers, int cityId = 0, int buildId = 0, int paid = 0) {
        // The whole state is written and saved before the panel is spawned, so the panel's first
        // refresh already sees this case.
        node->Data = std::move(cities);
        node->CityId = cityId;
        node->BuildId = buildId;
        node->UsingNumber = paid;
        node->BuildHammer = hammers;
        node->Save();
        SpawnPanel();
    }
    // Kept apart from Begin so that a test can bring up a second panel on existing progress
    // without overwriting it.
    void SpawnPanel() {
        panel = SpawnAs<UI_CityBuild>("UI/Widget/UI_CityBuild");
        ASSERT_TRUE(panel);
        // The town is handed over before the first frame, in which the panel's Start runs.
        panel->Ground = town;
        Frames(1);  // Start
        panel->UpdateBuildInfo();
        panel->Show();
        Seconds(0.4f);
    }
    void Touch(UITouchType type) {
        engine::PointerEventData e;
        panel->OnTouchEvent(type, e);
    }
    // Takes the hammer count the case began with; the difference is right only if no hammers were
    // added since.
    int Spent(int before) const { return before - node->BuildHammer; }
    LevelGroundCountry* CityObject(int i) const { return town->Countrys[static_cast<size_t>(i)].get(); }

    PoolManager* pools = nullptr;
    LevelGroundConfig_Main* town = nullptr;
    UI_CityBuild* panel = nullptr;
    SettingNode_Building* node = nullptr;
    std::filesystem::path saves_;
};

TEST_F(CityBuildTest, AHeldFingerSpendsOneHammerAnIntervalUntilTheHammersOrTheCostRunOut) {
    struct Case {
        int cost, owned;
        int spentHalf, left;  ///< after half a second, before the first landing
        int spent;            ///< after one second
        bool building;        ///< status 1 and the can-build look on at half a second
    };
    // At 60 frames a second, 30 frames are 0.5 s, and 0.5 / 0.08 gives 6 hammers, leaving 24 of
    // 30; a full second gives 12. The second case stops at 3 because the hammers run out, the
    // third at 5 because the cost is paid.
    for (Case c : {Case{30, 20, 6, 24, 12, true}, Case{5, 3, 3, 2, 3, false}, Case{5, 8, 5, 0, 5, false}}) {
        Begin({City("A", {c.cost, 10})}, c.owned);
        Touch(UITouchType::Press);
        Frames(30);
        EXPECT_EQ(Spent(c.owned), c.spentHalf) << c.cost << "/" << c.owned;
        EXPECT_EQ(node->UsingNumber, c.spentHalf);
        EXPECT_EQ(node->LeftAmount(), c.left);
        EXPECT_EQ(panel->Text_BuildHammer->number(), node->BuildHammer);
        EXPECT_EQ(panel->status == 1, c.building);
        // This look follows the hammers and not the status. In the third case 3 of 8 hammers are
        // left, so it stays on although the building is already paid.
        EXPECT_EQ(panel->CanBuild->isActive(), node->BuildHammer > 0) << "off once out of hammers";
        Frames(30);  // one second at 60 frames a second
        EXPECT_EQ(Spent(c.owned), c.spent) << "at most one per 0.08 s";
        Touch(UITouchType::Up);
        // Lets the hammers in flight land and a completed building finish its routine before the
        // panel goes, so the next case starts undisturbed.
        Seconds(3);
        engine::Destroy(panel->gameObject());
        Frames(1);
    }
}

TEST_F(CityBuildTest, AnEmptyPoolOrAReleasedFingerSpendsNothing) {
    Begin({City("A", {50})}, 40);
    // Takes every hammer out of the pool, so a launch has nothing to fly with. The hammers are
    // kept here to be given back while the finger is still down.
    std::vector<PoolNode*> taken;
    while (PoolNode* h = pools->Get(PoolNode_Hammer::kPath)) taken.push_back(h);
    ASSERT_EQ(taken.size(), static_cast<size_t>(kHammers));
    Touch(UITouchType::Press);
    Frames(30);
    EXPECT_EQ(Spent(40), 0) << "no hammer free: nothing spent";
    for (PoolNode* h : taken) pools->Recycle(h);
    // Six frames are 0.1 s, room for one interval of 0.08 s but not for two.
    Frames(6);
    EXPECT_EQ(Spent(40), 1);
    Touch(UITouchType::Up);
    Frames(30);
    EXPECT_EQ(Spent(40), 1) << "released: spending stops";
}

TEST_F(CityBuildTest, TheFlySoundPlaysAtMostOnceInItsRealTimeGap) {
    Begin({City("A", {200})}, 100);
    // Shorter than a frame of about 0.017 s, so a hammer leaves every frame and far more launches
    // than sounds are due.
    panel->EffectDelay = 0.01f;
    // Collects the distinct values of soundTick. The value changes when a sound plays, so the size
    // of the set is the number of sounds.
    std::set<float> sounds;
    Touch(UITouchType::Press);
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        sounds.insert(panel->soundTick);
    }
    EXPECT_GE(Spent(100), 59) << "a hammer every frame";
    // Zero is the value before the first sound and must not be counted as one.
    sounds.erase(0.0f);
    EXPECT_GE(sounds.size(), 3u);
    // One second holds 3.3 gaps of 0.3 s, so three or four sounds fit, depending on where the
    // first one falls.
    EXPECT_LE(sounds.size(), 4u) << "one sound per 0.3 s over one second";
}

TEST_F(CityBuildTest, EveryHammerLandsAndCountsOnceAndTheLastOneCompletesTheBuilding) {
    Begin({City("A", {2, 5})}, 6);
    LevelEvn_ObjRenderBlack* first = CityObject(0)->Building(0);
    // Read before the landing, since the smoke is later measured by how many pool objects have
    // gone missing.
    const int smokeFree = pools->Group(true).FreeCount(LevelEvn_ObjRenderBlack::kSmokePath);
    Touch(UITouchType::Press);
    // 0.2 s is enough for the two hammers the building costs. Four more are owned, but none may
    // leave once the cost is paid.
    Frames(12);
    Touch(UITouchType::Up);
    EXPECT_EQ(Spent(6), 2) << "the cost paid";
    EXPECT_EQ(panel->HammersInFlight(), 2);
    Seconds(0.6f);
    EXPECT_EQ(Landings::count, 2) << "each hammer posts once";
    EXPECT_EQ(panel->HammersInFlight(), 0);
    EXPECT_TRUE(panel->IsCompleting());
    EXPECT_EQ(panel->status, 3);
    // The saved progress moves on at the last landing, while the panel is still busy with the
    // finished building.
    EXPECT_EQ(node->BuildId, 1);
    EXPECT_FLOAT_EQ(first->Percent(), 1);
    EXPECT_EQ(pools->Group(true).FreeCount(LevelEvn_ObjRenderBlack::kSmokePath),
              smokeFree - static_cast<int>(first->EffectPoints.size()))
        << "smoke at every effect point";
    EXPECT_FALSE(first->FxObjects.empty());
    for (const auto& fx : first->FxObjects) EXPECT_TRUE(fx->activeSelf()) << "the flag of a finished building";
    Seconds(1.0f);
    EXPECT_EQ(panel->status, 3) << "1.4 s before the next building";
    Seconds(0.9f);
    LevelEvn_ObjRenderBlack* next = CityObject(0)->Building(1);
    EXPECT_TRUE(next->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(next->transform()->localScale().x, 1) << "scaled in";
    EXPECT_EQ(panel->status, 1);
    // The second building costs 5 and nothing has been paid towards it, although four hammers are
    // still owned.
    EXPECT_EQ(panel->Text_BuildLeft->number(), 5);
    EXPECT_FLOAT_EQ(panel->TipAnimation->Interpolation(), 1);
}

TEST_F(CityBuildTest, AFinishedCityPaysAllItsItemsToDiskBeforeItsRewardShows) {
    // Five items for four slots: all paid, four shown, the fifth logged.
    Begin({City("Harbor", {1}, {6, 11, 12, 6, 11}, {100, 1, 2, 50, 3}), City("Maple", {4})}, 1);
    // The drone count is compared with this starting value: item 11 appears twice in the reward, 1
    // and 3, so 4 are added.
    const int uav = GlobalSetting::PlayerSetting->PlayerProp_UAV;
    Touch(UITouchType::Press);
    Frames(6);
    Touch(UITouchType::Up);
    Seconds(0.6f);  // landed
    EXPECT_EQ(node->CityId, 1);
    // Item 6 is money and is listed twice, 100 and 50. Both are paid, though the second is a
    // repeat of the first id.
    EXPECT_EQ(GameDefine::money, 150);
    EXPECT_EQ(GlobalSetting::PlayerSetting->PlayerProp_UAV, uav + 4);
    EXPECT_FALSE(panel->BuildReward->gameObject()->activeSelf()) << "not shown yet";
    {
        // On disk already: a fresh read of the save file finds the next city.
        engine::SaveFileStore reread(saves_);
        EXPECT_EQ(reread.Load<int>("SettingNode_Building_CityId", -1, "GlobalSetting.es"), 1);
    }
    Seconds(2.0f);
    UI_CityBuildReward* reward = panel->BuildReward.get();
    EXPECT_TRUE(reward->gameObject()->activeSelf());
    EXPECT_EQ(reward->Text_CityName->text(), "Harbor");
    int shown = 0;
    // Adds up booleans, one for each slot that is active.
    for (const auto& slot : reward->itemInfo) shown += slot->gameObject()->activeSelf();
    EXPECT_EQ(shown, 4);
    EXPECT_TRUE(log.Contains("[Error] : UI_CityBuildReward: \"Harbor\" pays 5 items, 4 slots show them"));
    EXPECT_FLOAT_EQ(panel->Animation->Interpolation(), 0) << "the panel made way";
    EXPECT_EQ(panel->status, 3);

    // Claimed as the lobby claims it, then the panel leaves and comes back on the next city.
    panel->CloseReward(panel->Animation->AnimationTo(1, UI_CityBuild::kClaimSeconds));
    Seconds(0.8f);
    EXPECT_FALSE(reward->gameObject()->activeSelf());
    // Claiming only notes that a refresh is due. The status stays at 3 until the panel has been
    // hidden, and only then do the title and the town change to the next city.
    EXPECT_TRUE(panel->isRefreshAfterComplete);
    EXPECT_EQ(panel->status, 3);
    panel->Hide();
    Seconds(0.5f);
    EXPECT_EQ(panel->status, 0);
    EXPECT_EQ(panel->Text_Title->text(), "Maple");
    EXPECT_TRUE(CityObject(1)->gameObject()->activeSelf());
    EXPECT_FALSE(CityObject(0)->gameObject()->activeSelf());
    EXPECT_EQ(GameDefine::money, 150) << "paid once";
}

TEST_F(CityBuildTest, ThePanelLeavingMidCompletionLosesNothing) {
    Begin({City("Harbor", {1}, {6}, {100}), City("Maple", {4})}, 3);
    Touch(UITouchType::Press);
    Frames(6);
    Touch(UITouchType::Up);
    Seconds(0.6f);
    ASSERT_TRUE(panel->IsCompleting());
    // Destroyed between the last landing and the reward window. The checks below hold because
    // payment and progress are settled at the landing, not at the end of the routine.
    engine::Destroy(panel->gameObject());
    Seconds(2.5f);  // the routine and its tweens went with the panel
    EXPECT_EQ(GameDefine::money, 100);
    EXPECT_EQ(node->CityId, 1);
    EXPECT_EQ(node->BuildHammer, 2);
}

TEST_F(CityBuildTest, WithEveryCityBuiltNothingIsSpentAndTheLastCityStandsComplete) {
    // City id 2 is one past the last index of a table with two cities, which means that every city
    // is built. The town then falls back to the last one, index 1.
    Begin({City("A", {2, 3}), City("B", {4, 5})}, 9, 2);
    Touch(UITouchType::Press);
    Frames(30);
    EXPECT_EQ(Spent(9), 0);
    EXPECT_FALSE(panel->CanBuild->isActive());
    EXPECT_FLOAT_EQ(panel->TipAnimation->Interpolation(), 0) << "the hint is off";
    EXPECT_TRUE(CityObject(1)->gameObject()->activeSelf());
    for (int k = 0; k < 2; ++k) EXPECT_FLOAT_EQ(CityObject(1)->Building(k)->Percent(), 1);
    EXPECT_FALSE(panel->Text_BuildLeft->transform()->parent()->gameObject()->activeSelf())
        << "no count of hammers still needed stands over the finished town";
}

TEST_F(CityBuildTest, ABuildingPaidBeforeAKillCompletesAtTheNextShowWithoutAHammer) {
    // Two hammers for a cost of two: the building is fully paid and none is left that could
    // trigger the completion later.
    Begin({City("A", {2, 5})}, 2);
    Touch(UITouchType::Press);
    Frames(12);
    Touch(UITouchType::Up);
    ASSERT_EQ(node->BuildHammer, 0);
    GlobalSetting::I->Dump();  // the last launch reached the disk; the app dies here
    engine::Destroy(panel->gameObject());
    pools->Group(true).RecycleUsing();  // the hammers in flight die with the app
    Frames(1);
    RegisterNodes();
    // The table is set again by hand, while the 2 paid hammers checked next come from the save
    // file.
    node->Data = {City("A", {2, 5})};
    ASSERT_EQ(node->UsingNumber, 2);
    ASSERT_EQ(node->LeftAmount(), 0);
    // Taken after the recycling above, because a hammer recycled in flight can still post its
    // landing.
    const int landed = Landings::count;
    SpawnPanel();
    // Either state is right here: showing the panel already ran for 0.4 s, so the completion may
    // be under way or may have moved on to the next building.
    EXPECT_TRUE(panel->IsCompleting() || node->BuildId == 1);
    Seconds(2.5f);
    EXPECT_EQ(node->BuildId, 1);
    EXPECT_EQ(node->UsingNumber, 0);
    EXPECT_EQ(node->BuildHammer, 0) << "no extra hammer";
    EXPECT_EQ(Landings::count, landed) << "completed without a landing";
    EXPECT_EQ(panel->status, 1);
}

TEST_F(CityBuildTest, TheTownShowsTheCityInProgressWithItsBuildingsUpToTheOneUnderWay) {
    node->Data = {City("A", {2, 2, 2, 2, 2}), City("B", {4, 4, 4, 4, 4})};
    struct Case {
        int city, build, paid;
        int shown;  ///< city shown
        int active;  ///< buildings active
        float p;     ///< percent of the one under way
    };
    // In the first case 2 of 4 hammers are paid on building 2, so buildings 0 and 1 are full, 2
    // stands at 0.5 and the rest are off. City 7 lies past the table, so the last city shows with
    // all five buildings complete.
    for (Case c : {Case{1, 2, 2, 1, 3, 0.5f}, Case{0, 0, 0, 0, 1, 0}, Case{7, 0, 0, 1, 5, 1}}) {
        node->CityId = c.city;
        node->BuildId = c.build;
        node->UsingNumber = c.paid;
        // Updates the town from the node alone, with no panel involved.
        town->UpdateInfo(*node);
        for (int i = 0; i < 2; ++i) EXPECT_EQ(CityObject(i)->gameObject()->activeSelf(), i == c.shown) << c.city;
        LevelGroundCountry* city = CityObject(c.shown);
        for (int k = 0; k < 5; ++k) {
            LevelEvn_ObjRenderBlack* b = city->Building(k);
            EXPECT_EQ(b->gameObject()->activeSelf(), k < c.active) << c.city << " " << k;
            // Buildings before the last active one must be complete; that last one is checked
            // against the case's own percent after the loop.
            if (k < c.active - 1) {
                EXPECT_FLOAT_EQ(b->Percent(), 1);
            }
        }
        EXPECT_FLOAT_EQ(city->Building(c.active - 1)->Percent(), c.p);
    }
}

TEST_F(CityBuildTest, ABuildingKnowsItsHeightsAndWritesEachRenderersRevealHeight) {
    node->Data = {City("A", {2, 2, 2, 2, 2})};
    LevelEvn_ObjRenderBlack* b = CityObject(0)->Building(0);
    ASSERT_FALSE(b->renderer.empty());
    // Starts from an inverted range, so the first renderer sets both ends. The result spans all
    // the renderers, as the building's own Min and Max should.
    float lo = 1e9f, hi = -1e9f;
    for (const auto& r : b->renderer) {
        lo = std::min(lo, r->bounds().min().y);
        hi = std::max(hi, r->bounds().max().y);
    }
    EXPECT_FLOAT_EQ(b->Min, lo);
    EXPECT_FLOAT_EQ(b->Max, hi);
    EXPECT_NEAR(b->Min, 0, 0.01f) << "the building stands on the ground";
    EXPECT_NEAR(b->Center.x, b->transform()->position().x, 0.5f);
    // The two lists run in step: entry i holds the bottom and top height for renderer i.
    EXPECT_EQ(b->renderParams.size(), b->renderer.size());
    EXPECT_EQ(b->EffectPoints.size(), 4u) << "the children of Point_Fx";
    ASSERT_EQ(b->FxObjects.size(), 1u);
    EXPECT_EQ(b->FxObjects[0]->name(), "Fx_Flag");

    const int height = engine::ShaderProperty::ToId("_Height");
    // The outer values test the clamp: -0.5 has to give the same height as 0, and 1.5 the same as
    // 1. At 0.5 the height lies midway in each renderer's range.
    for (float p : {-0.5f, 0.0f, 0.5f, 1.0f, 1.5f}) {
        b->set_Percent(p);
        const float t = std::clamp(p, 0.0f, 1.0f);
        for (size_t i = 0; i < b->renderer.size(); ++i) {
            const engine::Vector2 range = b->renderParams[i];
            // The fallback of -99 makes a height that was never written stand out, instead of
            // passing as a plausible zero.
            EXPECT_FLOAT_EQ(b->renderer[i]->propertyBlock().GetFloat(height, -99), range.x + t * (range.y - range.x))
                << p << " " << i;
        }
    }
    // A renderer's own range maps the building's bottom and top into its space.
    const engine::MeshRenderer* body = b->renderer[0].get();
    // The range is in the renderer's local space, so it is taken to world space before it is
    // compared with the building's Min and Max.
    EXPECT_NEAR(body->transform()->TransformPoint({0, b->renderParams[0].x, 0}).y, b->Min, 1e-4f);
    EXPECT_NEAR(body->transform()->TransformPoint({0, b->renderParams[0].y, 0}).y, b->Max, 1e-4f);
}

TEST_F(CityBuildTest, AHammerRecycledInFlightStillReportsItsLandingOnce) {
    Begin({City("A", {30})}, 10);
    Touch(UITouchType::Press);
    Frames(20);
    Touch(UITouchType::Up);
    // Fixed after the finger is up, so the number can't grow any more. At 0.08 s each, 20 frames
    // allow about four hammers.
    const int spent = Spent(10);
    ASSERT_GT(spent, 0);
    // Takes the flying hammers back early. Each must still report, or the panel would go on
    // waiting for hammers that never arrive.
    pools->Group(true).RecycleUsing();
    Seconds(1);
    EXPECT_EQ(Landings::count, spent);
    EXPECT_EQ(panel->HammersInFlight(), 0);
    // The number left counts every recycled hammer as landed: with 4 spent it would read 26.
    EXPECT_EQ(panel->Text_BuildLeft->number(), 30 - spent);
}

}  // namespace
}  // namespace game::uitest
