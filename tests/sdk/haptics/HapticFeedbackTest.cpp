/*
 * Checks the simulated haptics, which log a pulse and keep it in a static list instead of moving a
 * motor. The list, the initialized flag and the engine clock are shared by the whole process, so
 * the tests clear the pulses at both ends and reset the clock when done.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/haptics/HapticFeedback.h"

namespace sdk {
namespace {

TEST(HapticFeedback, DesktopIsUnsupportedButRecordsEveryPulse) {
    engine::CapturingLogSink log;
    HapticFeedback::ClearPulses();
    EXPECT_FALSE(HapticFeedback::IsSupported());
    HapticFeedback::Init();
    EXPECT_TRUE(HapticFeedback::initialized());
    // Pulses are stamped with this clock, so setting it by hand makes the recorded time exactly
    // 2.5.
    engine::Time::realtimeSinceStartup = 2.5;
    HapticFeedback::Play(HapticFeedback::Pattern::LightImpact);
    HapticFeedback::Play(HapticFeedback::Pattern::Failure);
    ASSERT_EQ(HapticFeedback::pulses().size(), 2u);
    EXPECT_EQ(HapticFeedback::pulses()[0].pattern, HapticFeedback::Pattern::LightImpact);
    EXPECT_DOUBLE_EQ(HapticFeedback::pulses()[0].realtime, 2.5);
    EXPECT_TRUE(log.Contains("Haptics (simulated): Failure"));
    HapticFeedback::Release();
    EXPECT_FALSE(HapticFeedback::initialized());
    HapticFeedback::ClearPulses();
    engine::Time::Reset();
}

// Plays without calling Init, so recording must not depend on it. The list may shrink to half of
// kKeptPulses when old entries are dropped, but the newest pulse has to survive: the last i is
// 9999, and so is its time.
TEST(HapticFeedback, ALongSessionKeepsOnlyTheLatestPulses) {
    engine::CapturingLogSink log;
    HapticFeedback::ClearPulses();
    for (int i = 0; i < 10000; ++i) {
        engine::Time::realtimeSinceStartup = i;
        HapticFeedback::Play(HapticFeedback::Pattern::Selection);
    }
    EXPECT_LE(HapticFeedback::pulses().size(), HapticFeedback::kKeptPulses);
    EXPECT_GE(HapticFeedback::pulses().size(), HapticFeedback::kKeptPulses / 2);
    EXPECT_DOUBLE_EQ(HapticFeedback::pulses().back().realtime, 9999);
    HapticFeedback::ClearPulses();
    engine::Time::Reset();
}

}  // namespace
}  // namespace sdk
