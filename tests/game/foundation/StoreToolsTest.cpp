// tests/game/foundation/StoreToolsTest.cpp
#include <gtest/gtest.h>

#include <array>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "game/foundation/DataProgress.h"
#include "game/foundation/DateHelper.h"
#include "game/foundation/FrameworkTools.h"
#include "game/foundation/StoreTools.h"

namespace game {
namespace {

// Checks the typed values that StoreTools keeps in the key-value store, and the helpers built on
// stored values: DateHelper, DataProgress and the splitting in FrameworkTools. The tests write
// through one side and read through the other, so they pin the raw form in the store as well as
// the value that comes back. Every fixture test shares the process-wide main store, which is
// closed before and after each one; loops over cases also have to clear or overwrite their key
// between rounds.
class StoreToolsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::KeyValueStore::CloseMain(); }
    void TearDown() override { engine::KeyValueStore::CloseMain(); }
    // Asks for the main store at each call, so no reference is held across CloseMain.
    engine::KeyValueStore& store() { return engine::KeyValueStore::Main(); }
};

TEST_F(StoreToolsTest, EncodingsAsTheStoreHoldsThem) {
    StoreTools::SetLong("L", -42);
    StoreTools::SetBool("B", true);
    const int arr[] = {3, 0, 12};
    StoreTools::SetIntArray("A", arr);
    const int one[] = {5};
    StoreTools::SetIntArray("One", one);
    StoreTools::SetInt("I", 42);
    StoreTools::SetFloat("F", 0.5f);

    // A long is held as decimal text, a bool as the int 1 and an array as items joined by commas,
    // with no comma after the last one.
    EXPECT_EQ(store().GetString("L"), "-42");
    EXPECT_EQ(store().GetInt("B"), 1);
    EXPECT_EQ(store().GetString("A"), "3,0,12");
    EXPECT_EQ(store().GetString("One"), "5");
    EXPECT_EQ(StoreTools::GetInt("I", 0), 42);
    EXPECT_EQ(StoreTools::GetFloat("F", 0), 0.5f);
    EXPECT_EQ(StoreTools::GetLong("L"), -42);
    EXPECT_EQ(StoreTools::GetLong("Missing"), 0);
}

// The default counts only for a missing key. A stored 0, 2 or -1 reads as false even when the
// default is true.
TEST_F(StoreToolsTest, BoolIsTrueOnlyForAStoredOne) {
    struct Case {
        std::optional<int> stored;
        bool defaultValue;
        bool expected;
    };
    const Case cases[] = {
        {1, false, true},  {0, true, false},           {2, true, false},
        {-1, true, false}, {std::nullopt, true, true}, {std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        // Without this the value of the case before would still be there, and the missing-key
        // cases would not test a missing key.
        store().DeleteAll();
        if (c.stored) store().SetInt("B", *c.stored);
        EXPECT_EQ(StoreTools::GetBool("B", c.defaultValue), c.expected)
            << (c.stored ? *c.stored : -99) << " default " << c.defaultValue;
    }
}

// An empty item reads as 0 and spaces or a plus sign are accepted, but one bad item gives up the
// whole array: "1,x,3" yields no value, not {1, 3}.
TEST_F(StoreToolsTest, IntArrayReads) {
    struct Case {
        const char* stored;  // null: missing
        std::optional<std::vector<int>> expected;
    };
    const Case cases[] = {
        {nullptr, std::nullopt},
        {"", std::nullopt},
        {"1,,3", std::vector<int>{1, 0, 3}},
        {" -4 ,+5", std::vector<int>{-4, 5}},
        {"7", std::vector<int>{7}},
        {"1,x,3", std::nullopt},          // not decimal: the default, with a warning
        {"1,99999999999", std::nullopt},  // out of the int range
    };
    for (const Case& c : cases) {
        store().DeleteAll();
        if (c.stored) store().SetString("A", c.stored);
        EXPECT_EQ(StoreTools::GetIntArray("A"), c.expected) << (c.stored ? c.stored : "(missing)");
    }
}

TEST_F(StoreToolsTest, UnparsableValuesFallBackWithAWarning) {
    engine::CapturingLogSink log;
    store().SetString("A", "1,x,3");
    EXPECT_FALSE(StoreTools::GetIntArray("A").has_value());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"A\""));
    store().SetString("L", "12abc");
    EXPECT_EQ(StoreTools::GetLong("L"), 0);
    EXPECT_EQ(store().GetString("L"), "12abc");  // the stored value stays as it was
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"L\""));
}

// Here the caller's array sets how many items are read. An empty item leaves its slot as it was,
// so "4," gives {4, -1}, and a failure leaves the whole array alone: in "4,y" the 4 is not written
// either.
TEST_F(StoreToolsTest, IntArrayInPlace) {
    struct Case {
        const char* stored;
        bool ok;
        std::array<int, 2> after;
    };
    const Case cases[] = {
        {"7,8,9", true, {7, 8}},  {"4,", true, {4, -1}},   {",5", true, {-1, 5}}, {"", false, {-1, -1}},
        {"4,y", false, {-1, -1}}, {"4,5,z", true, {4, 5}},  // items past the array are not read
    };
    for (const Case& c : cases) {
        store().SetString("A", c.stored);
        // The -1 marks a slot that was not written, which a 0 could not tell from a stored zero.
        std::array<int, 2> array = {-1, -1};
        EXPECT_EQ(StoreTools::GetIntArray("A", array), c.ok) << c.stored;
        EXPECT_EQ(array, c.after) << c.stored;
    }
}

// A stamp that fits a signed 32-bit int is stored as one. 2208988800 is above 2147483647, so it is
// stored as text.
TEST_F(StoreToolsTest, TimeStampsUseTheIntFormUntilTheyNeedMore) {
    engine::CapturingLogSink log;
    StoreTools::SetTimeStamp("T", 1767225600);
    EXPECT_EQ(store().GetInt("T"), 1767225600);
    EXPECT_EQ(StoreTools::GetTimeStamp("T"), 1767225600);
    // Reuses the key that holds an int, so the change from one form to the other is tested too.
    StoreTools::SetTimeStamp("T", 2208988800LL);
    EXPECT_EQ(store().GetString("T"), "2208988800");
    EXPECT_EQ(StoreTools::GetTimeStamp("T"), 2208988800LL);
    EXPECT_EQ(StoreTools::GetTimeStamp("Missing", 7), 7);
    store().SetInt("Old", 123);  // as older saves hold it
    EXPECT_EQ(StoreTools::GetTimeStamp("Old"), 123);
    // Either form is the stamp's own: neither is a value of the wrong type.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "cannot be used"));
}

TEST(FrameworkToolsTest, SplitKeepsEmptyItems) {
    auto items = FrameworkTools::Split("1,,2", ",");
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1], "");
    // The second argument is a set of separator characters, not one long separator: ";," cuts at
    // both the semicolon and the comma.
    EXPECT_EQ(FrameworkTools::Split("a;b,c", ";,").size(), 3u);
    EXPECT_EQ(FrameworkTools::Split("", ",").size(), 1u);
    // Letter case does not matter and an empty item is false, but an unknown word such as "yes"
    // makes the whole result empty.
    auto bools = FrameworkTools::stringToBoolArray("TRUE,,false", ",");
    ASSERT_TRUE(bools);
    EXPECT_EQ(*bools, (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(FrameworkTools::stringToBoolArray("yes", ","));
}

TEST_F(StoreToolsTest, DayNumberCountsWholePeriodsSinceTheFirstLaunch) {
    // The first launch is at 01:00 UTC. After 86399 seconds midnight has passed, yet the day
    // number is still 0, because it counts full spans of 86400 seconds from the launch and not
    // calendar days.
    engine::ScriptedClock clock(1767225600.0 + 3600);
    engine::ScopedClock scope(clock);
    DateHelper first;
    first.Init();
    EXPECT_EQ(store().GetInt("First_Login"), 1767225600 + 3600);
    clock.Advance(86399);
    EXPECT_EQ(first.GetDayNumber(), 0);
    clock.Advance(1);
    EXPECT_EQ(first.GetDayNumber(), 1);

    DateHelper later;  // a later launch keeps the stamp of the first
    later.Init();
    EXPECT_EQ(later.first_login_time, 1767225600 + 3600);
}

TEST_F(StoreToolsTest, DataProgressStepsAndStoresThePair) {
    DataProgress p;
    p.Init(0, 4, "BossProgress");
    EXPECT_FALSE(store().HasKey("BossProgress"));  // Init writes nothing
    // After the last step the count wraps to 1, not to 0, and the progress is active only while
    // the step equals the length.
    for (int expected : {1, 2, 3, 4, 1}) {
        p.Step();
        EXPECT_EQ(p.step, expected);
        EXPECT_EQ(p.isActive(), expected == 4);
    }
    EXPECT_EQ(store().GetString("BossProgress"), "1,4");
    // At step 1 of 4 the current share is 1/4 and the share before that step is 0/4.
    EXPECT_FLOAT_EQ(p.GetPercent(), 0.25f);
    EXPECT_FLOAT_EQ(p.GetLastPercent(), 0.0f);

    // A stored pair wins over the arguments of Init: the length 9 is ignored, 4 of 4 is active at
    // once, and the next step wraps to "1,4".
    store().SetString("BossProgress", "4,4");
    DataProgress full;
    full.Init(0, 9, "BossProgress");
    EXPECT_TRUE(full.isActive());
    full.Step();
    EXPECT_EQ(store().GetString("BossProgress"), "1,4");
    EXPECT_FALSE(full.isActive());
}

// One number, a word in place of a number and a wrong separator are all refused with a warning
// that names the key, and the arguments of Init stay in force.
TEST_F(StoreToolsTest, DataProgressIgnoresAStoredValueThatIsNotAPair) {
    for (const char* bad : {"3", "x,4", "3;4"}) {
        engine::CapturingLogSink log;
        store().SetString("BossProgress", bad);
        DataProgress p;
        p.Init(0, 4, "BossProgress");
        EXPECT_EQ(p.step, 0) << bad;
        EXPECT_EQ(p.stepLen, 4) << bad;
        EXPECT_FALSE(p.isActive());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "BossProgress")) << bad;
    }
}

}  // namespace
}  // namespace game
