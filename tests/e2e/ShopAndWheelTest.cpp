// The shop and the lucky wheel in the whole game: opened as the lobby's buttons open them,
// played by taps through the event system, and looked at offscreen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>
#include <vector>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTree.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/GameDefine.h"
#include "game/data/GameHelper.h"
#include "game/data/GlobalSetting.h"
#include "game/data/SettingNode_LuckyWheel.h"
#include "game/data/SettingNode_PlayerSetting.h"
#include "game/framework/UIManager.h"
#include "game/meta/UILuckyWheel.h"
#include "game/meta/UIShop.h"
#include "game/meta/UIShop_GiftView.h"
#include "game/meta/UIShop_GiftViewItem.h"
#include "game/services/SimulatedAdView.h"
#include "game/services/SimulatedStoreView.h"
#include "game/ui/CurrencyBar.h"
#include "game/ui/UIStatusImage.h"
#include "game/ui/VxTextNumber.h"
#include "game/foundation/VxLerpBase.h"
#include "sdk/ads/SimulatedAdNetwork.h"
#include "sdk/store/SimulatedStore.h"
#include "tests/e2e/GameBoot.h"
#include "tests/e2e/Shot.h"

namespace gridpark::e2e {
namespace {

/// Boots into the game scene with its first level on the board and the touch cover off.
bool BootToBoard(GameBoot& game) {
    // A failed Start() ends the test of the && at once, so the wait only runs on a game that came
    // up. The wait gives up after 60 * 20 = 1200 tries and returns false, which the callers assert
    // on.
    return game.Start() && game.RunUntil(
                               [] {
                                   // This is polled while the game is still loading, so the
                                   // controller and the window manager are tested for null before
                                   // they are used.
                                   game::GameController* flow = GameBoot::Controller();
                                   return flow && !flow->LevelLock && game::UIManager::instance &&
                                          !game::UIManager::instance->DisableUITouch();
                               },
                               60 * 20);
}

/// Opens a window as a lobby button does and waits until it stands (its open animation
/// over); null when it never does.
template <class T>
T* Open(GameBoot& game) {
    // The window is asked for by its type, and the result has to be looked up in the manager's
    // list afterwards.
    game::UIManager::instance->OpenUI<T>();
    T* window = nullptr;
    game.RunUntil(
        [&] {
            // The cast picks the window by its class, not by a name. The loop does not stop at a
            // match, so with two windows of the type the later one in the list is taken.
            for (const auto& w : game::UIManager::instance->uiList)
                if (auto* t = dynamic_cast<T*>(w.get())) window = t;
            // Being in the list is not enough: while the manager still blocks touches, a tap sent
            // by the test would not be a fair one. Both conditions have to hold at the same time.
            return window && !game::UIManager::instance->DisableUITouch();
        },
        120);
    // The result of the wait above is dropped, so the same condition is tested again here. A
    // window that is listed but still blocked when the limit runs out gives null, and the caller's
    // ASSERT_NE reports it.
    return window && !game::UIManager::instance->DisableUITouch() ? window : nullptr;
}

// The path starts below the window's own object, as in "Bg/Scroll". The window is dereferenced
// without a test, so callers assert that it is not null first.
engine::GameObject* Child(game::UIRoot* window, const std::string& path) {
    return engine::ObjectTree::Resolve(window->gameObject(), path);
}

/// A finger drags the shop's list up until it stands at its end; `each` runs after every frame.
template <class F>
void ScrollToEnd(GameBoot& game, game::UIShop* shop, F each) {
    engine::GameObject* scroll = Child(shop, "Bg/Scroll");
    // Percent() falls from about 1 at the first row to about 0 at the last. At most 12 drags are
    // made, so a list that refuses to move ends the loop instead of hanging it; the caller has to
    // check where the list came to stand.
    for (int i = 0; i < 12 && shop->GiftView->Percent() > 0.001f; ++i) {
        TapResult at = TapPointOf(scroll, "Bg/Scroll");
        // An ASSERT in a helper leaves only the helper. The test that called it runs on with a
        // failure recorded.
        ASSERT_TRUE(at) << at.error;
        engine::ScriptedInput::Get().Drag(at.point, {at.point.x, at.point.y + 400}, 10);
        // The drag takes 10 steps, and the remaining frames let the list settle before the next
        // drag is aimed. With 40 frames a round, `each` runs at most 12 * 40 = 480 times.
        for (int f = 0; f < 40; ++f) {
            game.Frame();
            each();
        }
    }
}

TEST(ShopAndWheelTest, ScreenshotsShowThePricesTheSlotLabelsAndTheTip) {
    // The inner block below destroys the game before these two folders are copied and removed.
    const fs::path data = TempFolder("data"), shots = TempFolder("shots");
    {
        AppOptions options = ShotOptions(data, shots);
        GameBoot game(options);
        ASSERT_TRUE(BootToBoard(game));
        game::UIShop* shop = Open<game::UIShop>(game);
        ASSERT_NE(shop, nullptr);
        game.Frame();
        EXPECT_TRUE(game.Screenshot(shots / "shop-top.png"));
        // The first pack's price: a gold button with the store's price written on it.
        game::UIShop_GiftView* list = shop->GiftView.get();
        // The checks below rely on this order of the rows: 0 is the title banner, 1 the first
        // pack. A change in the shop's data that moves them has to be followed here.
        ASSERT_TRUE(list && list->ItemList.size() == 8u);
        auto* starter = dynamic_cast<game::UIShop_GiftViewItem*>(list->ItemList[1]->BindItem());
        ASSERT_TRUE(starter && starter->data);
        EXPECT_EQ(starter->data->iap_product[0], "Starter_Bundle");
        // rfind with position 0 can match only at the start of the string, so this reads "begins
        // with a dollar sign" and leaves the amount open.
        EXPECT_EQ(starter->IAPPrice().rfind("$", 0), 0u) << starter->IAPPrice();
        engine::GameObject* price = starter->Button_IAPPrice[0]->gameObject();
        // The label is a child of its button, so the parent's rectangle is the one measured. More
        // than half of it must be near the gold, which leaves room for the text and the edges.
        const RectPixels button = Inspect(price->transform()->parent()->gameObject(), {255, 200, 61});
        EXPECT_GT(button.near, button.all / 2) << "the gold button";
        EXPECT_GT(Inspect(price).dark, 20) << "its price written on it";
        auto* title = dynamic_cast<game::UIShop_GiftViewItem*>(list->ItemList[0]->BindItem());
        ASSERT_TRUE(title && title->Title);
        EXPECT_GT(Inspect(title->Title->gameObject(), {230, 159, 0}).near, 100) << "the orange banner";
        shop->Close();
        // The shop has to be out of the manager before the wheel is opened, or it could still
        // stand in the picture that is measured next.
        ASSERT_TRUE(game.RunUntil([] { return !game::UIManager::instance->isExist("UIShop"); }, 60));

        game::UILuckyWheel* wheel = Open<game::UILuckyWheel>(game);
        ASSERT_NE(wheel, nullptr);
        game.Frame();
        EXPECT_TRUE(game.Screenshot(shots / "wheel.png"));
        ASSERT_EQ(wheel->CountTexts.size(), 8u);
        EXPECT_EQ(wheel->CountTexts[3]->text(), "30m");
        for (const auto& label : wheel->CountTexts)
            EXPECT_GT(Inspect(label->gameObject()).dark, 15) << label->text() << " is written on its slice";
        EXPECT_EQ(wheel->Text_Tip->text(), "Daily spin count:3/3");
        EXPECT_GT(Inspect(wheel->Text_Tip->gameObject()).dark, 100) << "the tip";
        EXPECT_GT(Inspect(Child(wheel, "Bg/Btn_Start_Ad"), {60, 179, 113}).near, 1000) << "the green spin button";

        // A ticket pays for a spin: halfway round, then at rest with the prize shown.
        game::GameHelper::UpdateTicket(1, true);
        ASSERT_TRUE(game.TapButton("Bg/Btn_Start_Ad"));
        // With a ticket no video comes between the tap and the spin, so the wheel must already be
        // turning here without any wait.
        ASSERT_TRUE(wheel->isRotate);
        // A condition that is never true makes the wait run to its full limit. It is the way these
        // tests let time pass.
        game.RunUntil([] { return false; }, 40);
        EXPECT_TRUE(game.Screenshot(shots / "wheel-spinning.png"));
        ASSERT_TRUE(game.RunUntil([&] { return !wheel->isRotate; }, 300));
        game.RunUntil([] { return false; }, 20);
        EXPECT_TRUE(game.Screenshot(shots / "wheel-result.png"));
        engine::GameObject* result = Child(wheel, "Bg/Result");
        ASSERT_TRUE(result->activeInHierarchy());
        EXPECT_GT(Inspect(wheel->ResultText->gameObject()).dark, 20) << "the prize's count";
        // A spin paid with a ticket uses up one of the three daily spins as well.
        EXPECT_EQ(wheel->Text_Tip->text(), "Daily spin count:2/3");
    }
    // The pictures are copied out before their folder is removed below.
    KeepShots(shots);
    fs::remove_all(data);
    fs::remove_all(shots);
}

TEST(ShopAndWheelTest, EveryShopRowIsDrawnOnTheWayToTheLast) {
    const fs::path data = TempFolder("data");
    AppOptions options;
    options.dataDir = data.string();
    GameBoot game(options);
    ASSERT_TRUE(BootToBoard(game));
    game::UIShop* shop = Open<game::UIShop>(game);
    ASSERT_NE(shop, nullptr);
    game::UIShop_GiftView* list = shop->GiftView.get();
    ASSERT_EQ(list->Count, 8);
    // Row ids are collected in a set because a row stays active over many frames and would
    // otherwise be counted again each time.
    std::set<int> drawn;
    // An ASSERT in this lambda leaves only the lambda, before the insert at its end. A blank row
    // is therefore missing from `drawn` too, unless another frame shows it filled.
    auto check = [&] {
        for (const auto* row : list->ActiveItems) {
            auto* view = dynamic_cast<game::UIShop_GiftViewItem*>(row->BindItem());
            ASSERT_TRUE(view) << "row " << row->Id;
            ASSERT_TRUE(view->data) << "row " << row->Id << " is blank";
            // Only the start of the object's name is compared with the gift's template name, so
            // the name may carry a suffix.
            EXPECT_EQ(view->gameObject()->name().rfind(view->data->prefab_type, 0), 0u)
                << "row " << row->Id << " on the template of its gift";
            for (const auto& label : view->Button_IAPPrice) EXPECT_NE(label->text(), "") << "row " << row->Id;
            drawn.insert(row->Id);
        }
    };
    // The rows visible at the top are checked before the first drag moves them.
    check();
    ScrollToEnd(game, shop, check);
    EXPECT_LT(list->Percent(), 0.001f) << "at the last row";
    EXPECT_EQ(drawn.size(), 8u) << "every row was drawn on the way";
    auto* last = dynamic_cast<game::UIShop_GiftViewItem*>(list->ItemList[7]->BindItem());
    ASSERT_TRUE(last && last->data);
    EXPECT_EQ(last->data->iap_product.size(), 3u) << "the coin packs close the list";
    // Opened again, the shop starts at its first row.
    shop->Close();
    ASSERT_TRUE(game.RunUntil([] { return !game::UIManager::instance->isExist("UIShop"); }, 60));
    // The pointer is fetched anew, and the list is reached through it below: `shop` and `list`
    // from the first opening belong to a window that has been closed.
    shop = Open<game::UIShop>(game);
    ASSERT_NE(shop, nullptr);
    EXPECT_GT(shop->GiftView->Percent(), 0.999f) << "back at the top";
    auto* first = dynamic_cast<game::UIShop_GiftViewItem*>(shop->GiftView->ItemList[0]->BindItem());
    ASSERT_TRUE(first && first->data) << "the first row drawn";
    EXPECT_EQ(first->data->prefab_type, "TITLE");
    // The game object lives to the end of the test here, with no inner block around it, so it is
    // stopped by hand before its data folder goes.
    game.Stop();
    fs::remove_all(data);
}

TEST(ShopAndWheelTest, ACoinPackBoughtByTapsIsOnScreenAndKeptOverARestart) {
    const fs::path data = TempFolder("data");
    AppOptions options;
    options.dataDir = data.string();
    // Declared outside both blocks, as it carries the total of the first run over to the second.
    int coins = 0;
    {
        GameBoot game(options);
        ASSERT_TRUE(BootToBoard(game));
        game::UIShop* shop = Open<game::UIShop>(game);
        ASSERT_NE(shop, nullptr);
        ScrollToEnd(game, shop, [] {});
        // The coin packs' row, drawn at the end of the list with the store's prices on it.
        game::UIShop_GiftViewItem* packs = nullptr;
        // The row is looked for again on each try, since the list may bind it and the store may
        // deliver its prices at different moments. It is recognised by the id of its gift, not by
        // its place in the list.
        ASSERT_TRUE(game.RunUntil(
            [&] {
                for (const auto* row : shop->GiftView->ActiveItems)
                    if (auto* view = dynamic_cast<game::UIShop_GiftViewItem*>(row->BindItem());
                        view && view->data && view->data->id == 4)
                        packs = view;
                return packs && packs->Button_IAPPrice[1]->text().rfind("$", 0) == 0;
            },
            60 * 20))
            << "the coin packs, priced";
        const int before = game::GameDefine::money;
        ASSERT_EQ(before, 0) << "a new player";
        engine::GameObject* second = packs->Button_IAPPrice[1]->transform()->parent()->gameObject();
        TapResult tap;
        // The tap is sent only when the scroll's last drag is over, and is tried again until it is
        // accepted. An accepted tap makes the condition true and ends the wait, so the button gets
        // exactly one.
        ASSERT_TRUE(game.RunUntil([&] { return engine::ScriptedInput::Get().idle() && (tap = TapObject(second, "Btn_Buy1")); }, 60))
            << tap.error;
        // The store asks on its sheet for the product of that button.
        auto* sheet = dynamic_cast<game::SimulatedStoreView*>(sdk::SimulatedStore::Get().sheet());
        ASSERT_TRUE(sheet);
        ASSERT_TRUE(game.RunUntil([&] { return sheet->isOpen(); }, 120)) << "the store's sheet";
        ASSERT_NE(sdk::SimulatedStore::Get().sheetRequest(), nullptr);
        // The id is searched for the name rather than compared whole, so a prefix in front of it
        // does not matter.
        EXPECT_NE(sdk::SimulatedStore::Get().sheetRequest()->productId.find("coins_medium"), std::string::npos)
            << sdk::SimulatedStore::Get().sheetRequest()->productId;
        ASSERT_TRUE(game.RunUntil(
            [&] {
                // The same pattern as for the pack's button: wait for the first tap to finish and
                // for the confirm button to exist, then tap once.
                return engine::ScriptedInput::Get().idle() && sheet->confirmButton() &&
                       (tap = TapObject(sheet->confirmButton()->gameObject(), "Buy"));
            },
            120))
            << tap.error;
        ASSERT_TRUE(game.RunUntil([&] { return game::GameDefine::money == before + 1500; }, 60 * 10))
            << "the pack's 1500 coins granted; " << game::GameDefine::money;
        // The shop's own coin bar counts up to them.
        auto* bar = Child(shop, "Bg/MoneyBar")->GetComponent<game::CurrencyBar>();
        ASSERT_TRUE(bar);
        // The total changes first and the bar follows by counting, so both the number reached and
        // the end of the counting are awaited.
        EXPECT_TRUE(game.RunUntil([&] { return bar->shownNumber() == 1500 && !bar->counting(); }, 60 * 5))
            << bar->shownNumber();
        // 1500 is shown shortened, as 1.5 thousand.
        EXPECT_EQ(bar->money->text(), "1.5K");
        coins = game::GameDefine::money;
        game.RunUntil([] { return false; }, 30);
    }  // killed: no saving on the way out
    {
        // The second game starts with the same options, and so on the data folder the first one
        // left behind.
        GameBoot game(options);
        ASSERT_TRUE(BootToBoard(game));
        EXPECT_EQ(game::GameDefine::money, coins) << "the coins kept over a restart";
    }
    fs::remove_all(data);
}

/// The player's stock of an item type, as a prize of the wheel changes it.
int Stock(game::PropItemID type) {
    game::SettingNode_PlayerSetting* player = game::GlobalSetting::PlayerSetting;
    // The value for unlimited energy is a time stamp and not an amount, so it can only be compared
    // as later or earlier. A new kind of prize needs a case here, a place in Stocks() and the same
    // place in the `order` array of the wheel test.
    switch (type) {
        case game::PropItemID::Money: return game::GameDefine::money;
        case game::PropItemID::Prop_UAV: return player->PlayerProp_UAV;
        case game::PropItemID::Prop_Random: return player->PlayerProp_Phase;
        case game::PropItemID::VideoTicket: return game::GameDefine::PlayerTicket;
        case game::PropItemID::Power: return game::GameDefine::PlayerPower;
        case game::PropItemID::Power_InfinityInTime: return player->PowerLimitTimeStamp;
        default: return 0;
    }
}

std::vector<int> Stocks() {
    // The order of this list is a contract: the wheel test reads index 3 as the tickets and
    // repeats the list in its `order` array.
    std::vector<int> out;
    for (auto t : {game::PropItemID::Money, game::PropItemID::Prop_UAV, game::PropItemID::Prop_Random,
                   game::PropItemID::VideoTicket, game::PropItemID::Power, game::PropItemID::Power_InfinityInTime})
        out.push_back(Stock(t));
    return out;
}

TEST(ShopAndWheelTest, TheWheelSpinsOnAVideoUntilNoSpinIsLeftAndKeepsItAll) {
    const fs::path data = TempFolder("data");
    AppOptions options;
    options.dataDir = data.string();
    std::vector<int> stocks;
    {
        GameBoot game(options);
        ASSERT_TRUE(BootToBoard(game));
        // Casting the address gives null for another network, which the next line reports; casting
        // the reference would throw.
        auto* network = dynamic_cast<sdk::SimulatedAdNetwork*>(&sdk::AdMediation::Current());
        ASSERT_TRUE(network);
        network->script.adSeconds = 1;  // a short video: the player's patience is not under test
        game::UILuckyWheel* wheel = Open<game::UILuckyWheel>(game);
        ASSERT_NE(wheel, nullptr);
        auto* node = game::GlobalSetting::I->Get<game::SettingNode_LuckyWheel>();
        ASSERT_EQ(node->SpinTimes, 3);
        for (int spin = 1; spin <= 3; ++spin) {
            // Taken before the tap because the ticket is spent and the prize granted by the time
            // the wheel starts to turn.
            const std::vector<int> beforeTap = Stocks();
            ASSERT_TRUE(game.TapButton("Bg/Btn_Start_Ad"));
            // A ticket won earlier stands in for the video; else the video plays and is closed.
            ASSERT_TRUE(game.RunUntil([&] { return network->IsShowing() || wheel->isRotate; }, 120));
            // Remembered now, since the video will be gone when the expected stocks are worked out
            // below.
            const bool video = network->IsShowing();
            if (video) {
                auto* view = dynamic_cast<game::SimulatedAdView*>(network->screen());
                ASSERT_TRUE(view);
                TapResult close;
                ASSERT_TRUE(game.RunUntil(
                    [&] {
                        return engine::ScriptedInput::Get().idle() && view->closeButton() &&
                               (close = TapObject(view->closeButton()->gameObject(), "Close"));
                    },
                    180))
                    << "the video offers its Close button: " << close.error;
                ASSERT_TRUE(game.RunUntil([&] { return wheel->isRotate; }, 120)) << "the reward starts the spin";
            }
            // The wheel has only just started here, yet the prize is already in the stock. The
            // same numbers are compared again once it rests.
            const std::vector<int> atStart = Stocks();
            EXPECT_EQ(node->SpinTimes, 3 - spin) << "spent as the wheel starts";
            ASSERT_TRUE(game.RunUntil([&] { return !wheel->isRotate; }, 60 * 5)) << "the wheel comes to rest";
            // It rests on the centre of the slice whose label the result repeats.
            const float z = wheel->Wheel->localEulerAngles().z;
            // Eight slices of 45 degrees fill the circle, and the cast drops the fraction. At z =
            // 112.5 the quotient is 2.5, so the slot is 2, whose centre is 45 * 2 + 22.5 = 112.5.
            const int slot = static_cast<int>(z / 45);
            // The slot indexes three lists below, so an angle outside the circle must stop the
            // test here.
            ASSERT_TRUE(slot >= 0 && slot < 8) << z;
            EXPECT_NEAR(z, 45 * slot + 22.5f, 0.05f) << "spin " << spin;
            EXPECT_EQ(wheel->ResultText->text(), wheel->CountTexts[static_cast<size_t>(slot)]->text()) << "spin " << spin;
            EXPECT_TRUE(wheel->ResultText->transform()->parent()->gameObject()->activeInHierarchy());
            EXPECT_FLOAT_EQ(wheel->Pointer->Interpolation(), 0);
            EXPECT_EQ(Stocks(), atStart) << "granted before the turn, nothing during it";
            // The prize of the slot it rests on is in the stock.
            const game::PropItemID type = wheel->ItemTypes[static_cast<size_t>(slot)];
            const int count = wheel->ItemCounts[static_cast<size_t>(slot)];
            // The expected stock starts from before the tap, less the ticket if one paid. A ticket
            // spin that wins one ticket thus expects 1 - 1 + 1 = 1, the same as before.
            std::vector<int> want = beforeTap;
            if (!video) want[3] -= 1;  // the ticket spent
            const std::array<game::PropItemID, 6> order{game::PropItemID::Money, game::PropItemID::Prop_UAV,
                                                        game::PropItemID::Prop_Random, game::PropItemID::VideoTicket,
                                                        game::PropItemID::Power, game::PropItemID::Power_InfinityInTime};
            for (size_t k = 0; k < order.size(); ++k) {
                // Each stock other than the prize's must match exactly, so a spin that also
                // changes something else fails.
                if (order[k] != type) {
                    EXPECT_EQ(atStart[k], want[k]) << "spin " << spin << " stock " << k;
                } else if (type == game::PropItemID::Power_InfinityInTime) {
                    EXPECT_GT(atStart[k], want[k]) << "spin " << spin << ": unlimited energy runs later";
                } else {
                    EXPECT_EQ(atStart[k], want[k] + count) << "spin " << spin;
                }
            }
        }
        EXPECT_EQ(node->SpinTimes, 0);
        EXPECT_EQ(wheel->Text_Tip->text(), "Daily spin count:0/3");
        auto* spinButton = Child(wheel, "Bg/Btn_Start_Ad")->GetComponent<engine::Button>();
        EXPECT_FALSE(spinButton->interactable());
        // The tap itself must succeed: it lands on the greyed button, and the test is that nothing
        // follows from it.
        ASSERT_TRUE(game.TapButton("Bg/Btn_Start_Ad"));
        game.RunUntil([] { return false; }, 30);
        EXPECT_FALSE(network->IsShowing()) << "a greyed button plays no video";
        stocks = Stocks();
    }  // killed: nothing more is written
    {
        GameBoot game(options);
        ASSERT_TRUE(BootToBoard(game));
        // The restart must not refill the spins that were used up.
        EXPECT_EQ(game::GlobalSetting::I->Get<game::SettingNode_LuckyWheel>()->SpinTimes, 0);
        EXPECT_EQ(Stocks(), stocks) << "the prizes kept";
    }
    fs::remove_all(data);
}

}  // namespace
}  // namespace gridpark::e2e
