// tests/game/gameplay/GameResLoaderTest.cpp
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/data/Level.h"
#include "game/gameplay/GameResLoader.h"

namespace game {
namespace {

/// A set of `count` records, record i with moveCount i so that tests can tell them apart;
/// the records listed in `broken` lose their only car.
std::shared_ptr<LevelConfigData> NumberedSet(int count, std::vector<int> broken = {}) {
    // Each record is a valid level of one row and two columns with a single car going from the
    // first cell to the second.
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        nlohmann::json r = {{"moveCount", i}, {"gridNumRows", 1}, {"gridNumColumns", 2}, {"grid", {0, 1}},
                            {"rowNames", {"1"}}, {"colNames", {"A", "B"}},
                            {"people", {{{"initialPos", {{"x", 0}, {"y", 0}}}, {"targetPos", {{"x", 0}, {"y", 1}}}}}}};
        // A level without people is refused, which makes the record broken while its place in the
        // set stays filled.
        if (std::find(broken.begin(), broken.end(), i) != broken.end()) r["people"] = nlohmann::json::array();
        list.push_back(r);
    }
    return LevelConfigData::Read({{"levelData", list}}, "Test_Level_Config");
}

class GameResLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Order entry i plays design index 100 + i: the set's size (60) wraps it.
        for (int i = 0; i < 50; ++i) order.Normal_Order.push_back(100 + i);
        order.level_loop_start = 20;
        order.Boss_Order = {3, 5};
        // The loader keeps a pointer to the fixture's table, so a test can change the order after
        // setup and the loader sees it.
        loader.dTLevel = &order;
    }
    int Played(int type, int id, const std::shared_ptr<LevelConfigData>& set, int* playedId = nullptr) {
        auto record = loader.GetIdFromOrder(type, id, set, playedId);
        // -1 stands for no record and cannot be mistaken for one, since the move counts start at
        // 0.
        return record ? record->moveCount : -1;
    }
    data::Level order;
    GameResLoader loader;
};

TEST_F(GameResLoaderTest, NormalLevelsWrapAfterTheLoopStart) {
    auto set = NumberedSet(60);
    struct Case {
        // Beyond the 50 entries only 20 to 49 repeat, a loop of 30. Id 79 gives 20 + (79 - 50) mod
        // 30 = 49, and id 80 is back at 20, which plays record 120 mod 60 = 0.
        int id, entry;
    } cases[] = {{0, 0}, {19, 19}, {49, 49}, {50, 20}, {51, 21}, {79, 49}, {80, 20}, {80 + 30 * 7, 20}};
    for (const Case& c : cases) EXPECT_EQ(Played(GameResLoader::Normal, c.id, set), (100 + c.entry) % 60) << c.id;
}

TEST_F(GameResLoaderTest, OtherTypes) {
    auto set = NumberedSet(60);
    EXPECT_EQ(Played(GameResLoader::Boss, 3, set), 5);       // Boss_Order[3 mod 2]
    EXPECT_EQ(Played(GameResLoader::Challenge, 7, set), 7);  // the set's entry directly
    // One past the last record: this type does not wrap.
    EXPECT_EQ(Played(GameResLoader::Challenge, 60, set), -1);
    EXPECT_EQ(Played(GameResLoader::Calendar, 0, set), -1);
    EXPECT_EQ(Played(GameResLoader::Country, 0, set), -1);
    EXPECT_EQ(Played(GameResLoader::Normal, -1, set), -1);  // a damaged saved id builds nothing
    EXPECT_EQ(Played(GameResLoader::Normal, 0, nullptr), -1);
}

TEST_F(GameResLoaderTest, RefusedRecordGoesOnToTheNextValidLevel) {
    auto set = NumberedSet(60, {40, 41});  // ids 0 and 1 play design indexes 100, 101 = 40, 41
    int played = -1;
    EXPECT_EQ(Played(GameResLoader::Normal, 0, set, &played), 42);
    // Ids 0 and 1 are refused, so the id handed back is 2, the level really played. It is also
    // written when the first choice is good, as the next check shows.
    EXPECT_EQ(played, 2);
    EXPECT_EQ(Played(GameResLoader::Normal, 5, set, &played), 45);
    EXPECT_EQ(played, 5);
}

TEST_F(GameResLoaderTest, SetWithoutAValidRecordBuildsNothing) {
    // With every record refused the search has to give up instead of going round the loop for
    // ever.
    auto set = NumberedSet(3, {0, 1, 2});
    EXPECT_EQ(Played(GameResLoader::Normal, 0, set), -1);
}

TEST_F(GameResLoaderTest, BrokenOrderTablesDoNotCrash) {
    auto set = NumberedSet(60);
    // A start equal to the length would leave a loop of zero entries and a division by zero.
    // Looping over the whole order, id 50 returns to entry 0.
    order.level_loop_start = 50;  // not below the order's length: loops over the whole order
    EXPECT_EQ(Played(GameResLoader::Normal, 50, set), 100 % 60);
    order.Normal_Order.clear();
    EXPECT_EQ(Played(GameResLoader::Normal, 3, set), -1);
    order.Boss_Order.clear();
    EXPECT_EQ(Played(GameResLoader::Boss, 3, set), -1);
}

TEST(GameResLoaderNames, LevelSetNamesByType) {
    // The position in this list is the type number; a number beyond it falls back to the first
    // name.
    const char* names[] = {"All_Level_Config",  "Calendar_Level_Config",    "Challenge_Level_Config",
                           "Boss_Level_Config", "Multistorey_Level_Config", "Country_Level_Config"};
    for (int type = 0; type < 6; ++type) EXPECT_EQ(GameResLoader::GetFileName(type), names[type]);
    EXPECT_EQ(GameResLoader::GetFileName(9), "All_Level_Config");
}

}  // namespace
}  // namespace game
