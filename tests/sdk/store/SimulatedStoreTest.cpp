// The desktop's store: the confirm sheet, the timed answers and the store plugin's messages.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "sdk/native/JavaInterop.h"
#include "sdk/native/NativeMessageQueue.h"
#include "sdk/store/SimulatedStore.h"
#include "sdk/store/StorePlugin.h"

namespace sdk::test {

/// Stands in for the purchase manager's receiver: keeps every message it is sent.
class StoreReceiver : public engine::Component {
    GP_OBJECT(StoreReceiver, engine::Component)

public:
    // Each method stores its own name beside the text, so a test can tell which message arrived as
    // well as what it said.
    void ReceiveProductInfos(const std::string& text) { got.emplace_back("ReceiveProductInfos", text); }
    void ProductRequestFail(const std::string& text) { got.emplace_back("ProductRequestFail", text); }
    void ProductBuyComplete(const std::string& text) { got.emplace_back("ProductBuyComplete", text); }
    void _VX_OnProductBuyComplete(const std::string& text) { got.emplace_back("_VX_OnProductBuyComplete", text); }
    void ProductBuyFailed(const std::string& text) { got.emplace_back("ProductBuyFailed", text); }
    void ProductBuyCanceled(const std::string& text) { got.emplace_back("ProductBuyCanceled", text); }
    void _VX_OnBuyProductCanceled(const std::string& text) { got.emplace_back("_VX_OnBuyProductCanceled", text); }
    void _VX_OnProductInfoFail(const std::string& text) { got.emplace_back("_VX_OnProductInfoFail", text); }
    void ReceivePurchaseHistory(const std::string& text) { got.emplace_back("ReceivePurchaseHistory", text); }
    std::vector<std::pair<std::string, std::string>> got;
};

// Messages are matched against these strings, so a method added to the class needs its own line
// here before it can receive anything.
GP_REGISTER(StoreReceiver, "StoreTestReceiver", "Test.StoreTestReceiver") {
    t.Method("ReceiveProductInfos", &StoreReceiver::ReceiveProductInfos);
    t.Method("ProductRequestFail", &StoreReceiver::ProductRequestFail);
    t.Method("ProductBuyComplete", &StoreReceiver::ProductBuyComplete);
    t.Method("_VX_OnProductBuyComplete", &StoreReceiver::_VX_OnProductBuyComplete);
    t.Method("ProductBuyFailed", &StoreReceiver::ProductBuyFailed);
    t.Method("ProductBuyCanceled", &StoreReceiver::ProductBuyCanceled);
    t.Method("_VX_OnBuyProductCanceled", &StoreReceiver::_VX_OnBuyProductCanceled);
    t.Method("_VX_OnProductInfoFail", &StoreReceiver::_VX_OnProductInfoFail);
    t.Method("ReceivePurchaseHistory", &StoreReceiver::ReceivePurchaseHistory);
}

namespace {

// Writes the store's calls to its sheet into a list, for example "open com.a $0.99".
class RecordingSheet : public SimulatedStoreSheet {
public:
    // The list is borrowed while the store owns the sheet, so the list must live until the store
    // lets the sheet go.
    explicit RecordingSheet(std::vector<std::string>* log) : log_(log) {}
    void Open(const SimulatedStore::Request& r) override { log_->push_back("open " + r.productId + " " + r.price); }
    void Close() override { log_->push_back("close"); }

private:
    std::vector<std::string>* log_;
};

// The store is one shared instance, so a world resets it at both ends. Simulated time moves only
// when a test asks for frames.
struct World {
    World() {
        SimulatedStore::Get().Reset();
        NativeMessageQueue::Clear();
        // Set after Reset so that the prices hold whatever Reset does to the script. Prices go by
        // position: index 0 is 0.99, index 1 is 6.99, and a third product has none.
        SimulatedStore::Get().script.prices = {"0.99", "6.99"};
    }
    ~World() {
        // Takes the sheet away from the shared store, which would otherwise keep it, and its
        // pointer to a test's local list, into the next test.
        SimulatedStore::Get().SetSheet(nullptr);
        SimulatedStore::Get().Reset();
    }
    // A frame is a quarter of a second, which binary floating point holds exactly, so four frames
    // make one full second without rounding.
    void Frame() { rt.Step(0.25f, engine::Time::realtimeSinceStartup + 0.25); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    SimulatedStore& store = SimulatedStore::Get();
    engine::Runtime rt;
};

// The delay starts at the press, not at the purchase: four frames with the sheet open bring no
// answer. After the press, 0.75 s is still too early and 1.25 s is enough. A cancel skips that
// delay but still waits for the next frame, so a callback does not run inside the press.
TEST(SimulatedStore, AConfirmAnswersAfterTheDelayACancelAtTheNextTick) {
    std::vector<std::string> sheet;  // outlives the world, whose end closes the sheet
    World w;
    w.store.SetSheet(std::make_unique<RecordingSheet>(&sheet));
    std::vector<bool> answers;
    w.store.Purchase({"com.a", "$0.99"}, [&](bool ok) { answers.push_back(ok); });
    EXPECT_TRUE(w.store.IsSheetOpen());
    EXPECT_EQ(sheet, (std::vector<std::string>{"open com.a $0.99"}));
    w.Frames(4);
    EXPECT_TRUE(answers.empty()) << "the sheet waits for the player";
    ASSERT_TRUE(w.store.PressConfirm());
    EXPECT_FALSE(w.store.IsSheetOpen());
    w.Frames(3);  // 0.75 s of game time
    EXPECT_TRUE(answers.empty());
    w.Frames(2);
    EXPECT_EQ(answers, std::vector<bool>{true});

    w.store.Purchase({"com.b", ""}, [&](bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(w.store.PressCancel());
    EXPECT_EQ(answers.size(), 1u) << "never inside the press";
    w.Frame();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_FALSE(w.store.PressConfirm()) << "no sheet is open";
}

// Silent mode gives neither a sheet nor an answer, even after 20 frames, or 5 s. Auto-confirm
// skips the sheet but keeps the delay, so five frames are run before its answer is checked.
TEST(SimulatedStore, SilentAutoConfirmAndASecondPurchase) {
    World w;
    std::vector<bool> answers;
    w.store.script.silent = true;
    w.store.Purchase({"com.a", ""}, [&](bool ok) { answers.push_back(ok); });
    w.Frames(20);
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(w.store.IsSheetOpen());

    w.store.script.silent = false;
    w.store.script.autoConfirm = true;
    w.store.Purchase({"com.a", ""}, [&](bool ok) { answers.push_back(ok); });
    EXPECT_FALSE(w.store.IsSheetOpen());
    w.Frames(5);
    EXPECT_EQ(answers, std::vector<bool>{true});

    w.store.script.autoConfirm = false;
    w.store.Purchase({"com.a", ""}, [&](bool ok) { answers.push_back(ok); });
    // The sheet for com.a is still up, so this purchase is answered false on the next frame and
    // com.a stays on the sheet. The count of 4 below includes this one and the silent one.
    w.store.Purchase({"com.b", ""}, [&](bool ok) { answers.push_back(!ok ? false : true); });
    w.Frame();
    EXPECT_EQ(answers, (std::vector<bool>{true, false})) << "a purchase while the sheet is up is cancelled";
    EXPECT_EQ(w.store.sheetRequest()->productId, "com.a");
    EXPECT_EQ(w.store.CountOf("Purchase"), 4u);
}

// A price must be read in full with a dot as the decimal mark: "19,99" gives nothing rather than
// 19. A missing price formats as empty text, not as "$" or zero.
TEST(SimulatedStore, PricesAreReadTheSameInEveryLocale) {
    EXPECT_EQ(SimulatedStore::ParsePrice(std::string("19.99")), 19.99);
    EXPECT_FALSE(SimulatedStore::ParsePrice(std::string("19,99")));
    EXPECT_FALSE(SimulatedStore::ParsePrice(std::nullopt));
    World w;
    EXPECT_EQ(w.store.PriceAt(1), "6.99");
    EXPECT_FALSE(w.store.PriceAt(2)) << "past the table";
    EXPECT_EQ(SimulatedStore::FormatPrice(w.store.PriceAt(0)), "$0.99");
    EXPECT_EQ(SimulatedStore::FormatPrice(std::nullopt), "");
}

// Adds the plugin and its receiver on top of a freshly reset store. The base is built first, so
// the Init call below is the first one the store records.
struct PluginWorld : World {
    PluginWorld() {
        // The object's name must equal the one passed to Init, because the plugin addresses its
        // messages by that name.
        receiver = engine::GameObject::Create("IAPTools")->AddComponent<StoreReceiver>();
        Frame();
        plugin.Call("Init", "IAPTools", "none");
    }
    StoreReceiver* receiver = nullptr;
    // Created through the class registry by name, as game code would do it, so the object is null
    // if the plugin class is not registered.
    JavaObject plugin{std::string(StorePlugin::kClassName)};
};

// The answer travels through the message queue, so nothing has arrived right after the call.
// Prices follow the place in productIds: com.b is second and gets index 1, "$6.99", with the
// number 6.99 beside the text. Being named in the second list makes it "non_consumable".
TEST(StorePlugin, AnswersTheProductRequestInALaterFrameWithPricedRecords) {
    PluginWorld w;
    ASSERT_FALSE(w.plugin.IsNull());
    w.plugin.Call("RequestProduct", R"({"productIds": ["com.a", "com.b", "com.c"], "notConsumableProductIds": ["com.b"]})");
    EXPECT_TRUE(w.receiver->got.empty());
    w.Frame();
    ASSERT_EQ(w.receiver->got.size(), 1u);
    EXPECT_EQ(w.receiver->got[0].first, "ReceiveProductInfos");
    const auto list = nlohmann::json::parse(w.receiver->got[0].second);
    ASSERT_EQ(list["skuItems"].size(), 3u);
    EXPECT_EQ(list["skuItems"][1]["formatPrice"], "$6.99");
    EXPECT_EQ(list["skuItems"][1]["price"], 6.99);
    EXPECT_EQ(list["skuItems"][1]["skuType"], "non_consumable");
    EXPECT_EQ(list["skuItems"][2]["formatPrice"], "") << "no price past the table";
    // The second argument of Init shows up as "(key)" in the record, not as its text.
    EXPECT_EQ(w.store.calls.front(), (SimulatedStore::Call{"Init", "IAPTools (key)"}));
}

// The script holds the number of the ask from which support is reported: with 3, asks one and two
// say false, and three and four say true. Zero means it is not reported in any of the four asks. A
// new world per value starts the count again.
TEST(StorePlugin, SupportTurnsTrueAtTheScriptedAsk) {
    for (int at : {0, 1, 3}) {
        PluginWorld w;
        w.store.script.supportAtAsk = at;
        std::vector<bool> answers;
        for (int i = 0; i < 4; ++i) answers.push_back(w.plugin.CallBool("IsIAPSupported"));
        const std::vector<bool> expected = at == 0   ? std::vector<bool>{false, false, false, false}
                                           : at == 1 ? std::vector<bool>{true, true, true, true}
                                                     : std::vector<bool>{false, false, true, true};
        EXPECT_EQ(answers, expected) << "support at ask " << at;
        EXPECT_EQ(w.store.CountOf("IsIAPSupported"), 4u);
    }
}

// The scripted word picks the message that follows a confirmed sheet. "malformed" uses the same
// method as "complete" but carries text that does not parse, so a receiver cannot rely on the
// method name alone.
TEST(StorePlugin, APurchaseAnswersAsScriptedAfterTheSheet) {
    struct Case {
        const char* answer;
        const char* method;  ///< null: no answer
    };
    for (Case c : {Case{"complete", "ProductBuyComplete"}, Case{"vx_complete", "_VX_OnProductBuyComplete"},
                   Case{"fail", "ProductBuyFailed"}, Case{"cancel", "ProductBuyCanceled"},
                   Case{"vx_cancel", "_VX_OnBuyProductCanceled"}, Case{"malformed", "ProductBuyComplete"},
                   Case{"silent", nullptr}}) {
        PluginWorld w;
        w.store.script.purchaseAnswers["com.a"] = c.answer;
        w.plugin.Call("BuyProduct", R"({"productId": "com.a"})");
        ASSERT_TRUE(w.store.PressConfirm()) << c.answer;
        // Six frames are 1.5 s, enough for the confirm delay and for the queued message to be
        // delivered.
        w.Frames(6);
        if (!c.method) {
            EXPECT_TRUE(w.receiver->got.empty()) << c.answer;
            continue;
        }
        ASSERT_EQ(w.receiver->got.size(), 1u) << c.answer;
        EXPECT_EQ(w.receiver->got[0].first, c.method);
        // Parsing without exceptions gives a discarded value for bad text, which can then be
        // compared with what the case expects.
        const auto doc = nlohmann::json::parse(w.receiver->got[0].second, nullptr, false);
        // The broken answer and both cancels, found by the "cancel" in their names, carry text
        // that is not JSON. The two completions and the failure must parse.
        EXPECT_EQ(doc.is_discarded(), std::string(c.answer) == "malformed" || std::string(c.answer).find("cancel") != std::string::npos)
            << c.answer;
    }
}

// The cancel is pressed first but arrives second: its answer waits for the next tick, while the
// history is already queued when it is asked for. The ids are joined by "+", and an empty id keeps
// its place, which gives "com.a++com.b". Completing the unfinished list is recorded but sends no
// message, so two messages are all there is.
TEST(StorePlugin, ACancelledSheetAndTheHistory) {
    PluginWorld w;
    w.plugin.Call("BuyProduct", R"({"productId": "com.a"})");
    ASSERT_TRUE(w.store.PressCancel());
    w.store.script.restoreIds = {"com.a", "", "com.b"};
    w.plugin.Call("GetRestoreProductList");
    w.plugin.Call("CompleteUnfinishedProductList");
    w.Frames(2);
    ASSERT_EQ(w.receiver->got.size(), 2u);
    EXPECT_EQ(w.receiver->got[0], (std::pair<std::string, std::string>{"ReceivePurchaseHistory", "com.a++com.b"}));
    EXPECT_EQ(w.receiver->got[1], (std::pair<std::string, std::string>{"ProductBuyCanceled", "com.a"}));
    EXPECT_EQ(w.store.CountOf("CompleteUnfinishedProductList"), 1u);
}

}  // namespace
}  // namespace sdk::test
