/*
 * Checks the conversion between decibel levels and linear gains in both directions, including the
 * floor below which a level counts as silence.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/Decibels.h"

namespace engine {
namespace {

TEST(DecibelsTest, LevelsToGains) {
    struct Case {
        float db;
        float gain;
    };
    const Case cases[] = {
        {0.0f, 1.0f},   {-6.0206f, 0.5f}, {-20.0f, 0.1f},       {-60.0f, 0.001f},
        {20.0f, 10.0f}, {-80.0f, 0.0f},   {-79.9f, 1.0116e-4f}, {-120.0f, 0.0f},
    };
    // The margin is 0.1% of the gain plus a tiny absolute part, so rows with a gain of 0 still get
    // a nonzero tolerance.
    for (const Case& c : cases)
        EXPECT_NEAR(DecibelsToGain(c.db), c.gain, c.gain * 1e-3f + 1e-9f) << c.db << " dB";
    EXPECT_EQ(DecibelsToGain(-80.0f), 0.0f) << "the silence level is exactly silent";
    EXPECT_EQ(DecibelsToGain(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST(DecibelsTest, GainsToLevelsRoundTripAndFloorAtSilence) {
    for (float db : {-60.0f, -6.0f, 0.0f, 12.0f}) EXPECT_NEAR(GainToDecibels(DecibelsToGain(db)), db, 1e-3f);
    EXPECT_EQ(GainToDecibels(0.0f), kSilenceDecibels);
    EXPECT_EQ(GainToDecibels(-1.0f), kSilenceDecibels);
    // A gain of 1e-9 works out to -180 dB, far below the floor, so the floor comes back.
    EXPECT_EQ(GainToDecibels(1e-9f), kSilenceDecibels);
}

}  // namespace
}  // namespace engine
