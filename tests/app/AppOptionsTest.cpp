/*
 * Parses command lines and checks either the options that come out or the message that goes with a
 * refusal. Parse takes the arguments without a program name and gives a result that tests false
 * when it refuses, with the reason left in the error text.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace gridpark {
namespace {

TEST(AppOptions, ParsesEveryFlag) {
    std::string error;
    auto o = AppOptions::Parse({"--headless", "--frames", "120", "--data-dir", "/tmp/d", "--content", "c",
                                "--size", "720x1280", "--screenshot", "out.png", "--autoplay", "3", "--verbose"},
                               error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 120);
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->contentDir, "c");
    EXPECT_EQ(o->width, 720);
    EXPECT_EQ(o->height, 1280);
    EXPECT_EQ(o->screenshot, "out.png");
    EXPECT_EQ(o->autoplay, 3);
    EXPECT_TRUE(o->verbose);
}

TEST(AppOptions, WithoutAutoplayNoBotPlays) {
    std::string error;
    auto o = AppOptions::Parse({"--headless"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->autoplay, 0);
    EXPECT_FALSE(o->verbose);
}

TEST(AppOptions, RefusesBadArgumentsWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    // Each fragment has to occur somewhere in the message, so the rest of the wording may change.
    // Signs and blanks are refused even where a number follows, as in "+5" and " 5". 2147483648 is
    // one more than a 32-bit int holds and must be refused, not wrapped to a negative count.
    const Case cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-3"}, "whole number"},
        {{"--frames", "ten"}, "ten"},
        {{"--size", "100"}, "WIDTHxHEIGHT"},
        {{"--size", "10x10"}, "between"},
        {{"--bogus"}, "unknown argument '--bogus'"},
        {{"--autoplay"}, "--autoplay needs a value"},
        {{"--autoplay", "0"}, "at least 1"},
        {{"--autoplay", "-2"}, "at least 1"},
        {{"--autoplay", "three"}, "three"},
        {{"--frames", "-0"}, "'-0'"},
        {{"--frames", "+5"}, "'+5'"},
        {{"--frames", " 5"}, "' 5'"},
        {{"--frames", "99999999999999999999"}, "whole number"},
        {{"--autoplay", "2147483648"}, "at least 1"},
        {{"--size", "-64x100"}, "between"},
        {{"--data-dir", ""}, "--data-dir needs a path"},
        {{"--content", ""}, "--content needs a path"},
        {{"--screenshot", ""}, "--screenshot needs a path"},
    };
    for (const auto& c : cases) {
        // A fresh text for each case, so a message left by the case before cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(AppOptions::Parse(c.args, error)) << c.args[0];
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace gridpark
