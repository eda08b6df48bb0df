// The formatter and parser must give the same results under a locale with "," as decimal point.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "engine/format/Format.h"
#include "engine/format/Parse.h"
#include "tests/engine/format/FormatCases.h"

namespace engine {
namespace {

// Switches the whole process to a German locale for one test and puts the old one back. gtest
// calls TearDown after a skip in SetUp as well, so the restore happens on that path too.
class UnderGermanLocale : public ::testing::Test {
protected:
    void SetUp() override {
        // setlocale returns a pointer to storage that later calls may overwrite, so the name is
        // copied before the switch.
        previous_ = std::setlocale(LC_ALL, nullptr);
        // The name differs between systems; the first one accepted wins, and a refused name leaves
        // the locale unchanged.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "German_Germany.1252"})
            if (std::setlocale(LC_ALL, name)) return;
        GTEST_SKIP() << "no German locale installed (locale -a)";
    }
    void TearDown() override { std::setlocale(LC_ALL, previous_.c_str()); }

private:
    std::string previous_;
};

TEST_F(UnderGermanLocale, FormatTablesGiveTheInvariantText) {
    // Without this check the tables could pass under a locale that uses a point.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << "the locale really uses a decimal comma";
    for (const auto& c : test::FormatCases()) {
        std::string out;
        FormatArgsTo(out, c.format, c.args);
        EXPECT_EQ(out, c.expected) << "format " << c.format;
    }
    for (const auto& c : test::ToTextCases()) {
        const std::string text = c.asFloat ? ToText(static_cast<float>(c.value)) : ToText(c.value);
        EXPECT_EQ(text, c.expected);
    }
}

TEST_F(UnderGermanLocale, ParseTablesGiveTheInvariantValue) {
    for (const auto& c : test::DoubleParseCases()) {
        // Starts at 1, so a failed parse has to write the expected 0.
        double value = 1;
        EXPECT_EQ(TryParseDouble(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    for (const auto& c : test::FloatParseCases()) {
        float value = 1;
        EXPECT_EQ(TryParseFloat(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    for (const auto& c : test::IntParseCases()) {
        int value = 1;
        EXPECT_EQ(TryParseInt(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

}  // namespace
}  // namespace engine
