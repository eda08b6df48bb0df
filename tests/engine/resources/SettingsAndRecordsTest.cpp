/*
 * Checks how JSON objects become typed records, both through the settings loader and through the
 * record functions directly. Reading starts from a default record and overwrites the members that
 * are present with the right type, so a faulty field costs only itself. The loader logs the
 * collected errors with file and JSON path, whereas direct calls leave them in the read context
 * passed in. Only a top-level value of the wrong shape fails the whole settings load.
 */
#include <gtest/gtest.h>

#include "TestContent.h"
#include "engine/core/Log.h"
#include "engine/resources/Records.h"
#include "engine/resources/Resources.h"

namespace engine::test {
namespace {

class SettingsTest : public ContentTest {};

// The unknown member must not count as an error, and "scale", which the file leaves out, keeps
// 1.5.
TEST_F(SettingsTest, ReadsKnownMembersIgnoresUnknownAndDefaultsMissing) {
    content.Write("Settings/IAPSetting.json",
                  R"({"count": 3, "title": "shop", "rows": [{"id": 1, "name": "a"}], "unknown": {"x": 1}})");
    CapturingLogSink log;
    auto settings = Resources::LoadSettings<ResSettings>("Settings/IAPSetting");
    ASSERT_TRUE(settings);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(settings->count, 3);
    EXPECT_EQ(settings->title, "shop");
    EXPECT_FLOAT_EQ(settings->scale, 1.5f) << "missing members keep their defaults";
    ASSERT_EQ(settings->rows.size(), 1u);
    EXPECT_EQ(settings->rows[0].name, "a");
    EXPECT_EQ(Resources::LoadSettings<ResSettings>("Settings/IAPSetting"), settings) << "cached";
}

// Two of the values have the wrong type and give one error each. "count" keeps its default 7,
// while the whole number 2 is accepted for the floating-point "scale".
TEST_F(SettingsTest, WrongTypesAreReportedWithFileAndPathAndKeepDefaults) {
    content.Write("Settings/Bad.json",
                  R"({"count": "many", "scale": 2, "rows": [{"id": 1}, {"id": "two"}]})");
    CapturingLogSink log;
    auto settings = Resources::LoadSettings<ResSettings>("Settings/Bad");
    ASSERT_TRUE(settings) << "field errors leave a usable record";
    EXPECT_EQ(settings->count, 7);
    EXPECT_FLOAT_EQ(settings->scale, 2);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Settings/Bad.json: $.count: expected an integer"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Settings/Bad.json: $.rows[1].id"));
}

// Unlike a bad field, an array at the top or a missing file leaves nothing to fill, so the result
// is null, with one error per load.
TEST_F(SettingsTest, ASettingsAssetIsOneObject) {
    content.Write("Settings/List.json", "[1, 2]");
    CapturingLogSink log;
    EXPECT_EQ(Resources::LoadSettings<ResSettings>("Settings/List"), nullptr);
    EXPECT_EQ(Resources::LoadSettings<ResSettings>("Settings/Missing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Settings/List.json: $: a settings asset is one JSON object"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Settings/Missing'"));
}

// Callers may rely on row indexes matching the file: the number at index 1 becomes a default row
// and is not skipped, so id 6 stays at index 2.
TEST(RecordsTest, ArraysKeepRowPositionsAndReportBadRows) {
    CapturingLogSink log;
    FieldReadContext ctx("Data/Rows.json");
    auto rows =
        ReadRecordArray<Inner>(nlohmann::json::parse(R"([{"id": 4, "name": "a"}, 5, {"id": 6}])"), ctx);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, 4);
    EXPECT_EQ(rows[1].id, 0) << "a row that is no object stays a default row";
    EXPECT_EQ(rows[2].id, 6);
    ASSERT_EQ(ctx.Errors().size(), 1u);
    EXPECT_NE(ctx.Errors()[0].find("Data/Rows.json: $[1]: expected an object"), std::string::npos)
        << ctx.Errors()[0];

    // Uses a context of its own, because errors add up in the one above. An object in place of the
    // array gives no rows and leaves the context not Ok.
    FieldReadContext notArray("Data/One.json");
    EXPECT_TRUE(ReadRecordArray<Inner>(nlohmann::json::parse(R"({"id": 1})"), notArray).empty());
    EXPECT_FALSE(notArray.Ok());
}

// Writes a record and reads it back, including a plain list and nested rows, so names and types
// have to agree in both directions.
TEST(RecordsTest, WrittenRecordsReadBackTheSame) {
    ResSettings original;
    original.count = 11;
    original.title = "round";
    original.ids = {3, 1};
    original.rows = {{1, "x"}, {2, "y"}};
    nlohmann::json j = WriteRecord(original);
    EXPECT_EQ(j["title"], "round");
    FieldReadContext ctx("written");
    ResSettings copy = ReadRecord<ResSettings>(j, ctx);
    EXPECT_TRUE(ctx.Ok());
    EXPECT_EQ(copy.count, 11);
    EXPECT_EQ(copy.ids, original.ids);
    ASSERT_EQ(copy.rows.size(), 2u);
    EXPECT_EQ(copy.rows[1].name, "y");

    // Arrays have their own pair of functions; this takes the nested rows through them as a
    // top-level array.
    auto rows = ReadRecordArray<Inner>(WriteRecordArray(original.rows), ctx);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "x");
}

}  // namespace
}  // namespace engine::test
