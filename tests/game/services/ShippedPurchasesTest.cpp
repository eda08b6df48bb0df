// The shipped purchase settings against the shipped shop table and the simulated store.
#include <gtest/gtest.h>

#include <set>

#include "engine/resources/Resources.h"
#include "game/data/DataTables.h"
#include "game/data/Shop.h"
#include "game/services/IAPSetting.h"
#include "sdk/store/SimulatedStore.h"
#include "sdk/store/SimulatedStoreScript.h"

namespace game {
namespace {

// Loads the real shop tables and purchase settings for each test, so a mistake in the shipped data
// fails here. The tables are dropped before and after, because they sit in a static pointer and a
// set loaded from elsewhere could otherwise be checked instead.
struct ShippedContent : ::testing::Test {
    void SetUp() override {
        engine::Resources::SetContentRoot(GRIDPARK_CONTENT_DIR);
        data::DataTables::I.reset();
        ASSERT_TRUE(data::DataTables::Create()->Load()) << data::DataTables::GetInstance()->ErrorText();
        setting = engine::Resources::LoadSettings<IAPSetting>(IAPSetting::kPath);
        ASSERT_TRUE(setting);
        setting->InitIAPProduct();
    }
    void TearDown() override {
        data::DataTables::I.reset();
        engine::Resources::SetContentRoot({});
    }
    std::shared_ptr<IAPSetting> setting;
};

// Links the two sources in both directions: a product in no pack could not be found in the shop,
// and a pack key without a product could not be bought.
TEST_F(ShippedContent, EveryProductKeyLiesInExactlyOneGiftPackAndEveryPackKeyIsSold) {
    const data::Shop* shop = data::DataTables::GetInstance()->Get<data::Shop>();
    ASSERT_TRUE(shop);
    std::set<std::string> packKeys;
    for (const IAPInfo& info : setting->infos) {
        int packs = 0;
        // Counts entries, not packs, so a key listed twice within one pack also gives 2 and fails.
        for (const auto& gift : shop->ShopGift)
            packs += static_cast<int>(std::count(gift.iap_product.begin(), gift.iap_product.end(), info.key));
        EXPECT_EQ(packs, 1) << info.key;
    }
    for (const auto& gift : shop->ShopGift) {
        for (const std::string& key : gift.iap_product) EXPECT_TRUE(setting->GetInfo(key)) << key << " is not sold";
        for (int item : gift.item_id)
            EXPECT_TRUE(item >= 0 && item < static_cast<int>(shop->ShopItem.size())) << gift.name << " item " << item;
        // The two lists belong together by position: each item index needs its own amount.
        EXPECT_EQ(gift.item_counts.size(), gift.item_id.size()) << gift.name;
    }
    EXPECT_EQ(setting->infos.size(), 12u);
}

// Checks both directions at once: a key in the lasting set must not be consumable, and a key
// outside it must be. A lasting product marked consumable could be sold again and would be skipped
// by a restore.
TEST_F(ShippedContent, LastingGoodsAreNonConsumableAndStoreIdsAreOurOwnAndUnique) {
    const std::set<std::string> lasting = {"Remove_Ads", "Ticket_Unlimited", "RoadMap_GoldenPass",
                                           "RoadMap_GoldenPass_Plus"};
    std::set<std::string> ids;
    for (const IAPInfo& info : setting->infos) {
        EXPECT_EQ(info.isConsumable, !lasting.count(info.key)) << info.key;
        EXPECT_EQ(info.android.rfind("com.gridpark.", 0), 0u) << info.android;
        // Android and iOS ids go into one set, so an id may not repeat within a platform or
        // between the two: twelve products need 24 different ids.
        EXPECT_TRUE(ids.insert(info.android).second) << info.android;
        EXPECT_TRUE(ids.insert(info.ios).second) << info.ios;
    }
}

TEST_F(ShippedContent, TheSimulatedStorePricesEveryProductAndRestoresNothing) {
    sdk::SimulatedStore& store = sdk::SimulatedStore::Get();
    store.Reset();
    ASSERT_TRUE(store.LoadScript());
    EXPECT_EQ(store.script.prices.size(), 31u);
    // Prices belong to products by their position in the settings, so moving a product changes
    // what it costs in the simulated store. The table may be longer than the product list, but not
    // shorter.
    for (size_t i = 0; i < setting->infos.size(); ++i)
        EXPECT_TRUE(sdk::SimulatedStore::ParsePrice(store.PriceAt(i))) << setting->infos[i].key;
    EXPECT_EQ(store.PriceAt(1), "6.99");
    EXPECT_TRUE(store.script.restoreIds.empty());
    EXPECT_EQ(store.script.publicKey, "none");
    EXPECT_EQ(store.script.answerDelayMs, 1000);
    // Joined with "or", so a single switch left on in the shipped script fails the check.
    EXPECT_FALSE(store.script.autoConfirm || store.script.silent || store.script.useBridge);
    // The store is a shared object; without this, the shipped script would stay loaded for later
    // tests.
    store.Reset();
}

}  // namespace
}  // namespace game
