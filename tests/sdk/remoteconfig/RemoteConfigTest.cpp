/*
 * Runs a scripted config service by hand-fed ticks, once with an answer and once without, and
 * checks readiness, the callback count and the fallback values.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "sdk/remoteconfig/RemoteConfig.h"

namespace sdk {
namespace {

TEST(RemoteConfig, AnswersAfterTheDelayOnceOrNever) {
    for (bool answer : {true, false}) {
        RemoteConfig rc;
        rc.script.values["ab"] = "3";
        rc.script.delaySeconds = 2;
        rc.script.answer = answer;
        int updates = 0;
        rc.onRemoteConfigsUpdated = [&] { ++updates; };
        rc.Initialize();
        // This tick falls short of the scripted delay of 2, so the lookup gives the caller's
        // default even though "ab" is already in the script. The two later ticks together may fire
        // the callback just once.
        rc.Tick(1);
        EXPECT_FALSE(rc.IsRemoteConfigsReady());
        EXPECT_EQ(rc.GetRemoteConfigsValueAsString("ab", "Default"), "Default");
        rc.Tick(2);
        rc.Tick(3);
        EXPECT_EQ(rc.IsRemoteConfigsReady(), answer);
        EXPECT_EQ(updates, answer ? 1 : 0);
        EXPECT_EQ(rc.GetRemoteConfigsValueAsString("ab", "Default"), answer ? "3" : "Default");
        EXPECT_EQ(rc.GetRemoteConfigsValueAsString("other", "Default"), "Default");
    }
}

}  // namespace
}  // namespace sdk
