#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "MixTestUtil.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/audio/SoftwareMixer.h"

namespace engine::test {
namespace {

// SDL's dummy driver consumes audio in real time without a sound card, so the callback
// path runs as it would on a desktop, silently.
TEST(SdlAudioDeviceTest, CallbackPlaysVoicesThroughToTheirEnd) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SoftwareMixer mixer;
    SdlAudioDevice device;
    ASSERT_TRUE(device.Open(mixer));
    EXPECT_STREQ(device.driver(), "dummy");
    EXPECT_GT(mixer.sampleRate(), 0);
    EXPECT_EQ(mixer.channels(), 2);

    device.Lock();
    VoiceId id = mixer.Start(Sine(440.0f, 0.05f, 22050), VoiceParams{});
    device.Unlock();
    ASSERT_TRUE(id.valid());

    bool ended = false;
    for (int i = 0; i < 400 && !ended; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        device.Lock();
        ended = !mixer.IsActive(id);
        device.Unlock();
    }
    EXPECT_TRUE(ended) << "the audio thread pulled the clip to its end";
    device.Close();
    device.Close();  // closing twice is harmless
}

}  // namespace
}  // namespace engine::test
