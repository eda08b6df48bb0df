// The purchase wait screen and the remove-ads window on the shipped templates, with the
// purchase manager on the simulated store and the shop node answering.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SaveFileStore.h"
#include "game/data/DataTables.h"
#include "game/data/GameDefine.h"
#include "game/data/GameHelper.h"
#include "game/data/GlobalSetting.h"
#include "game/data/LevelSetting.h"
#include "game/data/SettingNode_PlayerSetting.h"
#include "game/data/SettingNode_Shop.h"
#include "game/framework/FrameworkMain.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/UIManager.h"
#include "game/meta/UIIAPLoading.h"
#include "game/meta/UIRemoveAds.h"
#include "game/services/IAPTools.h"
#include "sdk/store/SimulatedStore.h"

namespace game {
namespace {

// Frame length in seconds, 50 frames to the second; Seconds turns its durations into frames with
// it.
constexpr float kStep = 0.02f;

// Builds the runtime, the framework, the purchase manager and the settings anew for each test,
// then drives them frame by frame. A purchase goes from IAPTools to the simulated store, and the
// wait screen that opens meanwhile shows the answer.
struct PurchaseWindows : ::testing::Test {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("gp-meta-purchase-" + std::to_string(::getpid()));
    std::unique_ptr<engine::Runtime> rt;
    sdk::SimulatedStore& store = sdk::SimulatedStore::Get();
    IAPTools* tools = nullptr;
    SettingNode_Shop* shop = nullptr;
    // The real-time clock handed to Step, kept apart from the frame time so that a test can let
    // real time jump without running frames.
    double real = 0;
    // Game commands in the order they were sent, used to check that the game is paused and resumed
    // around the wait screen.
    std::vector<std::string> gameCmds;

    // The order matters: the content root is set before the tables load, and the framework and the
    // purchase manager get a frame to start before the tests use them. A directory left by an
    // earlier run is removed first, so no old saves or preferences are read.
    void SetUp() override {
        std::filesystem::remove_all(dir);
        engine::Resources::SetContentRoot(GRIDPARK_CONTENT_DIR);
        engine::KeyValueStore::OpenMain(dir / "prefs.json");
        engine::SaveFileStore::OpenMain(dir);
        data::DataTables::I.reset();
        ASSERT_TRUE(data::DataTables::Create()->Load());
        store.Reset();
        rt = std::make_unique<engine::Runtime>();
        engine::GameObject::Create("Framework")->AddComponent<FrameworkMain>();
        tools = engine::GameObject::Create("IAPTools")->AddComponent<IAPTools>();
        Frames(1);
        store.script.autoConfirm = true;
        // The money is static and would carry over from the previous test. The tests expect
        // exactly 1000 or 1500 after a purchase, which holds only from an empty balance.
        GameDefine::ResetToStart();
        GameHelper::ReadData();
        LevelSetting::GetInstance()->Init();
        GlobalSetting::GetInstance()->Init();
        GlobalSetting::PlayerSetting = GlobalSetting::GetInstance()->Add<SettingNode_PlayerSetting>(true);
        shop = GlobalSetting::GetInstance()->Add<SettingNode_Shop>(false);
        NotifacitionManager::AddObserver(NotifyType::Msg_GameCmd, {this, &PurchaseWindows::OnGameCmd});
    }
    void TearDown() override {
        // The observer is the fixture itself, which is destroyed after the test, so it must be
        // removed with the same object and method pair it was added with.
        NotifacitionManager::RemoveObserver(NotifyType::Msg_GameCmd, {this, &PurchaseWindows::OnGameCmd});
        // The shortcut is cleared before the settings that own the node. The runtime goes after
        // the settings, and the stores close last, before their directory is deleted.
        GlobalSetting::PlayerSetting = nullptr;
        GlobalSetting::I.reset();
        LevelSetting::I.reset();
        rt.reset();
        store.SetSheet(nullptr);
        store.Reset();
        data::DataTables::I.reset();
        engine::SaveFileStore::CloseMain();
        engine::KeyValueStore::CloseMain();
        engine::Resources::SetContentRoot({});
        std::filesystem::remove_all(dir);
    }
    void OnGameCmd(NotifyEvent& e) { gameCmds.push_back(e.Cmd); }
    void Frames(int n) {
        // Each step moves the frame time and the real time by the same amount, so the two run
        // together unless a test changes real itself.
        for (int i = 0; i < n; ++i) rt->Step(kStep, real += kStep);
    }
    // Adding a half rounds to the nearest frame: 0.4 s gives 20 frames even if the float division
    // lands just under 20.
    void Seconds(float s) { Frames(static_cast<int>(s / kStep + 0.5f)); }
    template <class T>
    T* Find() {
        // Returns the first open window of the type, or null. The null is also how the tests see
        // that a window has closed.
        for (const auto& w : UIManager::instance->uiList)
            if (auto* t = dynamic_cast<T*>(w.get())) return t;
        return nullptr;
    }
    /// Buys the product the way a price button does, and runs the window's opening.
    UIIAPLoading* Buy(const std::string& key) {
        tools->BuyItem(key);
        Seconds(0.4f);  // the template's load and its open animation
        return Find<UIIAPLoading>();
    }
    // Without a window or a text it returns a marker, so a comparison fails with a readable
    // message instead of a crash.
    std::string Message(UIIAPLoading* w) { return w && w->content ? w->content->text() : "<none>"; }
    // Counts the slots that are switched on. The window must not be null here; the tests assert
    // that first.
    int Shown(UIIAPLoading* w) {
        return static_cast<int>(std::count_if(w->items.begin(), w->items.end(),
                                              [](const auto& i) { return i && i->gameObject()->activeSelf(); }));
    }
};

TEST_F(PurchaseWindows, ASuccessShowsThePacksItemsPoppingInThenCloses) {
    UIIAPLoading* w = Buy("Starter_Bundle");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(gameCmds, std::vector<std::string>{"GamePauseTimes"});
    ASSERT_EQ(w->items.size(), 4u) << "the template wires its four slots";
    EXPECT_EQ(Message(w), "Please wait");
    Seconds(1.1f);  // the store's answer after its wait
    EXPECT_EQ(Message(w), "Purchase Success");
    // Starter Bundle: 1000 coins, 3 drones, 3 time props, an hour of unlimited energy.
    EXPECT_EQ(w->shownItems(), (std::vector<std::pair<int, int>>{{6, 1000}, {11, 3}, {12, 3}, {13, 3600}}));
    EXPECT_EQ(Shown(w), 4);
    // The coins are already in the balance while the items are still popping in: the grant doesn't
    // wait for the animation.
    EXPECT_EQ(GameDefine::money, 1000);
    EXPECT_LT(w->items[3]->transform()->localScale().x, 1.0f) << "the last item is still popping in";
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(w->items[3]->transform()->localScale().x, 1.0f);
    EXPECT_EQ(Find<UIIAPLoading>(), w) << "then it waits a second";
    Seconds(1.3f);
    EXPECT_EQ(Find<UIIAPLoading>(), nullptr);
    EXPECT_EQ(gameCmds.back(), "GameResumeTimes");
}

TEST_F(PurchaseWindows, AKeyOfASeveralKeyPackShowsOnlyItsOwnItem) {
    UIIAPLoading* w = Buy("Coins_Medium");
    ASSERT_NE(w, nullptr);
    Seconds(1.1f);
    EXPECT_EQ(Message(w), "Purchase Success");
    EXPECT_EQ(w->shownItems(), (std::vector<std::pair<int, int>>{{6, 1500}}));
    // The single item leaves the other slots switched off, and its amount is what the balance
    // gains.
    EXPECT_EQ(Shown(w), 1);
    EXPECT_EQ(GameDefine::money, 1500);
}

TEST_F(PurchaseWindows, FailCancelAndRestoreMessagesCloseAfterHalfASecond) {
    // One round of the loop: the outcome scripted into the store, the key to buy, whether the
    // product is already recorded as bought, and the message expected. In the third round the
    // store reports a success, but the record turns it into a restore.
    struct Case {
        const char* outcome;
        const char* key;
        bool recorded;
        std::string message;
    };
    for (const Case& c : {Case{"Fail", "Coins_Small", false, "Purchase Fail\r\nDebug"},
                          Case{"Cancel", "Coins_Small", false, "Purchase Cancel"},
                          Case{"Success", "Remove_Ads", true, "Restore Success"}}) {
        store.script.outcome = c.outcome;
        if (c.recorded) tools->RestoreStatus["Remove_Ads"] = 1;
        // The rounds share one fixture, so the balance is compared with its value at the start of
        // the round.
        const int money = GameDefine::money;
        UIIAPLoading* w = Buy(c.key);
        ASSERT_NE(w, nullptr) << c.outcome;
        // Waits frame by frame, for at most 100 frames or 2 s, so that the half second below is
        // measured from the moment the message appears. If no answer comes, the text is still
        // "Please wait" and the next check fails.
        for (int i = 0; i < 100 && Message(w) == "Please wait"; ++i) Frames(1);
        EXPECT_EQ(Message(w), c.message) << c.outcome;
        EXPECT_EQ(Shown(w), 0);
        EXPECT_EQ(GameDefine::money, money) << "nothing granted";
        Seconds(0.45f);
        EXPECT_EQ(Find<UIIAPLoading>(), w) << "shown for half a second";
        Seconds(0.3f);  // and its close animation
        EXPECT_EQ(Find<UIIAPLoading>(), nullptr) << c.outcome;
    }
}

TEST_F(PurchaseWindows, AStoreThatNeverAnswersEndsInAFailure) {
    store.script.silent = true;
    UIIAPLoading* w = Buy("Coins_Small");
    ASSERT_NE(w, nullptr);
    real += IAPTools::kAnswerTimeoutSeconds;  // real time passes, frames or not
    // Two frames are 0.04 s of frame time, far below the timeout, so the failure can come only
    // from the real-time clock.
    Frames(2);
    EXPECT_EQ(Message(w), std::string("Purchase Fail\r\n") + IAPTools::kTimeoutError);
    Seconds(0.6f);
    EXPECT_EQ(Find<UIIAPLoading>(), nullptr);
}

TEST_F(PurchaseWindows, TheRemoveAdsWindowShowsThePriceBuysAndClosesOnSuccess) {
    UIManager::instance->OpenUI<UIRemoveAds>();
    Seconds(0.4f);
    UIRemoveAds* ads = Find<UIRemoveAds>();
    ASSERT_NE(ads, nullptr);
    engine::GameObject* label = engine::ObjectTree::Resolve(ads->gameObject(), "Panel/Btn_Buy/Text");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "$6.99");
    ads->Buy();
    Seconds(0.4f);
    UIIAPLoading* w = Find<UIIAPLoading>();
    ASSERT_NE(w, nullptr);
    // The wait screen holds the very product entry that the manager keeps under the key, not just
    // one that looks the same.
    EXPECT_EQ(w->info, tools->GetInfo("Remove_Ads"));
    Seconds(1.1f);
    EXPECT_EQ(Message(w), "Purchase Success");
    EXPECT_TRUE(GlobalSetting::PlayerSetting->isRemoveAds);
    Seconds(0.5f);
    EXPECT_EQ(Find<UIRemoveAds>(), nullptr) << "the success closed it";
    // The purchase is recorded as owned. This is the same mark the restore case above sets by hand
    // to make a later purchase count as a restore.
    EXPECT_EQ(tools->RestoreStatus.at("Remove_Ads"), 1);
}

TEST_F(PurchaseWindows, ARestoreFromTheWaitScreenRestoresAndSaysSo) {
    // The store lists what it restores by its own product id, while the game uses the key
    // "Remove_Ads"; the manager has to match the two for the flag below to be set.
    store.script.restoreIds = {"com.gridpark.remove_ads"};
    tools->Restore("");
    Seconds(0.4f);
    UIIAPLoading* w = Find<UIIAPLoading>();
    ASSERT_NE(w, nullptr);
    // A restore isn't tied to one product, so the wait screen opens without an entry and code that
    // uses info has to allow for null.
    EXPECT_EQ(w->info, nullptr);
    Frames(2);
    EXPECT_EQ(Message(w), "Restore Success");
    EXPECT_TRUE(GlobalSetting::PlayerSetting->isRemoveAds);
    Seconds(0.6f);
    EXPECT_EQ(Find<UIIAPLoading>(), nullptr);
}

}  // namespace
}  // namespace game
