// tests/game/gameplay/LevelConfigDataTest.cpp
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/gameplay/LevelConfigData.h"

namespace game {
namespace {

using nlohmann::json;

/// A sound 3 x 3 record: site at (2, 2), one car at (0, 0) going there.
json GoodRecord() {
    // Each call parses a new record, so a test may break its copy without touching another's. The
    // 1 at the end of the grid is the site the car's target needs.
    return json::parse(R"({
        "levelType": 0, "moveCount": 4, "levelTime": 0, "gridNumRows": 3, "gridNumColumns": 3,
        "skipDuration": 0, "grid": [0,0,0, 0,0,0, 0,0,1],
        "rowNames": ["1","2","3"], "colNames": ["A","B","C"],
        "people": [{"initialPos": {"x": 0, "y": 0}, "targetPos": {"x": 2, "y": 2}}],
        "bombs": [], "obstacles": []})");
}

// Wraps the records in a document as a level file holds them and reads it under the name
// "Test_Level_Config", which refusal messages repeat. Without an errors list the messages are
// still available through Refusal.
std::shared_ptr<LevelConfigData> SetOf(std::vector<json> records, std::vector<std::string>* errors = nullptr) {
    return LevelConfigData::Read(json{{"levelData", records}}, "Test_Level_Config", errors);
}

TEST(LevelConfigDataTest, SoundRecordReadsWithPositionsAsRowAndColumn) {
    auto set = SetOf({GoodRecord()});
    // Stops the test here if the size is wrong, because the next line takes a reference to the
    // first element.
    ASSERT_EQ(set->levelData.size(), 1u);
    const LevelJsonData& level = set->levelData[0];
    EXPECT_TRUE(set->IsValid(&level));
    EXPECT_EQ(level.people[0].targetPos, (Vector2Int{2, 2}));
    EXPECT_TRUE(level.IsSite({2, 2}));
    // The y of 2 picks the third column name, "C", and the x of 2 the third row name, "3".
    EXPECT_EQ(level.Label(level.people[0]), "C3");  // column name, then row name
}

// Erases the two members entirely, which is different from leaving them empty: a missing list must
// read as an empty one and not refuse the record.
TEST(LevelConfigDataTest, RecordsWithoutBombsOrObstaclesHaveNone) {
    json record = GoodRecord();
    record.erase("bombs");
    record.erase("obstacles");
    auto set = SetOf({record});
    EXPECT_TRUE(set->IsValid(&set->levelData[0]));
    EXPECT_TRUE(set->levelData[0].bombs.empty());
    EXPECT_TRUE(set->levelData[0].obstacles.empty());
}

// Each broken rule refuses the record with a message that names the level and the rule;
// the records around it stay valid.
TEST(LevelConfigDataTest, EveryRuleRefusesABrokenRecord) {
    // One row for each rule: its name for the trace, a change that breaks a sound record, and a
    // piece of the message expected back. A new rule in the reader is covered by adding a row
    // here.
    struct Case {
        const char* rule;
        std::function<void(json&)> breakIt;
        const char* says;
    } cases[] = {
        {"car outside", [](json& r) { r["people"][0]["initialPos"] = {{"x", 3}, {"y", 0}}; }, "outside the 3 x 3 grid"},
        {"target outside", [](json& r) { r["people"][0]["targetPos"] = {{"x", 0}, {"y", -1}}; }, "outside"},
        {"two cars on a cell",
         [](json& r) { r["people"].push_back({{"initialPos", {{"x", 0}, {"y", 0}}}, {"targetPos", {{"x", 2}, {"y", 0}}}}); r["grid"][2] = 1; },
         "both start on (0, 0)"},
        {"one target twice",
         [](json& r) { r["people"].push_back({{"initialPos", {{"x", 1}, {"y", 1}}}, {"targetPos", {{"x", 2}, {"y", 2}}}}); },
         "share the target (2, 2)"},
        {"target not a site", [](json& r) { r["grid"][8] = 0; }, "is not a parking site"},
        {"every car home", [](json& r) { r["people"][0]["initialPos"] = {{"x", 2}, {"y", 2}}; }, "no car starts away"},
        {"no car at all", [](json& r) { r["people"] = json::array(); }, "no car starts away"},
        {"more than 100 cells",
         [](json& r) { r["gridNumRows"] = 11; r["gridNumColumns"] = 10; }, "more than 100"},
        {"grid too short", [](json& r) { r["grid"].erase(8); }, "grid holds 8 values"},
        {"row names", [](json& r) { r["rowNames"].push_back("4"); }, "rowNames holds 4 names for 3 rows"},
        {"column names", [](json& r) { r["colNames"] = {"A"}; }, "colNames holds 1 names for 3 columns"},
        {"no rows", [](json& r) { r["gridNumRows"] = 0; }, "at least 1"},
        {"bomb on no car", [](json& r) { r["bombs"] = {{{"Pos", {{"x", 1}, {"y", 1}}}, {"BombTimes", 3}}}; }, "bombs[0].Pos"},
        {"two bombs on a car",
         [](json& r) { json b = {{"Pos", {{"x", 0}, {"y", 0}}}, {"BombTimes", 3}}; r["bombs"] = {b, b}; }, "already carries a bomb"},
        {"key on no car",
         [](json& r) { r["obstacles"] = {{{"KeyPos", {{"x", 1}, {"y", 2}}}, {"ObstaclePos", json::array()}}}; }, "obstacles[0].KeyPos"},
        {"two keys on a car",
         [](json& r) { json k = {{"KeyPos", {{"x", 0}, {"y", 0}}}, {"ObstaclePos", json::array()}}; r["obstacles"] = {k, k}; },
         "already carries a key"},
        {"gate outside",
         [](json& r) { r["obstacles"] = {{{"KeyPos", {{"x", 0}, {"y", 0}}}, {"ObstaclePos", {{{"x", 1}, {"y", 7}}}}}}; },
         "ObstaclePos[0] (1, 7) lies outside"},
        {"member of the wrong type", [](json& r) { r["grid"] = "none"; }, "expected an array"},
        {"a billion moves", [](json& r) { r["moveCount"] = 1000000000; }, "moveCount 1000000000 lies outside 0..9999"},
        {"negative moves", [](json& r) { r["moveCount"] = -1; }, "moveCount -1 lies outside"},
        {"time past a day", [](json& r) { r["levelTime"] = 2147483647; }, "levelTime 2147483647 lies outside"},
    };
    for (const Case& c : cases) {
        // Starts from a fresh record on every pass, so the damage of one case cannot carry over
        // into the next.
        json broken = GoodRecord();
        c.breakIt(broken);
        std::vector<std::string> errors;
        // The broken record sits between two sound ones, which shows that reading goes on after a
        // refusal. The refused record keeps its place at index 1, so the indices of its neighbours
        // do not shift.
        auto set = SetOf({GoodRecord(), broken, GoodRecord()}, &errors);
        SCOPED_TRACE(c.rule);
        EXPECT_TRUE(set->IsValid(&set->levelData[0]));
        EXPECT_FALSE(set->IsValid(&set->levelData[1]));
        EXPECT_TRUE(set->IsValid(&set->levelData[2]));
        EXPECT_EQ(set->ValidCount(), 2);
        const std::string& why = set->Refusal(&set->levelData[1]);
        // Levels are counted from 0, so the middle record is level 1. The space after the number
        // keeps "level 1" from matching a longer number such as "level 10".
        EXPECT_NE(why.find("Test_Level_Config level 1 "), std::string::npos) << why;
        EXPECT_NE(why.find(c.says), std::string::npos) << why;
        // A refused record reports one message even when it breaks several rules. The 11 x 10 case
        // has 110 cells and also a grid of just 9 values, yet the cell limit is what gets
        // reported.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], why);
    }
}

// An array at the top has no levelData member. The result is still a usable set without levels,
// plus one message naming the source.
TEST(LevelConfigDataTest, DocumentWithoutLevelsGivesAnEmptySet) {
    std::vector<std::string> errors;
    auto set = LevelConfigData::Read(json::array(), "Broken", &errors);
    EXPECT_TRUE(set->levelData.empty());
    // Looking up an index in an empty set gives null, so callers have to check the result before
    // using it.
    EXPECT_EQ(set->GetFromIndex(3), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Broken"), std::string::npos);
}

// With three records, index 7 wraps to 7 % 3 = 1 and 3 wraps to 0, while a negative index gives
// null instead of wrapping. Comparing addresses shows that the lookup returns the set's own
// records, not copies.
TEST(LevelConfigDataTest, DesignIndexWrapsModuloTheSet) {
    auto set = SetOf({GoodRecord(), GoodRecord(), GoodRecord()});
    EXPECT_EQ(set->GetFromIndex(1), &set->levelData[1]);
    EXPECT_EQ(set->GetFromIndex(7), &set->levelData[1]);
    EXPECT_EQ(set->GetFromIndex(3), &set->levelData[0]);
    EXPECT_EQ(set->GetFromIndex(-1), nullptr);
    EXPECT_EQ(set->DesignId2Index(42), 0);  // the id cache stays empty
    // Since the unknown id maps to index 0, this lookup ends at the first record and not at null;
    // the union key lookup below does return null.
    EXPECT_EQ(set->GetFromDesignId(42), &set->levelData[0]);
    EXPECT_EQ(set->GetFromUnionKey("x"), nullptr);
}

// Reads the real level file from the content directory the build passes in, so a level edited into
// breaking a rule fails here.
TEST(LevelConfigDataTest, ShippedNormalSetIsAllValid) {
    std::ifstream file(std::string(GRIDPARK_CONTENT_DIR) + "/Levels/All_Level_Config.json");
    ASSERT_TRUE(file) << "content/Levels/All_Level_Config.json";
    std::vector<std::string> errors;
    auto set = LevelConfigData::Read(json::parse(file), "All_Level_Config", &errors);
    // A lower bound and not an exact count, so levels can be added without changing the test.
    EXPECT_GE(set->levelData.size(), 150u);
    EXPECT_EQ(set->ValidCount(), static_cast<int>(set->levelData.size()));
    // The streamed message is evaluated only when the check fails, and then the list holds at
    // least one entry, so front() is never called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace game
