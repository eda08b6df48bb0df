// tests/game/data/ShippedTablesTest.cpp
// The tables of the app package load without an error and hold together: every index a
// table gives into another table, or into the level set, points at a row that exists.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/data/BuildingInfo.h"
#include "game/data/CarAssets.h"
#include "game/data/DataTables.h"
#include "game/data/GameConfig.h"
#include "game/data/Guide.h"
#include "game/data/HeadInfo.h"
#include "game/data/Level.h"
#include "game/data/PropItemIcon.h"
#include "game/data/RoadMap.h"
#include "game/data/Shop.h"
#include "game/data/SkinAsset.h"
#include "game/data/WinStreak.h"

namespace game::data {
namespace {

// Valid item types run from 0 to 14, and PropItemIcon must have exactly this many rows. A new item
// type therefore needs this number raised and an icon row added together.
constexpr int kItemTypeCount = 15;  // RemoveAds 0 … RoadMap_JumpLevel 14

// Each test gets a freshly loaded set of the shipped tables. `log` and `previous` are initialised
// when the fixture is constructed, before SetUp, so the log hears the whole load and `previous`
// holds the content path from before SetUp moves the root.
struct ShippedTablesTest : ::testing::Test {
    engine::CapturingLogSink log;
    std::filesystem::path previous = engine::Application::contentPath;
    DataTables* tables = nullptr;

    void SetUp() override {
        engine::Resources::SetContentRoot(GRIDPARK_CONTENT_DIR);
        DataTables::I.reset();
        tables = DataTables::Create();
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can read
        // through `tables` without checking the load again. TearDown still runs and puts the
        // content root back.
        ASSERT_TRUE(tables->Load()) << tables->ErrorText();
    }
    void TearDown() override {
        DataTables::I.reset();
        engine::Resources::SetContentRoot(previous);
    }
};

// The two lists are matched by position: counts[i] belongs to ids[i], so their lengths must agree.
// Two empty lists pass, which lets a row give nothing. The checks are not fatal, so one run
// reports each bad id, and `where` names the row it came from.
void ExpectItemTypes(const std::vector<int>& ids, const std::vector<int>& counts, const std::string& where) {
    EXPECT_EQ(ids.size(), counts.size()) << where;
    for (int id : ids) EXPECT_TRUE(id >= 0 && id < kItemTypeCount) << where << ": item type " << id;
}

TEST_F(ShippedTablesTest, LoadWithoutErrors) {
    EXPECT_FALSE(tables->HasErrors());
    // The sink has been listening since before SetUp, so this counts errors logged during Load as
    // well.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    for (const char* type : {"GameConfig", "Level", "Shop", "HeadInfo", "Guide", "RoadMap", "WinStreak", "BuildingInfo",
                             "PropItemIcon", "SkinAsset", "CarAssets"})
        EXPECT_TRUE(tables->Has(std::string(DataTables::kNamespace) + type)) << type;
}

TEST_F(ShippedTablesTest, TuningIsFair) {
    const GameConfig& c = *tables->Get<GameConfig>();
    EXPECT_EQ(c.max_energy_amount, 5);
    EXPECT_GT(c.max_energy_amount_iap, c.max_energy_amount);
    // The range is 1200 to 1800, twenty to thirty minutes counted in seconds, both ends included.
    EXPECT_GE(c.energy_restore_time, 20 * 60);
    EXPECT_LE(c.energy_restore_time, 30 * 60);
    ASSERT_FALSE(c.keep_playing_cost.empty());
    // The first keep-playing is paid by a few wins, and each further one costs more.
    EXPECT_GE(c.keep_playing_cost[0], 2 * c.reward_money);
    // With a reward_money of 100, for example, the first cost has to lie between 200 and 500.
    EXPECT_LE(c.keep_playing_cost[0], 5 * c.reward_money);
    // Starting at 1 gives each entry a predecessor. A list of one cost passes, and two equal
    // neighbours fail.
    for (size_t i = 1; i < c.keep_playing_cost.size(); ++i)
        EXPECT_GT(c.keep_playing_cost[i], c.keep_playing_cost[i - 1]);
    EXPECT_GT(c.energy_fill_cost, 0);
    EXPECT_GT(c.keep_playing_step_add, 0);
    EXPECT_GT(c.keep_playing_time_add, 0);
    EXPECT_GT(c.prop_timer_add, 0);
    EXPECT_GT(c.lucky_wheel_count, 0);
    EXPECT_GT(c.reward_hammer, 0);
    for (const auto* offer : {&c.prop_uav_tip_buy, &c.prop_move_add_tip_buy}) {
        // The assertion ends the whole test, so neither the reads below nor those of entry 0 after
        // the loop can run past a short list.
        ASSERT_EQ(offer->size(), 3u);  // [item type, count, coin price]
        EXPECT_GT((*offer)[1], 0);
        EXPECT_GT((*offer)[2], 0);
    }
    // The loop above would accept the two offers swapped. Only these fixed item types, 11 and 12,
    // tell them apart.
    EXPECT_EQ(c.prop_uav_tip_buy[0], 11);
    EXPECT_EQ(c.prop_move_add_tip_buy[0], 12);
}

TEST_F(ShippedTablesTest, LevelOrderCoversTheLevelSet) {
    std::ifstream in(std::filesystem::path(GRIDPARK_CONTENT_DIR) / "Levels/All_Level_Config.json");
    ASSERT_TRUE(in);
    const size_t levelCount = nlohmann::json::parse(in).at("levelData").size();

    const Level& level = *tables->Get<Level>();
    // Four checks together prove that the order is a permutation of the level indexes: the right
    // length, no repeats, smallest 0 and largest count - 1. With four levels {2, 0, 3, 1} passes,
    // while {0, 1, 1, 3} leaves only three distinct values and fails.
    ASSERT_EQ(level.Normal_Order.size(), levelCount);
    std::set<int> seen(level.Normal_Order.begin(), level.Normal_Order.end());
    EXPECT_EQ(seen.size(), levelCount);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), static_cast<int>(levelCount) - 1);
    EXPECT_GT(level.level_loop_start, 0);
    EXPECT_LT(level.level_loop_start, static_cast<int>(levelCount));
    // Boss_Order counts from 1, unlike the level order. With three rewards the values 1 to 3 pass,
    // and 0 and 4 fail.
    for (int boss : level.Boss_Order) EXPECT_TRUE(boss >= 1 && boss <= static_cast<int>(level.Boss_Reward.size()));
}

TEST_F(ShippedTablesTest, ShopPacksNameItemsThatExist) {
    const Shop& shop = *tables->Get<Shop>();
    ASSERT_GE(shop.ShopGift.size(), 12u);  // gifts 8 to 11 are shown by the fail and road-map screens
    for (int row : shop.ShopGiftOrder) EXPECT_TRUE(row >= 0 && row < static_cast<int>(shop.ShopGift.size())) << row;
    for (const Shop_ShopItem& item : shop.ShopItem) EXPECT_TRUE(item.type >= 0 && item.type < kItemTypeCount);

    // Collected over all gifts, not per gift, because a purchase arrives with nothing but its key
    // and the shop node maps each key to one gift row.
    std::set<std::string> keys;
    for (size_t g = 0; g < shop.ShopGift.size(); ++g) {
        const Shop_ShopGift& gift = shop.ShopGift[g];
        SCOPED_TRACE("gift " + std::to_string(g));
        EXPECT_EQ(gift.item_id.size(), gift.item_counts.size());
        // These ids are rows of ShopItem, not item types. The type is found one step further, in
        // that row's `type`, which the loop above has checked.
        for (int id : gift.item_id) EXPECT_TRUE(id >= 0 && id < static_cast<int>(shop.ShopItem.size())) << id;
        // A title row sells nothing, so it must have no key, yet it still needs a layout entry. It
        // has to leave the loop here, since the next assertion demands a key.
        if (gift.prefab_type == "TITLE") {
            EXPECT_TRUE(gift.iap_product.empty());
            EXPECT_FALSE(gift.layouts.empty());
            continue;
        }
        ASSERT_FALSE(gift.iap_product.empty());
        for (const std::string& key : gift.iap_product) EXPECT_TRUE(keys.insert(key).second) << key << " twice";
        if (gift.iap_product.size() > 1) {
            // Key k shows layouts[k] items starting after those of the keys before it.
            ASSERT_EQ(gift.layouts.size(), gift.iap_product.size());
            // For two keys with layouts {1, 2}, the first shows item 0 and the second items 1 and
            // 2. The sum, 3, must equal the number of items, or some would be left over or
            // missing.
            int total = 0;
            for (int n : gift.layouts) total += n;
            EXPECT_EQ(total, static_cast<int>(gift.item_id.size()));
        } else {
            // With a single key the layouts are not shares of the item list: there is one entry
            // per item, whatever its value.
            EXPECT_EQ(gift.layouts.size(), gift.item_id.size());
        }
    }
    EXPECT_TRUE(keys.count("Remove_Ads"));
}

TEST_F(ShippedTablesTest, RewardRowsNameItemTypes) {
    TableArray<RoadMap> road = tables->GetArray<RoadMap>();
    ASSERT_FALSE(road.empty());
    for (size_t i = 0; i < road.size(); ++i) {
        const std::string where = "RoadMap[" + std::to_string(i) + "]";
        EXPECT_GT(road[i].count, 0) << where;
        ExpectItemTypes(road[i].golden_id, road[i].golden_count, where + " golden");
        ExpectItemTypes(road[i].free_id, road[i].free_count, where + " free");
        // A box picture is required only when the golden reward holds several items.
        if (road[i].golden_id.size() > 1) {
            EXPECT_FALSE(road[i].box_tex.empty()) << where;
        }
    }

    TableArray<WinStreak> streak = tables->GetArray<WinStreak>();
    ASSERT_FALSE(streak.empty());
    int boxes = 0;
    for (const WinStreak& step : streak) {
        ExpectItemTypes(step.prop_id, step.prop_count, "WinStreak");
        // A step has either both props and a box id or neither.
        EXPECT_EQ(step.prop_id.empty(), step.boxId.empty());
        boxes += step.prop_id.empty() ? 0 : 1;
    }
    // A table whose steps were all empty would pass the loop, so at least one step must give
    // something.
    EXPECT_GT(boxes, 0);

    TableArray<BuildingInfo> cities = tables->GetArray<BuildingInfo>();
    ASSERT_FALSE(cities.empty());
    for (const BuildingInfo& city : cities) {
        EXPECT_FALSE(city.name.empty());
        ASSERT_FALSE(city.build_count.empty());
        for (int cost : city.build_count) EXPECT_GT(cost, 0) << city.name;
        ExpectItemTypes(city.prop_id, city.prop_count, city.name);
    }
}

TEST_F(ShippedTablesTest, AssetRowsAreComplete) {
    TableArray<PropItemIcon> icons = tables->GetArray<PropItemIcon>();
    ASSERT_EQ(icons.size(), static_cast<size_t>(kItemTypeCount));  // row index = item type
    for (const PropItemIcon& icon : icons) EXPECT_FALSE(icon.texture.empty());

    const HeadInfo& head = *tables->Get<HeadInfo>();
    EXPECT_FALSE(head.HeadImg.empty());
    EXPECT_FALSE(head.BgImg.empty());
    EXPECT_LE(head.HeadImg.size(), 256u);  // ids are kept in 8 bits each
    EXPECT_LE(head.BgImg.size(), 256u);

    // The loop below passes on an empty table, so row 0 is demanded separately.
    ASSERT_NE(tables->GetFromArray<CarAssets>(0), nullptr);  // the default vehicle
    for (const CarAssets& car : tables->GetArray<CarAssets>()) {
        EXPECT_FALSE(car.car.empty());
        EXPECT_FALSE(car.select.empty());
        EXPECT_FALSE(car.light.empty());
    }
    ASSERT_NE(tables->GetFromArray<SkinAsset>(0), nullptr);

    // The tutorial steps are reached by path, as the tutorial reads them.
    const Guide& guide = *tables->Get<Guide>();
    for (int i = 0; i < guide.GuideLen; ++i) {
        std::vector<Guide_GuideData> steps;
        // `steps` is declared inside the loop, so no level can pass on the steps of the one before
        // it.
        ASSERT_TRUE(tables->GetArrayByPath("Guide/Level" + std::to_string(i), steps)) << i;
        ASSERT_FALSE(steps.empty()) << i;
        for (const Guide_GuideData& step : steps) EXPECT_EQ(step.GroupId.size(), 2u);
        EXPECT_TRUE(steps.back().IsEnd);
        // The same steps as the level tools' step files beside the level set.
        std::ifstream file(std::filesystem::path(GRIDPARK_CONTENT_DIR) / ("Guide/Level" + std::to_string(i) + ".json"));
        // The step file is optional, and without one the comparison is skipped. JSON equality
        // ignores the order of keys in an object but not the order of steps in an array.
        if (file) {
            EXPECT_EQ(*tables->GetValueByPath("Guide/Level" + std::to_string(i)), nlohmann::json::parse(file)) << i;
        }
    }
}

}  // namespace
}  // namespace game::data
