// tests/engine/math/ColorTest.cpp
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/math/Color.h"

using engine::Color;
using engine::Color32;

// Checks Color and Color32: conversion between float channels and bytes, HTML strings, HSV and
// arithmetic. Both types must stay trivially copyable, so that they can be copied as raw bytes.
// Exact comparisons are used where the result must be reproducible to the bit, such as byte round
// trips, and tolerances where several float steps add up, such as HSV. InputGiving exists to land
// exactly on the rounding ties.
static_assert(std::is_trivially_copyable_v<Color> && std::is_trivially_copyable_v<Color32>);

namespace {

/// A float whose product with 255 (in float, as the conversion computes it) is exactly `target`.
float InputGiving(float target) {
    float v = target / 255.0f;
    // Dividing by 255 and multiplying back can miss the target by a rounding step, so v is nudged
    // one representable float at a time, at most 8 times.
    for (int i = 0; i < 8 && v * 255.0f != target; ++i)
        v = std::nextafter(v, v * 255.0f < target ? 1.0f : 0.0f);
    // If the search missed, the case would no longer test a tie, so it fails here.
    EXPECT_EQ(v * 255.0f, target);
    return v;
}

}  // namespace

TEST(Color, ToColor32RoundsHalvesToEvenAndClamps) {
    struct Case {
        float channel;
        int byte;
    };
    // Ties go to the even byte: 127.5 rises to 128, but 128.5 falls to 128 where rounding half up
    // would give 129. Out-of-range channels clamp and NaN becomes 0.
    const Case cases[] = {
        {0.5f, 128},                 // 127.5 -> 128
        {InputGiving(128.5f), 128},  // 128.5 -> 128
        {InputGiving(0.5f), 0},      // 0.5 -> 0
        {InputGiving(1.5f), 2},      // 1.5 -> 2
        {InputGiving(254.5f), 254},  // 254.5 -> 254
        {InputGiving(127.4f), 127},
        {InputGiving(127.6f), 128},
        {-0.3f, 0},
        {1.7f, 255},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        Color32 b(Color(c.channel, 0, 0, 1));
        EXPECT_EQ(b.r, c.byte) << c.channel * 255.0f;
        EXPECT_EQ(b.a, 255);
    }
}

TEST(Color, Color32ToColorDividesBy255AndRoundTrips) {
    Color c = Color32(255, 0, 51, 128);
    EXPECT_EQ(c, Color(1, 0, 51 / 255.0f, 128 / 255.0f));
    // All 256 byte values must survive the trip to float and back unchanged.
    for (int v = 0; v < 256; ++v) {
        auto byte = static_cast<std::uint8_t>(v);
        EXPECT_EQ(Color32(Color(Color32(byte, byte, byte, byte))), Color32(byte, byte, byte, byte));
    }
}

TEST(Color, HtmlStrings) {
    Color c;
    ASSERT_TRUE(Color::TryParseHtmlString("#FF8000", c));
    // The digits 80 are 128 in hex, and a string without alpha digits gets alpha 255.
    EXPECT_EQ(Color32(c), Color32(255, 128, 0, 255));
    ASSERT_TRUE(Color::TryParseHtmlString("#00ff0080", c));
    EXPECT_EQ(Color32(c), Color32(0, 255, 0, 128));
    // Output is upper case without the leading #, so it needs one added before it can be parsed
    // again.
    EXPECT_EQ(Color::ToHtmlStringRGB(c), "00FF00");
    EXPECT_EQ(Color::ToHtmlStringRGBA(c), "00FF0080");

    const char* bad[] = {"", "#", "FF8000", "#FF800", "#FF80001", "#GG8000", "#FF 000", "#FF8000FF00", "red"};
    for (const char* text : bad) {
        // A failed parse must leave the output colour as the caller had it.
        Color untouched = Color::Red();
        EXPECT_FALSE(Color::TryParseHtmlString(text, untouched)) << text;
        EXPECT_EQ(untouched, Color::Red());
    }
}

TEST(Color, HsvConversionsRoundTrip) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // Hue is a fraction of a full turn. For (0.2, 0.4, 0.3) the spread is 0.2, so s = 0.2 / 0.4 =
    // 0.5 and h = (2 + (0.3 - 0.2) / 0.2) / 6 = 5/12. Gray has no hue and reports 0.
    const Case cases[] = {
        {Color::Red(), 0, 1, 1},
        {Color::Green(), 1 / 3.0f, 1, 1},
        {Color::Blue(), 2 / 3.0f, 1, 1},
        {Color(1, 1, 0), 1 / 6.0f, 1, 1},
        {Color(1, 0, 1), 5 / 6.0f, 1, 1},
        {Color::Gray(), 0, 0, 0.5f},
        {Color(0.2f, 0.4f, 0.3f), 5 / 12.0f, 0.5f, 0.4f},
    };
    for (const Case& c : cases) {
        float h, s, v;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        Color back = Color::HSVToRGB(h, s, v);
        EXPECT_NEAR(back.r, c.rgb.r, 1e-5f);
        EXPECT_NEAR(back.g, c.rgb.g, 1e-5f);
        EXPECT_NEAR(back.b, c.rgb.b, 1e-5f);
        EXPECT_EQ(back.a, 1.0f);
    }
    EXPECT_NEAR(Color::HSVToRGB(1.0f, 1, 1).r, 1.0f, 1e-6f);  // hue wraps
    EXPECT_EQ(Color::HSVToRGB(0, 0, 2.0f).r, 2.0f);           // HDR keeps values above 1
    EXPECT_EQ(Color::HSVToRGB(0, 0, 2.0f, false).r, 1.0f);
}

TEST(Color, ArithmeticLerpAndGrayscale) {
    EXPECT_EQ(Color(0.5f, 1, 0, 1) * Color(0.5f, 0.5f, 1, 0.5f), Color(0.25f, 0.5f, 0, 0.5f));
    EXPECT_EQ(Color(0.25f, 0, 0, 0) + Color(0.25f, 1, 0, 1), Color(0.5f, 1, 0, 1));
    EXPECT_EQ(Color::White() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    // Lerp clamps t = 2 to 1, so the end colour comes back exactly.
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 2), Color::White());
    // Alpha is interpolated with the other channels, from 0 to 1 here, giving 0.5.
    EXPECT_EQ(Color::LerpUnclamped(Color::Clear(), Color::Red(), 0.5f), Color(0.5f, 0, 0, 0.5f));
    EXPECT_FLOAT_EQ(Color::White().grayscale(), 1.0f);
    EXPECT_FLOAT_EQ(Color::Red().grayscale(), 0.299f);
}
