// A purchase as a player makes it: the remove-ads window opened as the lobby's button will,
// its buy button and the store sheet's confirm tapped through the UI event path, the wait
// screen's success, then a restart that finds the purchase kept and the banner gone; once
// through the simulated wrapper and once through the native bridge the settings pick.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/AutoplayBot.h"
#include "app/TapButton.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GameDefine.h"
#include "game/data/GlobalSetting.h"
#include "game/data/LevelSetting.h"
#include "game/data/SettingNode_PlayerSetting.h"
#include "game/foundation/StoreTools.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/UIManager.h"
#include "game/meta/UIIAPLoading.h"
#include "game/meta/UIRemoveAds.h"
#include "game/services/IAPAndroidWrap.h"
#include "game/services/IAPTools.h"
#include "game/services/PellAdHelper.h"
#include "game/services/SimulatedStoreView.h"
#include "sdk/ads/SimulatedAdNetwork.h"
#include "sdk/store/SimulatedStore.h"
#include "tests/e2e/GameBoot.h"
#include "tests/e2e/Shot.h"

namespace gridpark::e2e {
namespace {

// Drives purchases from the window to the store sheet and on to the wait screen, and checks the
// coins, the saved flag, the banner and the pixels. The fixture gives each test its own data and
// content folders and runs it twice, the parameter choosing the plain simulated wrapper or the
// bridge. The helpers look up the live window, sheet and ad network at each call, because these
// come and go while frames run. A boot counts as ready when the store has initialised too, so a
// purchase must not be started before Booted returns true.
template <class T>
T* OpenWindow() {
    for (const auto& w : game::UIManager::instance->uiList)
        if (auto* t = dynamic_cast<T*>(w.get())) return t;
    return nullptr;
}

/// A rect transform's box on the screen: x0, y0, x1, y1.
std::array<int, 4> Box(const engine::Component* c) {
    engine::Vector3 corners[4];
    // The transform has to be a RectTransform, as the cast result is used at once. Corners are cut
    // to whole pixels to suit the pixel counts.
    dynamic_cast<const engine::RectTransform*>(c->transform())->GetWorldCorners(corners);
    return {static_cast<int>(corners[0].x), static_cast<int>(corners[0].y), static_cast<int>(corners[2].x),
            static_cast<int>(corners[2].y)};
}

/// Pixels of a button's box in its colour (green #22A052 for a buy, confirm).
int GreenIn(const Shot& s, const engine::Component* c) {
    const auto b = Box(c);
    return s.Count(b[0], b[1], b[2], b[3], 0x22, 0xA0, 0x52, 40);
}

struct PurchaseTest : ::testing::TestWithParam<bool> {
    fs::path data = TempFolder("data");
    fs::path content = CopyShippedContent();
    // Null when the variable is not set, and ShotFile then returns an empty path.
    const char* keep = std::getenv("GRIDPARK_E2E_SHOTS");  // a folder to keep the screenshots in

    /// With `render`, through the window-less OpenGL context (slow under the sanitizers):
    /// only the run that looks at the screens draws them.
    AppOptions Options(bool render) {
        AppOptions options;
        options.dataDir = data.string();
        options.contentDir = content.string();
        // Setting a screenshot path is what asks for the offscreen drawing, so runs without it
        // must not look at pixels.
        if (render) options.screenshot = (data / "last.png").string();
        options.width = 540;
        options.height = 960;
        // A value such as "720x1280" replaces both sizes. Text that does not match leaves the
        // defaults of 540 by 960 in place.
        if (const char* size = std::getenv("GRIDPARK_E2E_SIZE")) std::sscanf(size, "%dx%d", &options.width, &options.height);
        return options;
    }
    fs::path ShotFile(const std::string& name) const {
        // Both parameter runs may write to the same folder, so the prefix keeps one from
        // overwriting the other's pictures.
        return keep ? fs::path(keep) / ((GetParam() ? "bridge_" : "") + name) : fs::path();
    }
    void SetUp() override {
        // The settings are edited before a test body boots the game, since the choice of wrapper
        // is made from them at start.
        if (GetParam()) ReplaceInFile(content / "Settings" / "SimulatedStore.json", "\"useBridge\": false", "\"useBridge\": true");
    }
    void TearDown() override {
        fs::remove_all(data);
        fs::remove_all(content);
    }
    static bool Booted(GameBoot& game) {
        if (!game.Start()) return false;
        return game.RunUntil(
            [] {
                return GameBoot::Controller() && !GameBoot::Controller()->LevelLock && game::IAPTools::I &&
                       game::IAPTools::I->InitStatus == game::IAPInitStatus::Success;
            },
            60 * 20);
    }
    /// A player past the banner level, as the level flow shows the banner at a level's entry.
    static void ReachTheBannerLevel(GameBoot& game) {
        // The player's last level is set first, and then the banner is asked for. The wait's
        // result is not returned, so the caller asserts that the banner is visible.
        game::LevelSetting::GetInstance()->SetLevelLastId(game::LevelType::Normal, game::PellAdHelper::BannerLevel, true);
        game::PellAdHelper::ShowBanner();
        game.RunUntil([] { return Ads() && Ads()->bannerVisible(); }, 60 * 2);  // the banner's load
    }
    static sdk::SimulatedAdNetwork* Ads() { return dynamic_cast<sdk::SimulatedAdNetwork*>(&sdk::AdMediation::Current()); }
    static game::SimulatedStoreView* Sheet() {
        return dynamic_cast<game::SimulatedStoreView*>(sdk::SimulatedStore::Get().sheet());
    }
    // With no wait screen a readable marker is returned instead of an empty text. It matches none
    // of the expected messages and shows up plainly in a failure.
    static std::string Message() {
        game::UIIAPLoading* w = OpenWindow<game::UIIAPLoading>();
        return w && w->content ? w->content->text() : std::string("<no wait screen>");
    }
};

TEST_P(PurchaseTest, RemoveAdsBoughtThroughTheSheetIsKeptAndTheBannerGoes) {
    const bool bridge = GetParam();
    // Declared outside the blocks because the second boot compares its coins with the amount held
    // before the purchase.
    int money = 0;
    {
        GameBoot game(Options(!bridge));
        ASSERT_TRUE(Booted(game));
        // The type of the wrapper proves that the edited setting took effect; without this both
        // runs could pass through the same store.
        EXPECT_EQ(dynamic_cast<game::IAPAndroidWrap*>(game::IAPTools::I->iAPWrap.get()) != nullptr, bridge);
        ReachTheBannerLevel(game);
        ASSERT_TRUE(Ads() && Ads()->bannerVisible()) << "the banner shows before the purchase";

        // The lobby's button opens the window.
        game::UIManager::instance->OpenUI<game::UIRemoveAds>();
        // An open window may still refuse touches, so the wait also covers the time during which
        // UI touch is disabled.
        ASSERT_TRUE(game.RunUntil([] { return OpenWindow<game::UIRemoveAds>() && !game::UIManager::instance->DisableUITouch(); }, 120));
        game.Frame();
        engine::GameObject* buy = FindInOpenWindows("Panel/Btn_Buy");
        ASSERT_TRUE(buy);
        if (!bridge) {
            const Shot window = Shot::Take(ShotFile("remove_ads.png"));
            EXPECT_GT(GreenIn(window, buy->GetComponent<engine::Button>()), 1000) << "the green buy button is drawn";
        }
        EXPECT_EQ(engine::ObjectTree::Resolve(buy, "Text")->GetComponent<engine::Text>()->text(), "$6.99");
        // The button's place is noted while its window is open. Later the same area is searched
        // for green to show that the window is gone.
        const auto buyBox = Box(buy->GetComponent<engine::Button>());

        ASSERT_TRUE(game.TapButton("Panel/Btn_Buy"));
        ASSERT_TRUE(game.RunUntil([] { return OpenWindow<game::UIIAPLoading>() != nullptr; }, 60));
        EXPECT_EQ(Message(), "Please wait");
        // The sheet rises over the wait screen.
        ASSERT_TRUE(game.RunUntil([] { return Sheet() && Sheet()->isOpen(); }, 120));
        // The sheet reports itself open while it is still rising, so it gets 30 frames to settle
        // before it is drawn and tapped.
        game.RunUntil([] { return false; }, 30);
        if (!bridge) {
            const Shot sheet = Shot::Take(ShotFile("store_sheet.png"));
            EXPECT_GT(GreenIn(sheet, Sheet()->confirmButton()), 1000) << "the confirm button is drawn";
        }
        EXPECT_EQ(Sheet()->price()->text(), "$6.99");
        EXPECT_EQ(Sheet()->product()->text(), "com.gridpark.remove_ads");

        // Read just before the confirm, so the difference afterwards is what this purchase
        // granted.
        money = game::GameDefine::money;
        const TapResult confirm = TapObject(Sheet()->confirmButton()->gameObject(), "Btn_Confirm");
        ASSERT_TRUE(confirm) << confirm.error;
        ASSERT_TRUE(game.RunUntil([] { return Message() == "Purchase Success"; }, 60 * 3)) << Message();
        game.RunUntil([] { return false; }, 30);  // the items pop in
        game::UIIAPLoading* wait = OpenWindow<game::UIIAPLoading>();
        ASSERT_TRUE(wait);
        // Pairs of item and count. The 500 of item 6 is the same amount that the coins are found
        // to have risen by below.
        EXPECT_EQ(wait->shownItems(), (std::vector<std::pair<int, int>>{{0, 1}, {6, 500}}));
        if (!bridge) {
            const Shot success = Shot::Take(ShotFile("wait_screen.png"));
            const auto panel =
                Box(engine::ObjectTree::Resolve(wait->gameObject(), "Panel")->GetComponent<engine::RectTransform>());
            EXPECT_GT(success.Count(panel[0], panel[1], panel[2], panel[3], 0xEE, 0xF2, 0xF7, 8), 1000) << "the light panel";
            for (const auto& item : wait->items) {
                // Slots without an item are inactive and have nothing to draw.
                if (!item || !item->gameObject()->activeSelf()) continue;
                const auto b = Box(item.get());
                // The dark icon colour and the gold count colour are added together, so a slot
                // passes with either of them or with a mix of both.
                EXPECT_GT(success.Count(b[0], b[1], b[2], b[3], 0x2B, 0x2F, 0x48, 30) +
                              success.Count(b[0], b[1], b[2], b[3], 0xFF, 0xC8, 0x3D, 40),
                          20)
                    << "an item slot draws its icon or its count";
            }
            // A few stray pixels of similar green are tolerated; the drawn button gave more than
            // 1000.
            EXPECT_LT(success.Count(buyBox[0], buyBox[1], buyBox[2], buyBox[3], 0x22, 0xA0, 0x52, 40), 50)
                << "the success closed the remove-ads window under the wait screen";
        }

        // Nobody taps here: the wait screen has to close by itself within 240 frames.
        ASSERT_TRUE(game.RunUntil([] { return OpenWindow<game::UIIAPLoading>() == nullptr; }, 60 * 4));
        EXPECT_EQ(OpenWindow<game::UIRemoveAds>(), nullptr) << "the success closed the window";
        EXPECT_EQ(game::GameDefine::money, money + 500);
        EXPECT_TRUE(game::GlobalSetting::PlayerSetting->isRemoveAds);
        EXPECT_FALSE(Ads()->bannerVisible()) << "the banner went with the purchase";
        game.Stop();  // killed: the purchase was written when it was granted
    }
    {
        GameBoot game(Options(false));
        ASSERT_TRUE(Booted(game));
        EXPECT_TRUE(game::GlobalSetting::PlayerSetting->isRemoveAds);
        EXPECT_EQ(game::StoreTools::GetString("ReStoreStatus"), R"({"Remove_Ads":1})");
        EXPECT_EQ(game::GameDefine::money, money + 500);
        // The save file is read as well as the node, which shows that the flag is on disk and not
        // just in memory.
        std::ifstream in(data / "GlobalSetting.es");
        const nlohmann::json save = nlohmann::json::parse(in, nullptr, false);
        EXPECT_EQ(save["SettingNode_PlayerSetting_isRemoveAds"]["b"], true);
        // The same steps as ReachTheBannerLevel, but with a fixed run of 60 frames, because here
        // the banner is expected to stay away and there is nothing to wait for.
        game::LevelSetting::GetInstance()->SetLevelLastId(game::LevelType::Normal, game::PellAdHelper::BannerLevel, true);
        game::PellAdHelper::ShowBanner();
        game.RunUntil([] { return false; }, 60);
        EXPECT_FALSE(Ads()->bannerVisible()) << "no banner after the restart";

        // Bought again: the store says it is owned and nothing is granted.
        game::IAPTools::I->BuyItem("Remove_Ads");
        ASSERT_TRUE(game.RunUntil([] { return Sheet() && Sheet()->isOpen(); }, 120));
        game.RunUntil([] { return false; }, 30);  // the sheet rises
        ASSERT_TRUE(TapObject(Sheet()->confirmButton()->gameObject(), "Btn_Confirm"));
        ASSERT_TRUE(game.RunUntil([] { return Message() == "Restore Success"; }, 60 * 3)) << Message();
        game.RunUntil([] { return OpenWindow<game::UIIAPLoading>() == nullptr; }, 60 * 2);
        EXPECT_EQ(game::GameDefine::money, money + 500);
    }
}

TEST_P(PurchaseTest, ACancelledSheetSaysSoForHalfASecond) {
    GameBoot game(Options(false));
    ASSERT_TRUE(Booted(game));
    const int money = game::GameDefine::money;
    game::IAPTools::I->BuyItem("Coins_Small");
    ASSERT_TRUE(game.RunUntil([] { return Sheet() && Sheet()->isOpen(); }, 120));
    game.RunUntil([] { return false; }, 30);  // the sheet rises
    const TapResult cancel = TapObject(Sheet()->cancelButton()->gameObject(), "Btn_Cancel");
    ASSERT_TRUE(cancel) << cancel.error;
    ASSERT_TRUE(game.RunUntil([] { return Message() == "Purchase Cancel"; }, 60)) << Message();
    // The message closes without a tap, and the budget of 60 frames holds it to a short stay.
    ASSERT_TRUE(game.RunUntil([] { return OpenWindow<game::UIIAPLoading>() == nullptr; }, 60));
    EXPECT_EQ(game::GameDefine::money, money);
}

TEST_P(PurchaseTest, TheBotBuysNothingAndCancelsASheetThatOpens) {
    GameBoot game(Options(false));
    ASSERT_TRUE(Booted(game));
    const int money = game::GameDefine::money;
    std::FILE* sink = std::fopen("/dev/null", "w");
    AutoplayBot::Create(1, sink);
    // The test itself never touches the sheet. The bot has to find it and cancel it while the
    // frames run, and the store's own counters then tell which button was used.
    game::IAPTools::I->BuyItem("Coins_Large");
    ASSERT_TRUE(game.RunUntil([] { return Message() == "Purchase Cancel"; }, 60 * 3)) << Message();
    EXPECT_GE(sdk::SimulatedStore::Get().CountOf("Cancel"), 1u) << "through the sheet's cancel button";
    EXPECT_EQ(sdk::SimulatedStore::Get().CountOf("Confirm"), 0u);
    EXPECT_EQ(game::GameDefine::money, money);
    // The game stops before the sink is closed, as the bot was given that stream to write to.
    game.Stop();
    std::fclose(sink);
}

// False and true become the readable suffixes "Simulated" and "Bridge" in the test names, so a
// failure tells which store it came from.
INSTANTIATE_TEST_SUITE_P(Stores, PurchaseTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Bridge" : "Simulated"; });

}  // namespace
}  // namespace gridpark::e2e
