// The native store bridge against the desktop's store plugin: the start sequence, the
// JSON the plugin gets, the answers it sends back and the iPhone's numbered messages.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PurchaseFixture.h"
#include "engine/core/Log.h"
#include "game/framework/IUIManagerCmd.h"
#include "game/framework/UIManager.h"
#include "game/framework/UIRoot.h"
#include "game/services/IAPAndroidWrap.h"
#include "game/services/IAPReceiveMessage.h"

namespace game {

/// Stands in for the wait screen: keeps the commands it gets.
class BridgeTestWaitScreen : public UIRoot, public IUIManagerCmd {
    GP_OBJECT(BridgeTestWaitScreen, UIRoot)

public:
    // Keeps the command's name alone, which is what the restore test compares.
    void OnUICmd(NotifyEvent& e) override { got.push_back(e.Cmd); }
    std::vector<std::string> got;
};
GP_REGISTER(BridgeTestWaitScreen, "BridgeTestWaitScreen", "Test.BridgeTestWaitScreen") {}

namespace test {
namespace {

struct StoreBridge : PurchaseFixture {
    void SetUp() override {
        // The base sets up the store first. The bridge flag has to be in place before Start is
        // called.
        PurchaseFixture::SetUp();
        store.script.useBridge = true;
    }
    /// Starts and lets the plugin's product list arrive.
    void StartListed() {
        Start();
        Seconds(0.3);
        ASSERT_EQ(tools->InitStatus, IAPInitStatus::Success);
        // The start itself reports to the listener. Clearing here lets each test compare the full
        // list of calls with what it caused itself.
        listener.calls.clear();
    }
    /// The plugin's call of that name, as JSON.
    nlohmann::json Sent(const std::string& name) const {
        // Gives the first call of that name. If there is none the result is a null JSON value, so
        // a comparison with expected content fails.
        for (const auto& c : store.calls)
            if (c.name == name) return nlohmann::json::parse(c.arg);
        return {};
    }
    BridgeTestWaitScreen* OpenWaitScreen() {
        // The manager is made by hand and the screen is entered under "UIIAPLoading", the name by
        // which the purchase code's command finds it.
        UIManager::instance = engine::GameObject::Create("UI")->AddComponent<UIManager>();
        auto* screen = engine::GameObject::Create("Wait")->AddComponent<BridgeTestWaitScreen>();
        UIManager::instance->UICmds["UIIAPLoading"] = screen;
        return screen;
    }
    void TearDown() override {
        // The static pointer is cleared before the base tears down, so it does not outlive the
        // manager's object.
        UIManager::instance = nullptr;
        PurchaseFixture::TearDown();
    }
    // Looked up on each call, because tests that run TearDown and SetUp in a loop must not hold on
    // to an earlier receiver.
    IAPReceiveMessage& receiver() { return *tools->messge; }
};

TEST_F(StoreBridge, StartsThePluginAsksForSupportThenRequestsTheProducts) {
    struct Case {
        // The ask at which the plugin first reports support, with 0 for not at all. The second
        // field is how many asks are then expected.
        int supportAt;
        size_t asks;
    };
    for (Case c : {Case{0, 30}, Case{3, 3}, Case{1, 1}}) {
        // gtest has already run SetUp once, so each case first takes that state down and builds a
        // fresh one. The last case is torn down by gtest.
        TearDown();
        SetUp();
        store.script.supportAtAsk = c.supportAt;
        store.script.publicKey = "none";
        Start();
        EXPECT_EQ(store.calls.front(), (sdk::SimulatedStore::Call{"Init", "IAPTools (key)"}));
        // Waits one interval for each expected ask and a second more: with supportAt 3 that is 3 ×
        // kSupportWaitSeconds + 1.
        Seconds(c.asks * IAPAndroidWrap::kSupportWaitSeconds + 1);
        EXPECT_EQ(store.CountOf("IsIAPSupported"), c.asks) << "support at " << c.supportAt;
        // The products are requested once even in the first case, where all 30 asks are refused:
        // asking has a limit and the start then goes on.
        EXPECT_EQ(store.CountOf("RequestProduct"), 1u) << "support at " << c.supportAt;
        EXPECT_EQ(tools->InitStatus, IAPInitStatus::Success);
        // Five further seconds would show a polling loop that had not stopped.
        Seconds(5);
        EXPECT_EQ(store.CountOf("IsIAPSupported"), c.asks) << "no more asks";
    }
}

TEST_F(StoreBridge, TheRequestListsEveryProductAndTheLastingOnesAgainPrettyPrinted) {
    StartListed();
    const auto request = Sent("RequestProduct");
    // Coins is in this list but not in the next one, which holds the lasting products, so it is
    // the consumable of the three.
    EXPECT_EQ(request["productIds"], (nlohmann::json{"com.test.coins", "com.test.noads", "com.test.pass"}));
    EXPECT_EQ(request["notConsumableProductIds"], (nlohmann::json{"com.test.noads", "com.test.pass"}));
    for (const auto& c : store.calls) {
        if (c.name == "RequestProduct") {
            EXPECT_NE(c.arg.find('\n'), std::string::npos) << "pretty-printed";
        }
    }
    EXPECT_EQ(tools->GetIAPPrice("NoAds"), "$4.99");

    // Each purchase is cancelled before the next is begun, so the two do not overlap.
    tools->CallWrapBuy(tools->GetInfo("Coins"));
    store.PressCancel();
    tools->CallWrapBuy(tools->GetInfo("NoAds"));
    store.PressCancel();
    std::vector<std::string> buys;
    for (const auto& c : store.calls)
        if (c.name == "BuyProduct") buys.push_back(c.arg);
    ASSERT_EQ(buys.size(), 2u);
    // The plugin gets the store's id, com.test.coins, and not the name Coins by which the game
    // looks the product up.
    EXPECT_EQ(nlohmann::json::parse(buys[0]), (nlohmann::json{{"productId", "com.test.coins"}}));
    EXPECT_EQ(nlohmann::json::parse(buys[1]), (nlohmann::json{{"productId", "com.test.noads"}}));
    // The cancel answers are checked after some time has run, and the listener gets the game's
    // names back, not the store's ids.
    Seconds(0.3);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"cancel Coins", "cancel NoAds"}));
}

TEST_F(StoreBridge, DoublesGoToThePluginWithFiveDigits) {
    // The digits are significant ones, not decimals: 3.14159265 becomes 3.1416, while 0.99 stays
    // as it is without added zeros.
    EXPECT_EQ(IAPSendMessage::ToPluginJson(nlohmann::json{{"p", 3.14159265}}), "{\n  \"p\": 3.1416\n}");
    EXPECT_EQ(IAPSendMessage::ToPluginJson(nlohmann::json{{"p", 0.99}}), "{\n  \"p\": 0.99\n}");
}

TEST_F(StoreBridge, EachPurchaseAnswerReachesTheListeners) {
    struct Case {
        const char* answer;
        std::string call;  ///< the listener's call; empty: none
    };
    // The plain and the vx_ answers must end in the same listener call. A malformed one names no
    // product, which leaves two spaces after "fail" before the parse error.
    for (const Case& c : {Case{"complete", "success NoAds"}, Case{"vx_complete", "success NoAds"},
                          Case{"fail", "fail NoAds Debug"}, Case{"cancel", "cancel NoAds"},
                          Case{"vx_cancel", "cancel NoAds"},
                          Case{"malformed", std::string("fail  ") + IAPReceiveMessage::kParseError},
                          Case{"silent", ""}}) {
        TearDown();
        SetUp();
        // Set on the store that SetUp has just made and before the purchase, so the answer applies
        // to this case.
        store.script.purchaseAnswer = c.answer;
        StartListed();
        tools->CallWrapBuy(tools->GetInfo("NoAds"));
        ASSERT_TRUE(store.PressConfirm());
        // Long enough for the answers that do come, so that an empty list in the silent case means
        // no answer and not one still on its way.
        Seconds(1.5);
        EXPECT_EQ(listener.calls, c.call.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.call})
            << c.answer;
    }
}

TEST_F(StoreBridge, TheProductListsFailuresAndAnEmptyAnswer) {
    struct Case {
        const char* answer;
        IAPInitStatus status;
    };
    // A reported failure ends in Fail. An empty, unreadable or absent list leaves the status at
    // Waiting, so the two outcomes stay apart.
    for (Case c : {Case{"fail", IAPInitStatus::Fail}, Case{"vx_fail", IAPInitStatus::Fail},
                   Case{"empty", IAPInitStatus::Waiting}, Case{"malformed", IAPInitStatus::Waiting},
                   Case{"silent", IAPInitStatus::Waiting}}) {
        TearDown();
        SetUp();
        store.script.productListAnswer = c.answer;
        // Created before Start so that the warning is caught, and inside the loop so that each
        // case sees its own log.
        engine::CapturingLogSink log;
        Start();
        Seconds(0.5);
        EXPECT_EQ(tools->InitStatus, c.status) << c.answer;
        if (std::string(c.answer) == "malformed") {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "## IAP ReceiveProductInfos: the payload is not valid JSON"));
            EXPECT_FALSE(log.Contains("skuItems")) << "the payload itself is not logged";
        }
    }
}

TEST_F(StoreBridge, ThePurchaseHistorySplitsAtEveryPlus) {
    struct Case {
        const char* history;
        std::vector<std::string> calls;
        // Whether the wait screen is expected to get the restore command.
        bool command;
    };
    // Two pluses in a row leave an empty piece between them, which must not become a restore of
    // its own. An empty history gives neither a restore nor a command.
    for (const Case& c : {Case{"com.test.noads+com.test.pass", {"restore NoAds", "restore Pass"}, true},
                          Case{"com.test.noads++com.test.pass", {"restore NoAds", "restore Pass"}, true},
                          Case{"", {}, false}}) {
        TearDown();
        SetUp();
        StartListed();
        BridgeTestWaitScreen* screen = OpenWaitScreen();
        // Calls the receiver directly, with the same text form that the plugin would send.
        receiver().ReceivePurchaseHistory(c.history);
        EXPECT_EQ(listener.calls, c.calls) << c.history;
        EXPECT_EQ(screen->got, c.command ? std::vector<std::string>{"UICmd_IAP_Resetore"} : std::vector<std::string>{})
            << c.history;
    }
}

TEST_F(StoreBridge, TheIPhoneFormIsParsedAndRouted) {
    struct Case {
        std::string message;
        std::vector<std::string> calls;
    };
    // The name is empty here as well, hence the two spaces before the parse error.
    const std::string bad = std::string("fail  ") + IAPReceiveMessage::kParseError;
    // Text that is not JSON, or a code that is not handled, is dropped without a call. A known
    // purchase code with data of the wrong shape, such as a number for p_id under 12 or a string
    // under 14, is reported as a failed purchase. Codes 10 and 11 carry no product, so their calls
    // have an empty name.
    const Case cases[] = {
        {"", {}},
        {"not json", {}},
        {R"({"msg_code": 0, "msg_data": {}})", {}},
        {R"({"msg_code": 18, "msg_data": {}})", {}},
        {R"({"msg_code": "x", "msg_data": {}})", {}},
        {R"({"msg_code": 5, "msg_data": [{"p_id": "com.test.coins", "p_title": "Coins", "p_localized_desc": "",
            "p_price": "1.09", "p_localized_price": "1,09 €", "p_currencyCode": "EUR"}]})",
         {"init ok"}},
        {R"({"msg_code": 10, "msg_data": {"m_desc": "user cancelled"}})", {"cancel "}},
        {R"({"msg_code": 11, "msg_data": {"err_desc": "declined"}})", {"fail  declined"}},
        {R"({"msg_code": 12, "msg_data": {"p_id": "com.test.coins", "t_receipt": "R", "s_receipt": {"a": 1},
            "t_id": "T-9"}})",
         {"success Coins"}},
        {R"({"msg_code": 12, "msg_data": {"p_id": 5}})", {bad}},
        {R"({"msg_code": 14, "msg_data": "nope"})", {bad}},
        {R"({"msg_code": 14, "msg_data": [{"p_id": "com.test.noads"}, {"p_id": "com.test.pass"}]})",
         {"restore NoAds", "restore Pass"}},
        {R"({"msg_code": 8, "msg_data": {}})", {}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        // The products are listed first, because a success or restore call turns an id such as
        // com.test.coins back into the name Coins.
        StartListed();
        receiver().UMessageCallback(c.message);
        EXPECT_EQ(listener.calls, c.calls) << c.message;
    }
}

// The products of code 5 are the new list, prices read in any locale.
TEST_F(StoreBridge, AnIPhoneProductListKeepsItsPrices) {
    StartListed();
    receiver().UMessageCallback(R"({"msg_code": 5, "msg_data": [{"p_id": "com.test.coins", "p_price": "1.09",
        "p_localized_price": "1,09 €"}]})");
    EXPECT_EQ(tools->GetIAPPrice("Coins"), "1,09 €");
    // The number comes from p_price, written with a point, while the text shown keeps the comma of
    // the localized price.
    EXPECT_DOUBLE_EQ(tools->GetSkuItem("com.test.coins").price, 1.09);
    // NoAds had a price from the plugin's first list. It is missing from the new one, so the old
    // price must not linger and the placeholder is shown.
    EXPECT_EQ(tools->GetIAPPrice("NoAds"), "---");
}

TEST_F(StoreBridge, NoReceiptSignatureOrTransactionIdReachesTheLog) {
    StartListed();
    // Created after the start, so the entries checked below come from the receiver's calls.
    engine::CapturingLogSink log;
    // The order data is JSON inside a JSON string, hence the escaped quotes. It must stay out of
    // the log in this nested form too.
    receiver().ProductBuyComplete(R"({"productId": "com.test.coins", "originalJson": "{\"orderId\":\"SECRET-ORDER-1\"}",
        "signature": "SECRET-SIGNATURE-1"})");
    receiver()._VX_OnProductBuyComplete(R"({"productId": "com.test.coins", "originalJson": "SECRET-ORDER-2",
        "signature": "SECRET-SIGNATURE-2", "transactionId": "SECRET-TRANSACTION-2"})");
    receiver().UMessageCallback(R"({"msg_code": 12, "msg_data": {"p_id": "com.test.coins", "t_receipt": "SECRET-ORDER-3",
        "s_receipt": "SECRET-SIGNATURE-3", "t_id": "SECRET-TRANSACTION-3"}})");
    // Cut off on purpose, to check that the parse error does not quote its input. It is no
    // success, so the count below is 3 and not 4.
    receiver().ProductBuyComplete(R"({"productId": "com.test.coins", "originalJson": "SECRET-ORDER-4", )");
    EXPECT_EQ(Count("success Coins"), 3u);
    // With no entries the loop below would pass without having checked anything.
    ASSERT_FALSE(log.Entries().empty());
    // Every private value above contains the word SECRET, so one search covers receipts,
    // signatures and transaction ids.
    for (const auto& e : log.Entries())
        EXPECT_EQ(e.message.find("SECRET"), std::string::npos) << e.message;
}

TEST(ReceiptRequest, IsBuiltAsAJsonPostAndNeverSent) {
    // The function returns the finished request as a value, so its parts can be checked here
    // without any network.
    const auto r = IAPReceiveMessage::SendReceiptData("https://verify.example/receipt", "abc");
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.url, "https://verify.example/receipt");
    EXPECT_EQ(r.headers.at("Content-Type"), "application/json");
    EXPECT_EQ(nlohmann::json::parse(r.body), (nlohmann::json{{"receipt-data", "abc"}}));
    EXPECT_TRUE(r.bufferedDownload);
}

}  // namespace
}  // namespace test
}  // namespace game
