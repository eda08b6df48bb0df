// tests/game/ui/NumberTextTest.cpp
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/data/DataTables.h"
#include "game/data/GameConfig.h"
#include "game/ui/NumberTextWithConvert.h"
#include "game/ui/VxTextNumber.h"
#include "game/ui/VxTextNumber_DataTable.h"

namespace game {
namespace {

// Tests create text components in a runtime of their own and move time only through Frames, so
// counts advance by known amounts.
class NumberTextTest : public ::testing::Test {
protected:
    template <class T>
    T* Make() {
        return engine::GameObject::Create("Number")->AddComponent<T>();
    }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) {
            // The step takes both the frame's length and the total real time, so the total has to
            // grow before the call. Eleven default frames make 1.1 s, a frame more than the
            // one-second counts used below.
            realtime_ += dt;
            rt.Step(dt, realtime_);
        }
    }
    engine::Runtime rt;
    double realtime_ = 0;
};

TEST_F(NumberTextTest, VxTextNumberFormats) {
    // Doubled braces are literal ones, so "{{{0}}}" prints 5 inside a single pair. N0 groups
    // thousands and D3 pads to three digits.
    struct Case {
        const char* format;
        int number;
        const char* shows;
    } cases[] = {{"{0}", 0, "0"},        {"{0}", -3, "-3"},       {"x{0}", 21, "x21"},
                 {"{0:N0}", 12345, "12,345"}, {"Lv.{0:D3}", 7, "Lv.007"}, {"{{{0}}}", 5, "{5}"}};
    auto* text = Make<VxTextNumber>();
    text->set_text("template");
    EXPECT_EQ(text->text(), "template");  // kept until the number is first set
    for (const Case& c : cases) {
        text->format = c.format;
        // The first case sets 0 and must still replace the template's text, so a first value of 0
        // may not be skipped as unchanged.
        text->set_number(c.number);
        EXPECT_EQ(text->text(), c.shows) << c.format;
    }
    auto* space = Make<VxTextNumberSpace>();
    space->set_number(-3);
    EXPECT_EQ(space->text(), "-3");
}

// A count to 100 over 1 s, then half a second later a count to 50: the number jumps to 100
// first and counts down from there.
TEST_F(NumberTextTest, NewCountCompletesTheRunningOne) {
    auto* text = Make<VxTextNumber>();
    text->set_number(0);
    text->AnimationTo(100, 1);
    // Half of the one-second count. Only the bounds are checked, so the test does not fix the
    // easing curve.
    Frames(5);
    EXPECT_GT(text->number(), 0);
    EXPECT_LT(text->number(), 100);
    text->AnimationTo(50, 1);
    // No frame has run since the second AnimationTo, so the jump to 100 happens inside that call.
    EXPECT_EQ(text->number(), 100);
    EXPECT_EQ(text->text(), "100");
    Frames(5);
    EXPECT_GT(text->number(), 50);
    EXPECT_LT(text->number(), 100);
    // Together with the five frames before, 1.1 s: past the end even if the summed steps fall
    // slightly short.
    Frames(6);
    EXPECT_EQ(text->number(), 50);
    EXPECT_EQ(text->text(), "50");
}

TEST_F(NumberTextTest, CountRunsInUnscaledTime) {
    auto* text = Make<VxTextNumber>();
    auto* plain = Make<NumberText>();
    // With the scale at 0, scaled time stands still, and a count running on it would never finish.
    engine::Time::timeScale = 0;
    text->AnimationTo(40, 1);
    plain->AnimationTo(2.5f, 1);
    Frames(11);
    EXPECT_EQ(text->text(), "40");
    EXPECT_FLOAT_EQ(plain->number(), 2.5f);
    // The scale is static and would stay 0 for later tests. The checks above are EXPECTs, so this
    // line is reached even when one fails.
    engine::Time::timeScale = 1;
}

TEST_F(NumberTextTest, NumberTextDecimalsAndTwoNumbers) {
    // With no decimals the fraction is cut towards zero (-2.7 shows -2), while with decimals the
    // value is rounded (0.25 at one place shows 0.3).
    struct Case {
        int floatlen;
        float value;
        const char* shows;
    } cases[] = {{2, 3.14159f, "3.14"}, {0, -2.7f, "-2"}, {0, 2.7f, "2"}, {1, 0.25f, "0.3"},
                 {0, 3e12f, "2147483647"}};  // past the int range the whole part stops at its end
    auto* text = Make<NumberText>();
    for (const Case& c : cases) {
        text->floatlen = c.floatlen;
        text->set_number(c.value);
        EXPECT_EQ(text->text(), c.shows) << c.value;
    }
    auto* two = Make<NumberText_Two>();
    two->numberFormat = "{0}/{1}";
    two->FormatTwoNumber(3, 10);
    EXPECT_EQ(two->text(), "3/10");
    EXPECT_FLOAT_EQ(two->number(), 3);
    // The format still asks for {1}, which a single number cannot fill, so the text becomes empty.
    two->set_number(4);
    EXPECT_EQ(two->text(), "");
}

TEST_F(NumberTextTest, ShortSuffixes) {
    // The suffix is chosen before rounding: 999999 / 1000 = 999.999 rounds to 1000 at two decimals
    // and keeps its K. Past the last suffix the number just grows, as in 1000Sx. Negative values
    // get no suffix.
    struct Case {
        float value;
        const char* shows;
    } cases[] = {{999, "999"},     {1000, "1K"},       {1500, "1.5K"}, {999999, "1000K"}, {1000000, "1M"},
                 {1234567, "1.23M"}, {5.5e21f, "5.5Sx"}, {-5000, "-5000"}, {1e24f, "1000Sx"}, {0, "0"}};
    auto* text = Make<NumberTextWithConvert>();
    text->floatlen = 3;  // ignored
    for (const Case& c : cases) {
        text->set_number(c.value);
        EXPECT_EQ(text->text(), c.shows) << c.value;
    }
    // With one entry there is no larger unit to step up to, so 5000 is not divided.
    std::string_view single[] = {""};
    EXPECT_EQ(NumberTextWithConvert::NumberFormat(5000, single, 1000), "5000");
}

TEST_F(NumberTextTest, ChangeNumberFindsTheText) {
    auto* parent = engine::GameObject::Create("Panel");
    auto* child = engine::GameObject::Create("Coins", parent->transform());
    auto* text = child->AddComponent<NumberText>();
    // Without the third argument only the object itself is searched, and the text sits on its
    // child. The other calls reach it by searching the children or by naming the child.
    EXPECT_FALSE(NumberText::ChangeNumber(parent, 5));
    EXPECT_TRUE(NumberText::ChangeNumber(parent, 6, true));
    EXPECT_EQ(text->text(), "6");
    EXPECT_TRUE(NumberText::ChangeNumber(parent->transform(), 7, false, "Coins"));
    EXPECT_EQ(text->text(), "7");
    EXPECT_FALSE(NumberText::ChangeNumber(parent, 8, false, "Gems"));
}

TEST_F(NumberTextTest, BoundTextAppliesTheFormulaToNumbersOnly) {
    // The JSON type decides whether the formula runs: 21 * 2 = 42, 0.5 * 100 = 50 and (21 + 1) / 4
    // = 5.5, but the string goes into the format unchanged.
    nlohmann::json number = 21, text = "abc", fraction = 0.5;
    EXPECT_EQ(VxTextNumber_DataTable::BoundText(&number, "21", "x{0}", "{0}*2", "T/f"), "x42");
    EXPECT_EQ(VxTextNumber_DataTable::BoundText(&fraction, "0.5", "{0:0.#}%", "{0}*100", "T/f"), "50%");
    EXPECT_EQ(VxTextNumber_DataTable::BoundText(&number, "21", "x{0}", "({0}+1)/4", "T/f"), "x5.5");
    EXPECT_EQ(VxTextNumber_DataTable::BoundText(&text, "abc", "x{0}", "{0}*2", "T/f"), "xabc");
    EXPECT_EQ(VxTextNumber_DataTable::BoundText(&number, "21", "x{0}", "{0}*", "T/f"), "x21");  // does not evaluate
    EXPECT_EQ(VxTextNumber_DataTable::BoundText(nullptr, "", "x{0}", "{0}*2", "T/f"), "x");      // no such field
}

TEST_F(NumberTextTest, DataTableTextReadsItsField) {
    data::GameConfig config;
    config.reward_money = 21;
    // The path below names the table and then its field, so this table must be added before
    // ParseData runs.
    data::DataTables::GetInstance()->Add(config);
    auto* text = Make<VxTextNumber_DataTable>();
    text->dataPath = "GameConfig/reward_money";
    text->format = "x{0}";
    text->ParseData();
    EXPECT_EQ(text->text(), "x21");
    text->Formula = "{0}*2";
    // Formula is a plain field, so the text changes only when the data is parsed again.
    text->ParseData();
    EXPECT_EQ(text->text(), "x42");
    // The tables are shared by the whole process, and without the reset this reward would be
    // visible to later tests.
    data::DataTables::I.reset();
}

}  // namespace
}  // namespace game

#include "game/data/GameDataHelper.h"
#include "game/data/INumberText.h"

namespace game {
namespace {

// The id counts from 0: 1 picks the second entry, "35", while 7 lies past the two entries and
// leaves the text alone. The value appears once a frame has run.
TEST_F(NumberTextTest, GameDataPkgTextShowsThePackageValueOrKeepsItsText) {
    auto* helper = engine::GameObject::Create("GameData")->AddComponent<GameDataHelper>();
    ASSERT_TRUE(helper->Parse(R"([{"Data": "120", "Type": "int"}, {"Data": "35", "Type": "int"}])"));
    auto* text = Make<VxTextNumber_GameDataPkg>();
    text->pkgId = 1;
    text->format = "x{0}";
    auto* missing = Make<VxTextNumber_GameDataPkg>();
    missing->set_text("keep");
    missing->pkgId = 7;
    Frames(1);
    EXPECT_EQ(text->text(), "x35");
    EXPECT_EQ(missing->text(), "keep");
    // The counters are reachable as plain number texts from the data layer.
    INumberText* asNumber = text->gameObject()->GetComponent<INumberText>();
    // The lookup is by interface, and a number set through it still passes through the component's
    // own format.
    ASSERT_NE(asNumber, nullptr);
    asNumber->set_number(9);
    EXPECT_EQ(text->text(), "x9");
}

}  // namespace
}  // namespace game
