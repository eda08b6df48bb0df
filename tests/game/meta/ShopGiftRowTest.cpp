// The shop's gift rows on the shipped row templates and table: titles, reward slots and
// price labels, the refusals of gifts a row cannot show, and the buy buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ObjectTree.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/DataTables.h"
#include "game/data/Shop.h"
#include "game/data/UIPropItemInfo.h"
#include "game/meta/UIShop_GiftViewItem.h"
#include "game/services/IAPTools.h"
#include "game/ui/UIStatusImage.h"
#include "sdk/store/SimulatedStore.h"
#include "tests/game/UiWorld.h"

namespace game {

/// A row that keeps the products its buttons ask for instead of buying them.
class RecordingGiftRow : public UIShop_GiftViewItem {
    GP_OBJECT(RecordingGiftRow, UIShop_GiftViewItem)
public:
    // Positions in the order they were asked for, so the test sees both which product a button
    // meant and that it asked once.
    std::vector<int> bought;

protected:
    // OnBuy gets here only after it has checked the position against the gift's products, so a
    // refused position leaves no entry in bought.
    void _OnBuy(int id) override { bought.push_back(id); }
};
GP_REGISTER(RecordingGiftRow, "RecordingGiftRow", "Tests.RecordingGiftRow") {}

namespace uitest {
namespace {

class ShopGiftRowTest : public UiWorld {
protected:
    // The table belongs to DataTables; the fixture only borrows the pointer. A failed assertion
    // here makes the test body be skipped, so the tests use shop without a null check.
    void SetUp() override {
        UiWorld::SetUp();
        shop = data::DataTables::GetInstance()->Get<data::Shop>();
        ASSERT_TRUE(shop) << "the shipped Shop table";
    }
    // The simulated store is reached through one shared instance, so its sheet and state are
    // cleared after each test, or the next test would start with the products of this one.
    void TearDown() override {
        sdk::SimulatedStore::Get().SetSheet(nullptr);
        sdk::SimulatedStore::Get().Reset();
        UiWorld::TearDown();
    }
    /// The purchase manager on the shipped settings; with `listed`, after the store's list
    /// came, else before its start asked for it.
    IAPTools* Store(bool listed) {
        auto* tools = engine::GameObject::Create("IAPTools")->AddComponent<IAPTools>();
        if (listed) Listed(tools);
        return tools;
    }
    // Steps frames until the store has answered, giving up after 300. An assertion that fails in a
    // helper leaves only the helper, so a caller that depends on the list must check InitStatus
    // itself.
    void Listed(IAPTools* tools) {
        for (int i = 0; i < 300 && tools->InitStatus != IAPInitStatus::Success; ++i) Frames(1);
        ASSERT_EQ(tools->InitStatus, IAPInitStatus::Success);
    }
    // The type is the last part of the template's name: "COINS" spawns UI/Widget/ShopGift_COINS.
    UIShop_GiftViewItem* Row(const std::string& type) {
        return SpawnAs<UIShop_GiftViewItem>("UI/Widget/ShopGift_" + type);
    }
    static std::vector<std::string> Prices(const UIShop_GiftViewItem* row) {
        std::vector<std::string> out;
        for (const auto& label : row->Button_IAPPrice) out.push_back(label ? label->text() : "<none>");
        return out;
    }
    /// The shown slots as "icon count", hidden ones left out.
    static std::vector<std::string> Slots(const UIShop_GiftViewItem* row) {
        std::vector<std::string> out;
        for (const auto& slot : row->PropItemInfos) {
            // Inactive slots are left out, so the size of the result is the number of rewards a
            // player sees.
            if (!slot || !slot->gameObject()->activeSelf()) continue;
            const auto& sprite = slot->ico->sprite();
            out.push_back((sprite ? sprite->name : "?") + " " + slot->content->text());
        }
        return out;
    }

    const data::Shop* shop = nullptr;
};

TEST_F(ShopGiftRowTest, TitleRowsShowTheirLayoutAsTheTitleAndNothingElse) {
    struct Case {
        int gift;
        int status;
        const char* sprite;
    };
    // Title is a status image: the gift picks the index, and the index picks the sprite. Gift 3
    // gives index 1 and so title_coins.
    for (const Case& k : {Case{0, 0, "title_offers"}, Case{3, 1, "title_coins"}}) {
        UIShop_GiftViewItem* row = Row("TITLE");
        ASSERT_TRUE(row && row->Title);
        row->UpdateInfoFromGiftId(*shop, k.gift);
        EXPECT_EQ(row->Title->index, k.status) << k.gift;
        ASSERT_TRUE(row->Title->sprite()) << k.gift;
        EXPECT_EQ(row->Title->sprite()->name, k.sprite) << k.gift;
        EXPECT_TRUE(row->PropItemInfos.empty() && row->Button_IAPPrice.empty());
    }
    // A title gift on a pack's row sets neither its slots nor its price.
    UIShop_GiftViewItem* pack = Row("GIFT");
    pack->UpdateInfoFromGiftId(*shop, 0);
    EXPECT_EQ(Prices(pack), std::vector<std::string>{"---"}) << "the template's text stays";
    EXPECT_EQ(Slots(pack).size(), 4u) << "the template's slots stay";
}

TEST_F(ShopGiftRowTest, PacksShowTheirItemsAndOnePriceLabelPerProduct) {
    // The list has to be in before the rows are filled, since a label filled earlier reads "---".
    IAPTools* tools = Store(true);
    ASSERT_EQ(tools->InitStatus, IAPInitStatus::Success);

    UIShop_GiftViewItem* starter = Row("GIFT");
    starter->UpdateInfoFromGiftId(*shop, 1);
    EXPECT_EQ(Prices(starter), std::vector<std::string>{tools->GetIAPPrice("Starter_Bundle")});
    // Needed beside the comparison above: if the product were not listed, both sides could hold
    // the same placeholder and still be equal.
    EXPECT_NE(starter->IAPPrice(), "---");
    // The count is written by kind of item: a plain number for money, "x3" for props, and a
    // duration for the timed power.
    EXPECT_EQ(Slots(starter), (std::vector<std::string>{"bundle_money_0 1000", "Prop_UAV x3", "Prop_Random x3",
                                                        "Power_InfinityInTime 1h"}));

    UIShop_GiftViewItem* coins = Row("COINS");
    coins->UpdateInfoFromGiftId(*shop, 4);
    const std::vector<std::string> prices = Prices(coins);
    EXPECT_EQ(prices, (std::vector<std::string>{tools->GetIAPPrice("Coins_Small"), tools->GetIAPPrice("Coins_Medium"),
                                                tools->GetIAPPrice("Coins_Large")}));
    EXPECT_NE(prices[0], prices[2]) << "each pack its own price";
    EXPECT_EQ(Slots(coins), (std::vector<std::string>{"Coin2 600", "bundle_money_0 1500", "bundle_money_2 4000"}));

    // A pack of fewer items than the row has slots hides the rest, also on a reused row.
    starter->UpdateInfoFromGiftId(*shop, 6);
    EXPECT_EQ(Slots(starter).size(), 1u);
    // The reused row goes from 4 slots to 1 and back to 4, so filling a row must show slots again
    // as well as hide them.
    starter->UpdateInfoFromGiftId(*shop, 1);
    EXPECT_EQ(Slots(starter).size(), 4u);
}

TEST_F(ShopGiftRowTest, PricesReadDashesUntilTheStoreListsTheProducts) {
    IAPTools* tools = Store(false);
    UIShop_GiftViewItem* coins = Row("COINS");
    coins->UpdateInfoFromGiftId(*shop, 4);
    // One placeholder for each of the three products: the row is filled before the store has
    // answered, and its labels do not stay empty.
    EXPECT_EQ(Prices(coins), (std::vector<std::string>{"---", "---", "---"}));
    Listed(tools);
    // The row is filled a second time to take up the prices that have come in since.
    coins->UpdateInfoFromGiftId(*shop, 4);
    EXPECT_EQ(coins->IAPPrice(), tools->GetIAPPrice("Coins_Small"));
    EXPECT_NE(coins->IAPPrice(), "---");
    engine::Destroy(tools->gameObject());
    Frames(1);
    ASSERT_FALSE(IAPTools::I);  // no purchase manager at all
    UIShop_GiftViewItem* gift = Row("GIFT");
    gift->UpdateInfoFromGiftId(*shop, 5);
    EXPECT_EQ(gift->IAPPrice(), "---");
}

TEST_F(ShopGiftRowTest, APositionInTheListShowsTheGiftOfTheOrder) {
    UIShop_GiftViewItem* row = Row("COINS");
    row->UpdateInfo(*shop, 7);  // ShopGiftOrder 0, 1, 2, 6, 7, 5, 3, 4
    // Index keeps the position in the list, while data follows the order: entry 7 of the order is
    // gift 4, the three coin packs.
    EXPECT_EQ(row->Index, 7);
    ASSERT_TRUE(row->data);
    EXPECT_EQ(row->data->iap_product, (std::vector<std::string>{"Coins_Small", "Coins_Medium", "Coins_Large"}));
    // The order has positions 0 to 7, so 8 is the first one outside. The gift shown before must be
    // dropped, not left standing.
    row->UpdateInfo(*shop, 8);
    EXPECT_FALSE(row->data) << "past the order";
    EXPECT_TRUE(log.Contains("row 8 is not in ShopGiftOrder (8 rows)"));
}

TEST_F(ShopGiftRowTest, GiftsTheRowCannotHoldAreRefusedWithTheirName) {
    // A copy, because the faulty gifts are appended to it and the shipped table is shared.
    data::Shop table = *shop;
    // Appends a gift for the GIFT template and returns its index, the old size of the list. Each
    // call below breaks one rule and keeps the others, so the message can come only from that
    // rule.
    auto gift = [&](const char* name, std::vector<std::string> products, std::vector<int> items,
                    std::vector<int> counts) {
        data::Shop_ShopGift g;
        g.name = name;
        g.prefab_type = "GIFT";
        g.iap_product = std::move(products);
        g.item_id = std::move(items);
        g.item_counts = std::move(counts);
        table.ShopGift.push_back(g);
        return static_cast<int>(table.ShopGift.size()) - 1;
    };
    struct Case {
        int gift;
        const char* message;
    };
    // The GIFT row has 4 reward slots and 1 price label, which sets the limits for the first two
    // cases. Braced entries are evaluated from left to right, so the gifts are appended in this
    // order; 42 stays beyond the end even with the four added.
    const std::vector<Case> cases{
        {gift("Five", {"Prop_Pack"}, {3, 3, 3, 3, 3}, {1, 2, 3, 4, 5}), "(\"Five\", GIFT): 5 items but 4 reward slots"},
        {gift("Two keys", {"Coins_Small", "Coins_Large"}, {3}, {1}), "2 products but 1 price labels"},
        {gift("Short", {"Prop_Pack"}, {3, 5}, {1}), "2 items but 1 item_counts"},
        {gift("Far", {"Prop_Pack"}, {3, 99}, {1, 1}), "item 99 is not in ShopItem (9 items)"},
        {42, "gift 42 is not in ShopGift"},
    };
    for (const Case& k : cases) {
        UIShop_GiftViewItem* shown = Row("GIFT");
        // A valid gift goes in first. The empty slots and price after the refusal then prove that
        // the row was cleared, not merely never filled.
        shown->UpdateInfoFromGiftId(table, 1);
        shown->UpdateInfoFromGiftId(table, k.gift);
        EXPECT_TRUE(log.Contains(k.message)) << k.message;
        EXPECT_FALSE(shown->data) << k.message;
        EXPECT_TRUE(Slots(shown).empty()) << k.message << ": the row shows nothing";
        EXPECT_EQ(shown->IAPPrice(), "") << k.message;
        // With no gift left the row has 0 products, so even position 0 is out of range and is
        // refused by the same check as any other.
        shown->OnBuy(0);
        EXPECT_TRUE(log.Contains("no product 0 in its gift (0); ignored")) << k.message;
    }
}

TEST_F(ShopGiftRowTest, EachPriceButtonBuysItsOwnProduct) {
    // The row's buttons call OnBuy with their position; a recording row shows where they go.
    engine::GameObject* go = Spawn("UI/Widget/ShopGift_COINS");
    auto* shipped = go->GetComponent<UIShop_GiftViewItem>();
    auto* row = go->AddComponent<RecordingGiftRow>();
    // The slots and labels are wired on the shipped component, so they are copied over before it
    // is destroyed. The frame after that completes the removal and leaves the recording row alone
    // on the object when it is filled.
    row->PropItemInfos = shipped->PropItemInfos;
    row->Button_IAPPrice = shipped->Button_IAPPrice;
    engine::Destroy(shipped);
    Frames(1);
    row->UpdateInfoFromGiftId(*shop, 4);
    for (int i : {0, 1, 2}) {
        // The buttons are named by position, Btn_Buy0 to Btn_Buy2, and each must hand on its own
        // number, not the last one of the loop that wired them.
        auto* button = engine::ObjectTree::Resolve(go, "Btn_Buy" + std::to_string(i))->GetComponent<engine::Button>();
        button->onClick.Invoke();
    }
    EXPECT_EQ(row->bought, (std::vector<int>{0, 1, 2}));
    // Gift 4 has products 0 to 2, so 3 and -1 are the nearest positions on either side.
    row->OnBuy(3);
    row->OnBuy(-1);
    EXPECT_EQ(row->bought.size(), 3u) << "positions outside the products are ignored";
    EXPECT_TRUE(log.Contains("no product 3 in its gift (3); ignored"));
}

}  // namespace
}  // namespace uitest
}  // namespace game
