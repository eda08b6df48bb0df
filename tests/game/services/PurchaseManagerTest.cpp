// The purchase manager with the simulated store: results, the restore record, the
// automatic restore and the faults it mends.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PurchaseFixture.h"
#include "engine/core/Log.h"
#include "game/framework/UIManager.h"
#include "game/services/AnalysisHelper.h"
#include "game/services/IAPEditorWrap.h"
#include "game/services/SdkHelper.h"

namespace game::test {
namespace {

using PurchaseManager = PurchaseFixture;

// The restore record as raw stored text, where an absent key reads as an empty string. The tests
// compare it with exact JSON, so the order of the keys and the spacing count as well.
std::string Record() { return StoreTools::GetString(IAPTools::kRestoreStatusKey, ""); }

// "Pass" and "Unknown" both show "---", so the price text cannot tell a listed product without a
// price from one that does not exist; the look into productInfo does. An id that is not listed
// gives a sku item with an empty productId rather than an error.
TEST_F(PurchaseManager, ListsThePricedProductsAndShowsDashesWithoutAPrice) {
    Start();
    EXPECT_EQ(tools->InitStatus, IAPInitStatus::Success);
    EXPECT_EQ(listener.calls, std::vector<std::string>{"init ok"});
    EXPECT_EQ(tools->GetIAPPrice("Coins"), "$0.99");
    EXPECT_EQ(tools->GetIAPPrice("NoAds"), "$4.99");
    EXPECT_EQ(tools->GetIAPPrice("Pass"), "---") << "listed past the price table, without a price";
    EXPECT_TRUE(tools->productInfo.count("com.test.pass"));
    EXPECT_EQ(tools->GetIAPPrice("Unknown"), "---");
    EXPECT_DOUBLE_EQ(tools->GetSkuItem("com.test.noads").price, 4.99);
    EXPECT_EQ(tools->GetSkuItem("com.other").productId, "");
}

TEST_F(PurchaseManager, ASecondProductListReplacesTheFirst) {
    Start();
    IAPProductInfoData list;
    IAPSkuItem sku;
    sku.productId = "com.test.coins";
    sku.formatPrice = "€1,09";
    list.skuItems = {sku};
    // The second list names only Coins. Were it merged into the first, NoAds would keep its
    // "$4.99" and productInfo would hold more than one entry.
    tools->OnInit(true, &list);
    EXPECT_EQ(tools->GetIAPPrice("Coins"), "€1,09");
    EXPECT_EQ(tools->GetIAPPrice("NoAds"), "---");
    EXPECT_EQ(tools->productInfo.size(), 1u);
}

// Each row plays one store answer against one starting record. The third row is the special one:
// the store reports success, but NoAds is already recorded, so the listener gets a tip instead of
// a second grant and the record stays as it was.
TEST_F(PurchaseManager, PurchaseOutcomes) {
    struct Case {
        const char* key;
        bool recordedBefore;
        IAPStatus outcome;
        std::vector<std::string> calls;
        std::string record;
    };
    const Case cases[] = {
        {"Coins", false, IAPStatus::Success, {"success Coins"}, ""},
        {"NoAds", false, IAPStatus::Success, {"success NoAds"}, R"({"NoAds":1})"},
        {"NoAds", true, IAPStatus::Success, {"tip NoAds"}, R"({"NoAds":1})"},
        {"Coins", false, IAPStatus::Fail, {"fail Coins Debug"}, ""},
        {"NoAds", false, IAPStatus::Cancel, {"cancel NoAds"}, ""},
    };
    for (const Case& c : cases) {
        // gtest has already run SetUp for this test and will run TearDown after it, so closing
        // first and opening again keeps the pairs balanced. Each row needs the new start: the
        // second row leaves a NoAds record, while the last one expects an empty record.
        TearDown();
        SetUp();
        // Written before Start, as a record left by an earlier run would be.
        if (c.recordedBefore) StoreTools::SetString(IAPTools::kRestoreStatusKey, R"({"NoAds":1})");
        store.script.outcome = std::string(IAPStatusName(c.outcome));
        Start();
        // Start itself reports "init ok"; clearing leaves only the calls of the purchase to
        // compare.
        listener.calls.clear();
        Buy(c.key);
        EXPECT_EQ(listener.calls, c.calls) << c.key << " " << IAPStatusName(c.outcome);
        EXPECT_EQ(Record(), c.record) << c.key << " " << IAPStatusName(c.outcome);
        // Every outcome in the table, success or not, must end the wait for an answer.
        EXPECT_FALSE(tools->isAwaitingAnswer());
    }
}

// The grant rule over time: two Coins purchases give two successes, while the second NoAds
// purchase gives only a tip. After the restart even the first NoAds purchase gives a tip, because
// the record is read back from storage.
TEST_F(PurchaseManager, AConsumableIsGrantedEveryTimeALastingOneOnce) {
    Start();
    listener.calls.clear();
    Buy("Coins");
    Buy("Coins");
    Buy("NoAds");
    Buy("NoAds");
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"success Coins", "success Coins", "success NoAds", "tip NoAds"}));
    Restart();
    EXPECT_EQ(tools->RestoreStatus.at("NoAds"), 1) << "the record reached the disk with the purchase";
    listener.calls.clear();
    Buy("NoAds");
    EXPECT_EQ(listener.calls, std::vector<std::string>{"tip NoAds"});
}

TEST_F(PurchaseManager, TheCancelButtonOfTheSheetCancels) {
    Start();
    listener.calls.clear();
    tools->CallWrapBuy(tools->GetInfo("NoAds"));
    // An ASSERT, because the next line dereferences the request of the open sheet.
    ASSERT_TRUE(store.IsSheetOpen());
    EXPECT_EQ(store.sheetRequest()->price, "$4.99");
    store.PressCancel();
    Frame();
    EXPECT_EQ(listener.calls, std::vector<std::string>{"cancel NoAds"});
}

// Both ways for a store to leave a purchase open: it says nothing, or it sends an outcome that
// settles nothing. Either way the manager ends the wait itself with the timeout error, and a
// success arriving afterwards is still granted although a failure was already reported.
TEST_F(PurchaseManager, SilenceAndNoAnswerFailAfterTheLimitAndALateSuccessStillCounts) {
    for (bool silent : {true, false}) {
        TearDown();
        SetUp();
        store.script.silent = silent;
        if (!silent) store.script.outcome = "Restore";  // the simulated store's "no answer"
        Start();
        listener.calls.clear();
        Buy("Coins");
        EXPECT_TRUE(tools->isAwaitingAnswer());
        // Two seconds short of the limit nothing may be reported. The next step brings the waiting
        // time up to the limit, and by then the failure must be there.
        Seconds(IAPTools::kAnswerTimeoutSeconds - 2);
        EXPECT_TRUE(listener.calls.empty());
        Seconds(2);
        EXPECT_EQ(listener.calls, std::vector<std::string>{std::string("fail Coins ") + IAPTools::kTimeoutError});
        // Only the product id is filled in, so there is no transaction id or order record by which
        // this success could be taken for a repeat.
        IAPTransaction late;
        late.productId = "com.test.coins";
        tools->OnSuccess(late);
        EXPECT_EQ(listener.calls.back(), "success Coins");
    }
}

// A success alone grants nothing: its store id must lead back to a product in the settings. The
// two spaces in the expected "fail  Unknown product" surround an empty key, since there is no
// product to name.
TEST_F(PurchaseManager, AnAnswerForAProductNotInTheSettingsFailsAndGrantsNothing) {
    Start();
    listener.calls.clear();
    engine::CapturingLogSink log;
    IAPTransaction t;
    t.productId = "com.elsewhere.gems";
    tools->OnSuccess(t);
    EXPECT_EQ(listener.calls, std::vector<std::string>{"fail  Unknown product"});
    EXPECT_TRUE(log.Contains("## IAP Unknown Product com.elsewhere.gems"));
    EXPECT_EQ(Record(), "");
}

TEST_F(PurchaseManager, BuyingAnUnknownKeyOpensNothingAndRestoresNothing) {
    // A window manager without a resource loader: a request for a window is logged.
    UIManager::instance = engine::GameObject::Create("UI")->AddComponent<UIManager>();
    Start();
    // The store has something to restore, so silence from the listener shows that the unknown key
    // stopped the request, not that the store was empty.
    store.script.restoreIds = {"com.test.noads"};
    listener.calls.clear();
    engine::CapturingLogSink log;
    tools->BuyItem("NoSuchKey");
    tools->Restore("NoSuchKey");
    Frame();
    EXPECT_FALSE(log.Contains("UI/UIIAPLoading")) << "no wait screen was asked for";
    EXPECT_TRUE(gameCmds.empty());
    EXPECT_TRUE(listener.calls.empty());
    EXPECT_EQ(store.CountOf("RestoreAll"), 0u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "## IAP BuyItem: no product NoSuchKey"));

    // The counter-check with a known key: it does send the pause command and ask for the wait
    // window. Without it, the missing log entry above could also mean that such requests are never
    // logged.
    tools->BuyItem("Coins");
    EXPECT_EQ(gameCmds, std::vector<std::string>{"GamePauseTimes"});
    EXPECT_TRUE(log.Contains("Res Load Error: UI/UIIAPLoading"));
    // UIManager::instance is static and would otherwise outlast this test and change what later
    // ones see.
    UIManager::instance = nullptr;
}

TEST_F(PurchaseManager, NothingIsBoughtBeforeTheStoreIsReady) {
    Start();
    // Start ends with the status at Success, so it is set back by hand to play a store that is
    // still starting. Both BuyItem and Restore must then stop before the game is paused.
    tools->InitStatus = IAPInitStatus::Waiting;
    engine::CapturingLogSink log;
    tools->BuyItem("Coins");
    tools->Restore("");
    EXPECT_TRUE(gameCmds.empty());
    EXPECT_TRUE(log.Contains(" InitStatus = Waiting"));
}

// A repeat is known by the transaction id or, where that is empty, by the order id inside the
// original JSON. A delivery with neither cannot be told from a new purchase and is granted each
// time.
TEST_F(PurchaseManager, APurchaseDeliveredTwiceIsGrantedOnceAlsoAfterARestart) {
    Start();
    listener.calls.clear();
    IAPTransaction withId;
    withId.productId = "com.test.coins";
    withId.transactionId = "T-1";
    IAPTransaction withRecord;
    withRecord.productId = "com.test.coins";
    withRecord.originalJson = R"({"orderId":"O-7"})";
    IAPTransaction bare;
    bare.productId = "com.test.coins";
    for (int i = 0; i < 2; ++i) {
        tools->OnSuccess(withId);
        tools->OnSuccess(withRecord);
        tools->OnSuccess(bare);  // carries neither: taken as it comes
    }
    // Two rounds of three deliveries: one grant for withId, one for withRecord and two for bare,
    // which makes four.
    EXPECT_EQ(Count("success Coins"), 4u);
    Restart();
    tools->OnSuccess(withId);
    tools->OnSuccess(withRecord);
    EXPECT_EQ(Count("success Coins"), 0u) << "the granted hashes came back from the disk";
    // The same product under a new transaction id is a new purchase, so the check must not rest on
    // the product alone.
    IAPTransaction other = withId;
    other.transactionId = "T-2";
    tools->OnSuccess(other);
    EXPECT_EQ(Count("success Coins"), 1u);
}

// --- The automatic restore ---

TEST_F(PurchaseManager, TheAutomaticRestoreRunsOnceAfterBothTriggersInEitherOrder) {
    // The two triggers are the end of the boot and the arrival of the product list. Whichever
    // comes first must only be remembered; the second one starts the restore.
    for (bool bootFirst : {true, false}) {
        TearDown();
        SetUp();
        StoreTools::SetString(IAPTools::kRestoreStatusKey, R"({"NoAds":1})");  // "Pass" is missing
        store.script.restoreIds = {"com.test.pass"};
        // Through the bridge the product list comes frames later, after the end of the boot;
        // the simulated wrapper lists at once, before it.
        store.script.useBridge = bootFirst;
        // The restore request goes by a different call through the bridge than through the
        // simulated wrapper. Adding both counts lets the same checks serve either route.
        auto restores = [&] { return store.CountOf("RestoreAll") + store.CountOf("GetRestoreProductList"); };
        Start();
        EXPECT_FALSE(tools->IsRestore());
        PostInitLoadOver();
        if (bootFirst) {
            EXPECT_EQ(restores(), 0u) << "the product list has not come yet";
            // Time for the list to come through the bridge; its arrival is the second trigger in
            // this order.
            Seconds(0.5);
            EXPECT_EQ(tools->InitStatus, IAPInitStatus::Success);
        }
        EXPECT_EQ(restores(), 1u) << bootFirst;
        Seconds(0.5);
        // One request must also give one grant. NoAds was recorded from the start, so only Pass is
        // reported, and the final record holds both.
        EXPECT_EQ(Count("restore Pass"), 1u) << bootFirst;
        PostInitLoadOver();  // a third trigger
        Seconds(0.5);
        EXPECT_EQ(restores(), 1u);
        EXPECT_EQ(Record(), R"({"NoAds":1,"Pass":1})");
    }
}

// The restore is left out when each lasting product is recorded, and on iPhone even with an empty
// record. A record that cannot be parsed, or whose value is text instead of a number, counts as
// nothing recorded, so the restore still runs once.
TEST_F(PurchaseManager, TheAutomaticRestoreIsSkippedWhenAllIsRecordedOrOnIPhone) {
    struct Case {
        const char* stored;
        engine::RuntimePlatform platform;
        size_t restores;
    };
    for (Case c : {Case{R"({"NoAds":1,"Pass":1})", engine::RuntimePlatform::LinuxPlayer, 0},
                   Case{"", engine::RuntimePlatform::IPhonePlayer, 0},
                   Case{"{not json", engine::RuntimePlatform::LinuxPlayer, 1},
                   Case{R"({"NoAds":"x"})", engine::RuntimePlatform::LinuxPlayer, 1},
                   Case{"", engine::RuntimePlatform::LinuxPlayer, 1}}) {
        TearDown();
        SetUp();
        // Set after SetUp and before Start, so that the whole start already runs under the
        // platform of the row.
        engine::Application::platform = c.platform;
        StoreTools::SetString(IAPTools::kRestoreStatusKey, c.stored);
        Start();
        PostInitLoadOver();
        EXPECT_EQ(store.CountOf("RestoreAll"), c.restores) << c.stored;
    }
}

// An empty record leads to one request, but the store has nothing to give back. That must stay
// silent: the listener hears only "init ok", with no failure for a restore the player never asked
// for.
TEST_F(PurchaseManager, AFreshStartRestoresNothingAndReportsNoFailure) {
    Start();
    PostInitLoadOver();
    EXPECT_EQ(store.CountOf("RestoreAll"), 1u);
    EXPECT_EQ(listener.calls, std::vector<std::string>{"init ok"});
    EXPECT_EQ(Record(), "");
}

TEST_F(PurchaseManager, RestoreListsSkipEmptyIdsConsumablesAndWaitForAListener) {
    Start();
    listener.calls.clear();
    engine::CapturingLogSink log;
    // Empty ids are dropped before anything is looked up, which is why the log counts 0 although
    // two were passed.
    tools->OnRestore(std::vector<std::string>{"", ""});
    EXPECT_TRUE(log.Contains("RestoreNullCheck  0 "));
    EXPECT_TRUE(listener.calls.empty());

    // Three ids with three fates: Coins is known but consumable, NoAds is granted, and com.unknown
    // has no product. One bad id must not stop the rest of the list.
    tools->OnRestore(std::vector<std::string>{"com.test.coins", "com.test.noads", "com.unknown"});
    EXPECT_EQ(listener.calls, std::vector<std::string>{"restore NoAds"}) << "a consumable is not restored";
    EXPECT_TRUE(log.Contains("## IAP Restore Skip Consumable Coins"));
    EXPECT_TRUE(log.Contains("## IAP Restore invaild "));

    // Recording a product that no listener could grant would lose it, since later restores would
    // treat it as done. It therefore stays out of the record until a listener is there.
    tools->RemoveListener(&listener);
    tools->OnRestore(std::vector<std::string>{"com.test.pass"});
    EXPECT_TRUE(log.Contains("## IAP  Restore Single Pass  No Listener Skip This"));
    EXPECT_EQ(Record(), R"({"NoAds":1})") << "skipped, not recorded";
    tools->AddListener(&listener);
    tools->OnRestore(std::vector<std::string>{"com.test.pass"});
    EXPECT_EQ(listener.calls.back(), "restore Pass") << "granted by the later restore";
    EXPECT_EQ(Record(), R"({"NoAds":1,"Pass":1})");
}

TEST_F(PurchaseManager, APurchaseReportOffThePhonesLogsItsErrorAndNothingElse) {
    Start();
    SdkHelper::Analysis = std::make_unique<AnalysisHelper>();
    engine::CapturingLogSink log;
    IAPTransaction t;
    t.productId = "com.test.coins";
    t.originalJson = R"({"orderId":"SECRET-ORDER","quantity":1})";
    t.signature = "SECRET-SIGNATURE";
    t.transactionId = "SECRET-TRANSACTION";
    tools->OnSuccess(t);
    EXPECT_TRUE(log.Contains("## OnIAPSuccess Error "));
    engine::Application::platform = engine::RuntimePlatform::Android;
    // A new id is needed here: with the first one, this delivery would be taken for a repeat and
    // no report would be made.
    t.transactionId = "SECRET-TRANSACTION-2";
    tools->OnSuccess(t);
    EXPECT_TRUE(log.Contains("##  IAP Quantity=1 ProductId=com.test.coins UnitPrice=0.99 TransactionId="));
    // Looks through the entries of both deliveries. The search is for a part of the text, so
    // "SECRET-TRANSACTION" also finds the second id with its "-2" ending.
    for (const auto& e : log.Entries())
        for (const char* secret : {"SECRET-ORDER", "SECRET-SIGNATURE", "SECRET-TRANSACTION"})
            EXPECT_EQ(e.message.find(secret), std::string::npos) << e.message;
    // The helper is held in a static pointer and must not stay for the tests that follow.
    SdkHelper::Analysis.reset();
}

}  // namespace
}  // namespace game::test
