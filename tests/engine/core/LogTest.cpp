/*
 * Checks that a capturing sink receives log lines for as long as it lives and gives the log back
 * to the previous sink when it goes, also when nested.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace engine {

TEST(Log, CapturingSinkKeepsLinesAndRestoresPrevious) {
    LogSink* before = Log::Sink();
    {
        CapturingLogSink capture;
        Log::Info("hello");
        Log::Warning("careful");
        Log::Error("broken file Data/Level");
        EXPECT_EQ(capture.Entries().size(), 3u);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "Data/Level"));
        EXPECT_FALSE(capture.Contains(LogLevel::Info, "Data/Level"));
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
        {
            CapturingLogSink inner;
            Log::Info("inner");
            // Still three: the inner sink kept its line and did not pass it outwards.
            EXPECT_EQ(capture.Entries().size(), 3u);
        }
        Log::Info("outer again");
        EXPECT_TRUE(capture.Contains("outer again"));
    }
    EXPECT_EQ(Log::Sink(), before);
}

}  // namespace engine
