// tests/game/data/DataTablesTest.cpp
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestFolder.h"
#include "engine/core/Log.h"
#include "game/data/DataTables.h"
#include "game/data/GameConfig.h"
#include "game/data/Guide.h"
#include "game/data/Level.h"
#include "game/data/RoadMap.h"
#include "game/data/Shop.h"

namespace game::data {
namespace {

/// A fresh store and a fresh content root per test, and the log lines they write.
struct DataTablesTest : ::testing::Test {
    // Declared before the content root, so it is built first and destroyed last among these
    // members, and is already in place when SetUp makes the store.
    engine::CapturingLogSink log;
    // Points the engine's content path at an empty temporary folder, and puts the previous path
    // back when the test object is destroyed.
    test::ContentRoot content;
    DataTables* tables = nullptr;

    void SetUp() override {
        // The reset comes before Create so that no tables or errors left by an earlier test reach
        // this one.
        DataTables::I.reset();
        tables = DataTables::Create();
    }
    void TearDown() override { DataTables::I.reset(); }

    /// The small fixture package: a single table, an array table ("isArray" as text) and the tutorial.
    void WriteFixture() {
        // The key is the file name under Data without ".json", and the type is the full record
        // name that decides which struct the file is read into.
        content.Write("Data/_Index.json", R"([
            {"key": "GameConfig", "type": "ScriptRes.Data.GameConfig", "isArray": false},
            {"key": "RoadMap", "type": "ScriptRes.Data.RoadMap", "isArray": "True"},
            {"key": "Guide", "type": "ScriptRes.Data.Guide", "isArray": "false"}
        ])");
        // No prop_timer_add: it keeps its zero. "unused" names no field and is ignored.
        content.Write("Data/GameConfig.json", R"({"reward_money": 40, "max_energy_amount": 5,
            "delay_to_show_result": 1.2, "keep_playing_cost": [100, 200, 300], "unused": 1})");
        // The ids 7 and 3 differ from the positions 0 and 1, so a lookup that used the id would
        // fail the tests. Each id list has as many items as its count list, as a RoadMap row must
        // to be accepted.
        content.Write("Data/RoadMap.json", R"([
            {"id": 7, "count": 2, "free_id": [6], "free_count": [50], "golden_id": [6], "golden_count": [80]},
            {"id": 3, "count": 3, "free_id": [5], "free_count": [1], "golden_id": [5, 6], "golden_count": [2, 100],
             "box_tex": "PinkChest"}
        ])");
        // Level0 is the one step list given, which leaves Level2 free to serve as the absent list
        // in PathLookups.
        content.Write("Data/Guide.json", R"({"GuideLen": 2,
            "Level0": [{"GroupId": [1, 2], "IsEnd": false}, {"GroupId": [3, 0], "IsEnd": true}]})");
    }
};

TEST_F(DataTablesTest, FixtureLoadsIntoTypedTables) {
    WriteFixture();
    // Fatal on failure, since the checks below dereference the loaded tables; the error text then
    // says which table was refused.
    ASSERT_TRUE(tables->Load()) << tables->ErrorText();
    EXPECT_FALSE(tables->HasErrors());

    const GameConfig* config = tables->Get<GameConfig>();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->reward_money, 40);
    EXPECT_EQ(config->max_energy_amount, 5);
    // 1.2 has no exact binary form, so the comparison allows the small rounding difference that
    // EXPECT_EQ would not.
    EXPECT_FLOAT_EQ(config->delay_to_show_result, 1.2f);
    EXPECT_EQ(config->keep_playing_cost, (std::vector<int>{100, 200, 300}));
    EXPECT_EQ(config->prop_timer_add, 0);

    // "isArray" given as the text "True" loads an array like the boolean.
    TableArray<RoadMap> roadMap = tables->GetArray<RoadMap>();
    ASSERT_TRUE(roadMap);
    ASSERT_EQ(roadMap.size(), 2u);
    EXPECT_EQ(roadMap[1].golden_count, (std::vector<int>{2, 100}));
    int wins = 0;
    // Walks the array with begin and end instead of the index operator: 2 + 3 gives the 5 expected
    // below.
    for (const RoadMap& row : roadMap) wins += row.count;
    EXPECT_EQ(wins, 5);

    // Rows are found by position, whatever their own id says.
    const RoadMap* first = tables->GetFromArray<RoadMap>(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id, 7);
    EXPECT_EQ(tables->GetFromArray<RoadMap>(1)->box_tex, "PinkChest");

    // Has takes the full type name from the index. Shop is a known record type, but no index entry
    // loads it.
    EXPECT_TRUE(tables->Has("ScriptRes.Data.Guide"));
    EXPECT_FALSE(tables->Has("ScriptRes.Data.Shop"));
}

TEST_F(DataTablesTest, LookupsOutsideTheDataAreLoggedFailures) {
    WriteFixture();
    ASSERT_TRUE(tables->Load());
    // Drops what Load wrote, so the checks below can be met just by lines from the lookups.
    log.Clear();

    // The fixture has rows 0 and 1: -1 is just below the range, 2 is the length and so the first
    // position past the end, and 1000 is far outside.
    for (int id : {-1, 2, 1000}) {
        EXPECT_EQ(tables->GetFromArray<RoadMap>(id), nullptr) << id;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "row " + std::to_string(id) + " is outside")) << id;
    }
    EXPECT_EQ(tables->GetArray<RoadMap>().Find(2), nullptr);

    // Tables that were never loaded, and a single table asked for as an array.
    EXPECT_EQ(tables->Get<Shop>(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ScriptRes.Data.Shop is not loaded"));
    // A failed array lookup still returns an object. It converts to false and reports size 0, so
    // callers can test it or loop over it without a null check.
    EXPECT_FALSE(tables->GetArray<GameConfig>());
    EXPECT_EQ(tables->GetArray<GameConfig>().size(), 0u);
    EXPECT_EQ(tables->GetFromArray<GameConfig>(0), nullptr);
    // The mismatch fails the other way round too: a table loaded as an array is not handed out as
    // a single record.
    EXPECT_EQ(tables->Get<RoadMap>(), nullptr);
}

TEST_F(DataTablesTest, PathLookups) {
    WriteFixture();
    ASSERT_TRUE(tables->Load());

    struct Case {
        const char* path;
        const char* text;
    };
    // A path is the record's short type name, then a field name. Values come back as text, with
    // lists in compact JSON. prop_timer_add is not in the file yet yields "0", so a lookup also
    // covers fields that kept their default.
    const Case cases[] = {
        {"GameConfig", ""},  // the table alone names no field
        {"GameConfig/reward_money", "40"},
        {"GameConfig/delay_to_show_result", "1.2"},
        {"GameConfig/prop_timer_add", "0"},
        {"GameConfig/keep_playing_cost", "[100,200,300]"},
        {"Guide/GuideLen", "2"},
    };
    for (const Case& c : cases) EXPECT_EQ(tables->GetFieldByPath(c.path), c.text) << c.path;

    // GetValueByPath returns the value as JSON and keeps the kind of number: 1.2 is floating point
    // and 40 is an integer, which the text form would not tell apart.
    const nlohmann::json* delay = tables->GetValueByPath("GameConfig/delay_to_show_result");
    ASSERT_NE(delay, nullptr);
    EXPECT_TRUE(delay->is_number_float());
    EXPECT_TRUE(tables->GetValueByPath("GameConfig/reward_money")->is_number_integer());

    // The elements are converted to the caller's type and written to the vector passed in; the
    // return value says whether the path could be read as an array.
    std::vector<Guide_GuideData> steps;
    ASSERT_TRUE(tables->GetArrayByPath("Guide/Level0", steps));
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].GroupId, (std::vector<int>{3, 0}));
    EXPECT_TRUE(steps[1].IsEnd);
    // An absent list counts as success with nothing in it, unlike no_such_field below, which is an
    // error. Callers therefore have to look at the vector as well as the result.
    std::vector<Guide_GuideData> none;
    ASSERT_TRUE(tables->GetArrayByPath("Guide/Level2", none));  // absent in the table: no steps
    EXPECT_TRUE(none.empty());

    // With GetItemByPath the table name alone is a full path and gives the whole record, while
    // GetFieldByPath returns empty text for the same kind of path.
    Guide guide;
    ASSERT_TRUE(tables->GetItemByPath("Guide", guide));
    EXPECT_EQ(guide.GuideLen, 2);

    // Bad paths: a missing table, an array table, a missing field, a walk past a plain
    // value or an array. Each is logged and gives nothing.
    for (const char* bad : {"Shop/ShopGift", "RoadMap/count", "GameConfig/no_such_field",
                            "GameConfig/reward_money/more", "Guide/Level0/GroupId", "ScriptRes.Data.GameConfig"}) {
        // Cleared for each path so that a message about an earlier one cannot count. The message
        // has to quote the whole path that was asked for.
        log.Clear();
        EXPECT_EQ(tables->GetFieldByPath(bad), "") << bad;
        EXPECT_EQ(tables->GetValueByPath(bad), nullptr) << bad;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, bad)) << bad;
    }
    // The path itself is good but leads to the plain number 40, so reading it as an array fails.
    std::vector<int> ints;
    EXPECT_FALSE(tables->GetArrayByPath("GameConfig/reward_money", ints));
}

TEST_F(DataTablesTest, BrokenTablesNameTheirFileAndFieldAndLeaveTheOthersLoaded) {
    struct Case {
        const char* name;
        const char* index;      // the index text
        const char* file;       // the broken table's file (none: missing)
        const char* text;
        const char* expected;   // what the error must say
    };
    // Messages start with the file, without ".json", followed by the place inside it: $ is the
    // root and indices count from 0. In "Data/RoadMap: $[1].golden_id[1]" that is the second row
    // and the second item of its golden_id, the "x". Faults in the index are reported against
    // Data/_Index in the same form.
    const Case cases[] = {
        {"wrong field type", R"([{"key": "GameConfig", "type": "ScriptRes.Data.GameConfig", "isArray": false}])",
         "Data/GameConfig.json", R"({"reward_money": "many"})", "Data/GameConfig: $.reward_money: expected an integer"},
        {"wrong element in a row",
         R"([{"key": "RoadMap", "type": "ScriptRes.Data.RoadMap", "isArray": true}])", "Data/RoadMap.json",
         R"([{"count": 1}, {"golden_id": [5, "x"]}])", "Data/RoadMap: $[1].golden_id[1]: expected an integer"},
        {"row that is no object", R"([{"key": "RoadMap", "type": "ScriptRes.Data.RoadMap", "isArray": true}])",
         "Data/RoadMap.json", R"([{"count": 1}, 4])", "Data/RoadMap: $[1]: expected an object"},
        {"single table given an array",
         R"([{"key": "GameConfig", "type": "ScriptRes.Data.GameConfig", "isArray": false}])",
         "Data/GameConfig.json", "[]", "Data/GameConfig: $: expected an object"},
        {"invalid JSON", R"([{"key": "GameConfig", "type": "ScriptRes.Data.GameConfig", "isArray": false}])",
         "Data/GameConfig.json", R"({"reward_money": )", "Data/GameConfig: invalid JSON"},
        {"missing table", R"([{"key": "GameConfig", "type": "ScriptRes.Data.GameConfig", "isArray": false}])",
         nullptr, nullptr, "Data/GameConfig: the table named by Data/_Index is missing"},
        {"short type name", R"([{"key": "GameConfig", "type": "GameConfig", "isArray": false}])",
         "Data/GameConfig.json", "{}", "Data/GameConfig: unknown record type \"GameConfig\""},
        {"unknown type", R"([{"key": "GameConfig", "type": "ScriptRes.Data.Nope", "isArray": false}])",
         "Data/GameConfig.json", "{}", "unknown record type \"ScriptRes.Data.Nope\""},
        {"type that is no table", R"([{"key": "GameConfig", "type": "Engine.Transform", "isArray": false}])",
         "Data/GameConfig.json", "{}", "Engine.Transform"},
        {"bad isArray", R"([{"key": "GameConfig", "type": "ScriptRes.Data.GameConfig", "isArray": "yes"}])",
         "Data/GameConfig.json", "{}", "Data/_Index: $[0].isArray: expected true or false"},
        {"key that leaves the folder", R"([{"key": "../GameConfig", "type": "ScriptRes.Data.GameConfig"}])",
         nullptr, nullptr, "Data/_Index: $[0].key"},
        {"index that is no array", R"({"key": "GameConfig"})", nullptr, nullptr, "Data/_Index: $: expected an array"},
        {"broken index", R"([{"key": )", nullptr, nullptr, "Data/_Index: invalid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so files from an earlier case cannot stand in for one that
        // should be missing. At the end of the pass its destructor puts back the fixture's content
        // root.
        test::ContentRoot root;
        DataTables::I.reset();
        DataTables* store = DataTables::Create();
        log.Clear();
        // A good table sits beside the broken one (unless the index itself is broken).
        std::string index = c.index;
        // False for the two cases where the index itself is unusable: the object starts with a
        // brace, and the cut-off text starts with a bracket but ends in a space.
        const bool indexIsArray = index.front() == '[' && index.back() == ']';
        // Cuts the closing bracket and appends a second entry, turning [X] into [X, Guide]. Guide
        // comes after the broken table, so it loads only if Load carries on past the failure.
        if (indexIsArray)
            index = index.substr(0, index.size() - 1) +
                    R"(, {"key": "Guide", "type": "ScriptRes.Data.Guide", "isArray": false}])";
        root.Write("Data/_Index.json", index);
        root.Write("Data/Guide.json", R"({"GuideLen": 3})");
        // A null file leaves the table unwritten, which is how the missing-table case is made.
        if (c.file) root.Write(c.file, c.text);

        // False means that at least one table failed, not that nothing was loaded: Guide is still
        // there afterwards whenever the index could be read.
        EXPECT_FALSE(store->Load());
        ASSERT_TRUE(store->HasErrors());
        EXPECT_NE(store->ErrorText().find(c.expected), std::string::npos) << store->ErrorText();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.expected));
        // A case breaks at most one of these two and does not index the other, so neither may be
        // present.
        EXPECT_FALSE(store->Has("ScriptRes.Data.GameConfig"));
        EXPECT_FALSE(store->Has("ScriptRes.Data.RoadMap"));
        if (indexIsArray) {
            ASSERT_NE(store->Get<Guide>(), nullptr);
            EXPECT_EQ(store->Get<Guide>()->GuideLen, 3);
        }
    }
}

// The screens divide by a road-map level's count and read ids with counts pairwise: rows that
// would make them divide by zero or read past a list are refused, naming the file and row.
TEST_F(DataTablesTest, RewardRowsTheScreensCannotShowAreRefused) {
    struct Case {
        const char* name;
        const char* file;
        const char* rows;
        const char* expected;
    };
    const char* road = R"("free_id": [6], "free_count": [40], "golden_id": [6], "golden_count": [100])";
    // A level that passes every check, used as the first row so that the error has to name row
    // $[1].
    const std::string ok = std::string(R"({"count": 1, )") + road + "}";
    const Case cases[] = {
        {"count 0", "RoadMap", R"({"count": 0, "free_id": [6], "free_count": [40], "golden_id": [6], "golden_count": [1]})",
         "Data/RoadMap: $[1]: count is 0"},
        {"count below 0", "RoadMap", R"({"count": -2, "free_id": [6], "free_count": [4], "golden_id": [6], "golden_count": [1]})",
         "Data/RoadMap: $[1]: count is -2"},
        {"no free reward", "RoadMap", R"({"count": 1, "golden_id": [6], "golden_count": [1]})",
         "Data/RoadMap: $[1]: free_id is empty"},
        {"no golden reward", "RoadMap", R"({"count": 1, "free_id": [6], "free_count": [1]})",
         "Data/RoadMap: $[1]: golden_id is empty"},
        {"free counts short", "RoadMap", R"({"count": 1, "free_id": [6, 11], "free_count": [1], "golden_id": [6], "golden_count": [1]})",
         "Data/RoadMap: $[1]: free_id has 2 items but free_count has 1"},
        {"golden counts long", "RoadMap", R"({"count": 1, "free_id": [6], "free_count": [1], "golden_id": [6], "golden_count": [1, 2]})",
         "Data/RoadMap: $[1]: golden_id has 1 items but golden_count has 2"},
        {"box counts short", "WinStreak", R"({"prop_id": [6, 11], "prop_count": [100], "boxId": "PinkChest"})",
         "Data/WinStreak: $[1]: prop_id has 2 items but prop_count has 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ContentRoot root;
        DataTables::I.reset();
        DataTables* store = DataTables::Create();
        // One name serves as the index key, the end of the type name and the file name, so each
        // case's `file` must match a record type exactly.
        root.Write("Data/_Index.json", std::string(R"([{"key": ")") + c.file + R"(", "type": "ScriptRes.Data.)" +
                                           c.file + R"(", "isArray": true}])");
        // The leading row must be valid for its own table. For WinStreak two empty lists are
        // enough, whereas a RoadMap level needs both rewards and a count above 0.
        const std::string first = std::string(c.file) == "RoadMap" ? ok : R"({"prop_id": [], "prop_count": []})";
        root.Write(std::string("Data/") + c.file + ".json", "[" + first + ", " + c.rows + "]");
        EXPECT_FALSE(store->Load());
        EXPECT_NE(store->ErrorText().find(c.expected), std::string::npos) << store->ErrorText();
        // One bad row refuses the whole table; the good first row is not kept on its own.
        EXPECT_FALSE(store->Has(std::string("ScriptRes.Data.") + c.file));
    }
    // A box-less rung (both lists empty) and a well-formed level load.
    test::ContentRoot root;
    // A new store, so the refusals from the loop above cannot make this Load fail.
    DataTables::I.reset();
    DataTables* store = DataTables::Create();
    root.Write("Data/_Index.json", R"([{"key": "RoadMap", "type": "ScriptRes.Data.RoadMap", "isArray": true},
        {"key": "WinStreak", "type": "ScriptRes.Data.WinStreak", "isArray": true}])");
    root.Write("Data/RoadMap.json", "[" + ok + "]");
    root.Write("Data/WinStreak.json", R"([{"prop_id": [], "prop_count": []}, {"prop_id": [6], "prop_count": [100]}])");
    EXPECT_TRUE(store->Load()) << store->ErrorText();
}

TEST_F(DataTablesTest, MissingIndexIsReported) {
    // Nothing was written to the content root, so Load finds no index to read.
    EXPECT_FALSE(tables->Load());
    EXPECT_NE(tables->ErrorText().find("Data/_Index: the table index is missing"), std::string::npos);
}

TEST_F(DataTablesTest, TheLastTableOfOneTypeWins) {
    // Two keys with one type. Tables are held by type, so the second entry replaces the first, and
    // the order in the index decides which remains.
    content.Write("Data/_Index.json", R"([
        {"key": "ConfigA", "type": "ScriptRes.Data.GameConfig", "isArray": false},
        {"key": "ConfigB", "type": "ScriptRes.Data.GameConfig", "isArray": false}])");
    content.Write("Data/ConfigA.json", R"({"reward_money": 1})");
    content.Write("Data/ConfigB.json", R"({"reward_money": 2})");
    ASSERT_TRUE(tables->Load());
    EXPECT_EQ(tables->Get<GameConfig>()->reward_money, 2);
    // The path starts with the type's short name, not the index key: neither file is called
    // GameConfig, yet the lookup works and reads the later table.
    EXPECT_EQ(tables->GetFieldByPath("GameConfig/reward_money"), "2");
}

TEST_F(DataTablesTest, TypedAddServesTestsWithoutFiles) {
    // No file is written and Load is not called: Add fills the store directly. A record becomes a
    // single table and a vector becomes an array table, and both answer the same lookups as loaded
    // ones.
    GameConfig config;
    config.reward_hammer = 3;
    tables->Add(config);
    Level_Boss_Reward a, b;
    a.reward = 10;
    b.reward = 20;
    tables->Add(std::vector<Level_Boss_Reward>{a, b});
    EXPECT_EQ(tables->Get<GameConfig>()->reward_hammer, 3);
    EXPECT_EQ(tables->GetFieldByPath("GameConfig/reward_hammer"), "3");
    EXPECT_EQ(tables->GetFromArray<Level_Boss_Reward>(1)->reward, 20);
}

}  // namespace
}  // namespace game::data
