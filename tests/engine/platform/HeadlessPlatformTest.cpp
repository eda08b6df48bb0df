/*
 * Drives a runtime through the windowless platform and checks its clock, its scripted actions and
 * its ways of ending the loop. Each test initialises the platform before running frames, and reads
 * progress from the static Time values.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace engine {
namespace {

// Fifty steps of 0.02 make 1.0 second on both clocks. Ten more with a time scale of 0 add 0.2 to
// real time only, giving 1.2.
TEST(HeadlessPlatform, FixedStepDrivesGameAndRealTime) {
    Runtime rt;
    HeadlessPlatform platform;
    PlatformConfig config;
    config.fixedStep = 0.02f;
    ASSERT_TRUE(platform.Init(config));
    EXPECT_EQ(RunFrameLoop(platform, rt, 50), 50);
    EXPECT_EQ(Time::frameCount, 50);
    EXPECT_NEAR(Time::unscaledTime, 1.0, 1e-4);
    EXPECT_NEAR(Time::realtimeSinceStartup, 1.0, 1e-6);
    Time::timeScale = 0;
    platform.Run(rt, 10);
    EXPECT_NEAR(Time::time, 1.0, 1e-4) << "scaled time stands still";
    EXPECT_NEAR(Time::realtimeSinceStartup, 1.2, 1e-6) << "real time goes on";
}

TEST(HeadlessPlatform, ScriptedActionsRunBeforeTheirFrame) {
    Runtime rt;
    HeadlessPlatform platform;
    ASSERT_TRUE(platform.Init({}));
    std::vector<int64_t> seen;
    platform.At(3, [&](Runtime&) { seen.push_back(Time::frameCount); });
    // Registered after the action for frame 3 but runs first, so the frame number decides and not
    // the order of the calls. It also adds an action while actions are being run, which must still
    // be picked up for frame 5.
    platform.At(0, [&](Runtime&) {
        seen.push_back(Time::frameCount);
        platform.At(5, [&](Runtime&) { seen.push_back(Time::frameCount); });
    });
    // The limit of 100 frames ends the test with a failure if an action never runs.
    bool done = platform.RunUntil(rt, [&] { return seen.size() == 3; }, 100);
    EXPECT_TRUE(done);
    EXPECT_EQ(seen, (std::vector<int64_t>{0, 3, 5}));
}

TEST(HeadlessPlatform, QuitRequestEndsTheLoop) {
    Runtime rt;
    HeadlessPlatform platform;
    ASSERT_TRUE(platform.Init({}));
    platform.At(4, [](Runtime&) { Application::Quit(); });
    // With 0 as the count the quit request ends the loop. The action runs ahead of frame 4, so
    // only frames 0 to 3 are counted.
    EXPECT_EQ(RunFrameLoop(platform, rt, 0), 4);
    // The flag is static and would otherwise stay set for later tests in the same process.
    Application::quitRequested = false;
}

}  // namespace
}  // namespace engine
