/*
 * Checks how registered record types are read from JSON and written back. The records below
 * register their fields under JSON names; reading looks values up by those names, and writing
 * produces JSON that reads back the same. A read context gathers error messages with the path of
 * each bad value, and the read returns false for the faulty inputs tried here. Keys that match no
 * field are passed over.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"

namespace engine::test {

// JSON carries the number, not the name: 6 reads as Coin.
enum class Kind { None = -1, Coin = 6 };

struct Reward {
    GP_RECORD(Reward)
    Kind kind = Kind::None;
    int count = 0;
};

// Covers the field kinds the reader is tested with: scalars, lists, nested records, a map, and the
// math and curve types. The title's default is what the error cases look for afterwards.
struct Table {
    GP_RECORD(Table)
    std::string title = "untitled";
    bool enabled = false;
    double ratio = 0.5;
    std::vector<int> levels;
    std::vector<Reward> rewards;
    std::map<std::string, float> weights;
    Vector3 offset;
    Quaternion turn = Quaternion::Identity();
    Color tint = Color::White();
    AnimationCurve curve;
};

GP_REGISTER(Reward, "Reward", "Test.Data.Reward") {
    t.Field("kind", &Reward::kind);
    t.Field("count", &Reward::count);
}

// These strings are the JSON keys, so renaming one changes the data format even if the member
// keeps its name.
GP_REGISTER(Table, "Table", "Test.Data.Table") {
    t.Field("title", &Table::title);
    t.Field("enabled", &Table::enabled);
    t.Field("ratio", &Table::ratio);
    t.Field("levels", &Table::levels);
    t.Field("rewards", &Table::rewards);
    t.Field("weights", &Table::weights);
    t.Field("offset", &Table::offset);
    t.Field("turn", &Table::turn);
    t.Field("tint", &Table::tint);
    t.Field("curve", &Table::curve);
}

namespace {

TEST(FieldCodec, IntegersWrittenAsWholeFloatsReadUpToTheirRangesEdges) {
    Table t;
    FieldReadContext ctx("Data/Table");
    // Numbers with ".0" are parsed as doubles, which hold each 32-bit integer exactly, so both
    // ends of the range can be accepted without loss.
    EXPECT_TRUE(ReadFields(Table::StaticType(), &t,
                           nlohmann::json::parse(R"({"levels": [2147483647.0, -2147483648.0, 4.0, 2147483647]})"), ctx));
    // The minimum is written as a subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(t.levels, (std::vector<int>{2147483647, -2147483647 - 1, 4, 2147483647}));
}

TEST(FieldCodec, ReadsARecordWithEveryKindOfField) {
    auto j = nlohmann::json::parse(R"({
        "title": "Shop", "enabled": 1, "ratio": 2, "levels": [1, 2, 3],
        "rewards": [{"kind": 6, "count": 100}], "weights": {"a": 0.25},
        "offset": [1, 2, 3], "turn": {"x": 0, "y": 90, "z": 0}, "tint": "#FF000080",
        "curve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 2, "inTangent": 2}]},
        "notAField": {"deep": true}})");
    Table t;
    FieldReadContext ctx("Data/Table");
    // Looser spellings are accepted too: 1 for a bool, a whole number for a double. The unknown
    // key "notAField" does not make the read fail.
    EXPECT_TRUE(ReadFields(Table::StaticType(), &t, j, ctx));
    EXPECT_EQ(t.title, "Shop");
    EXPECT_TRUE(t.enabled);
    EXPECT_DOUBLE_EQ(t.ratio, 2.0);
    EXPECT_EQ(t.levels, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(t.rewards.size(), 1u);
    EXPECT_EQ(t.rewards[0].kind, Kind::Coin);
    EXPECT_FLOAT_EQ(t.weights["a"], 0.25f);
    EXPECT_FLOAT_EQ(t.offset.z, 3);
    // The turn is given as angles in degrees; 90 about y carries forward, +z, onto +x.
    EXPECT_NEAR((t.turn * Vector3::Forward()).x, 1, 1e-5);
    EXPECT_FLOAT_EQ(t.tint.r, 1);
    // The last two hex digits are alpha: 0x80 is 128 of 255.
    EXPECT_NEAR(t.tint.a, 128 / 255.0f, 1e-3);
    EXPECT_NEAR(t.curve.Evaluate(1), 2, 1e-5);

    // And back: what was written reads the same.
    nlohmann::json out;
    FieldWriteContext wctx;
    WriteFields(Table::StaticType(), &t, out, wctx);
    Table again;
    FieldReadContext ctx2;
    EXPECT_TRUE(ReadFields(Table::StaticType(), &again, out, ctx2));
    EXPECT_EQ(again.levels, t.levels);
    EXPECT_EQ(again.rewards[0].count, 100);
    // Sampled between the keys, where the result depends on tangents as well as on key values.
    EXPECT_NEAR(again.curve.Evaluate(0.5f), t.curve.Evaluate(0.5f), 1e-5);
}

TEST(FieldCodec, WrongTypesAreReportedWithPathAndKeepDefaults) {
    CapturingLogSink log;
    struct Case {
        const char* json;
        const char* path;
    };
    // Each path is a piece of the expected message. Range errors include 18446744073709551615,
    // which would turn into -1 in a plain cast to a signed type, and 2147483648.0, one above the
    // maximum. 1e-300 is within range but not whole, so it gets the integer message. Curve keys
    // are reported as $.curve[0], without the "keys" step.
    const Case cases[] = {
        {R"({"title": 5})", "Data/Table: $.title: expected a string"},
        {R"({"levels": [1, "x", 3]})", "$.levels[1]: expected an integer"},
        {R"({"levels": [1, 2.5]})", "$.levels[1]: expected an integer"},
        {R"({"rewards": [{"count": true}]})", "$.rewards[0].count"},
        {R"({"offset": [1, 2]})", "$.offset: expected an array of 3 numbers"},
        {R"({"tint": "#GG0000"})", "$.tint: bad colour text"},
        {R"({"levels": [99999999999]})", "number out of range"},
        {R"({"levels": [18446744073709551615]})", "number out of range"},
        {R"({"levels": [-99999999999]})", "number out of range"},
        {R"({"levels": [1.11111e49]})", "$.levels[0]: number out of range"},
        {R"({"levels": [-3e9]})", "number out of range"},
        {R"({"levels": [2147483648.0]})", "number out of range"},
        {R"({"levels": [1e-300]})", "expected an integer"},
        {R"({"curve": {"keys": [{"time": "soon"}]}})", "$.curve[0].time: expected a number"},
    };
    for (const auto& c : cases) {
        // A new table and context for each row, so the first error belongs to this row and the
        // title starts from its default.
        Table t;
        FieldReadContext ctx("Data/Table");
        EXPECT_FALSE(ReadFields(Table::StaticType(), &t, nlohmann::json::parse(c.json), ctx)) << c.json;
        ASSERT_FALSE(ctx.Errors().empty()) << c.json;
        EXPECT_NE(ctx.Errors()[0].find(c.path), std::string::npos) << ctx.Errors()[0];
        EXPECT_EQ(t.title, "untitled");
    }
}

}  // namespace
}  // namespace engine::test
