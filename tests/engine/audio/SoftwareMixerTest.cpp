/*
 * Drives the software mixer by hand, without an audio device, and checks the samples it renders
 * along with voice positions, ids and slots. A separate group tree turns decibel parameters into
 * gains, which the tests hand to the mixer after setting a parameter and before rendering. Output
 * is mostly mono at 44100 Hz, so expected samples follow directly from frame counts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MixTestUtil.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoftwareMixer.h"

namespace engine::test {
namespace {

constexpr int kRate = 44100;

/// Mixes a known clip through "Master/Sound" with the mixer set up as a game would.
class SoftwareMixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        groups.AddGroup("Master/Music");
        sound = groups.AddGroup("Master/Sound");
        groups.ExposeParameter("Sound", "Master/Sound");
        mix.SetOutputFormat(kRate, 1);
    }
    // Call after SetFloat and before Render: setting a parameter changes only the group tree, and
    // this is the step that brings the resulting gains to the mixer.
    void ApplyGroups() {
        std::vector<float> gains;
        groups.EffectiveGains(gains);
        mix.SetGroupGains(gains);
    }
    // The buffer holds frames times channels samples. Rendering moves the voices on, so
    // consecutive calls hear consecutive stretches of a clip.
    std::vector<float> Render(int frames) {
        std::vector<float> out(static_cast<size_t>(frames * mix.channels()));
        mix.Render(out, frames);
        return out;
    }
    AudioMixer groups;
    SoftwareMixer mix;
    int sound = -1;
};

TEST_F(SoftwareMixerTest, SineThroughAGroupAtMinusSixDecibelsHasTheExpectedPeakAndRms) {
    ASSERT_TRUE(groups.SetFloat("Sound", -6.0f));
    ApplyGroups();
    VoiceParams p;
    p.group = sound;
    // 441 Hz at 44100 Hz is exactly 100 samples a period, so sample 25 lands on the crest and the
    // peak equals the gain itself.
    ASSERT_TRUE(mix.Start(Sine(441.0f, 1.0f), p).valid());
    const auto out = Render(kRate / 2);  // 220.5 whole periods
    const float gain = 0.501187f;        // 10^(-6/20)
    EXPECT_NEAR(Peak(out), gain, 1e-4f);
    EXPECT_NEAR(Rms(out), gain / std::sqrt(2.0f), 1e-4f);
}

TEST_F(SoftwareMixerTest, SourceGainGroupGainAndMasterMultiply) {
    const int master = groups.FindGroup("Master");
    groups.ExposeParameter("Master", "Master");
    groups.SetFloat("Master", -6.0206f);
    groups.SetFloat("Sound", -6.0206f);
    ApplyGroups();
    VoiceParams p;
    p.gain = 0.5f;
    p.group = sound;
    mix.Start(Constant(1.0f, 1000), p);
    auto out = Render(100);
    // Source 0.5, Sound 0.5 and Master 0.5 multiply to 0.125; leaving out one factor would give
    // 0.25.
    EXPECT_NEAR(Peak(out), 0.125f, 1e-4f);
    EXPECT_NEAR(Rms(out), 0.125f, 1e-4f);
    EXPECT_NEAR(groups.EffectiveGain(master), 0.5f, 1e-4f);
}

TEST_F(SoftwareMixerTest, SilenceParameterMutesItsGroupOnly) {
    groups.SetFloat("Sound", -80.0f);
    ApplyGroups();
    VoiceParams routed;
    routed.group = sound;
    mix.Start(Constant(0.5f, 1000), routed);
    EXPECT_EQ(Peak(Render(100)), 0.0f);
    mix.Start(Constant(0.25f, 1000), VoiceParams{});  // straight to the output
    // The routed voice is still playing, so a peak of 0.25 also shows that it adds nothing to the
    // sum.
    EXPECT_NEAR(Peak(Render(100)), 0.25f, 1e-6f);
}

TEST_F(SoftwareMixerTest, GainChangesRampAcrossOneBlock) {
    VoiceParams p;
    VoiceId id = mix.Start(Constant(1.0f, 10000), p);
    // Plays a first block at full gain, so that the change below has a level of 1 to ramp down
    // from.
    Render(10);
    p.gain = 0.0f;
    mix.Set(id, p);
    // Going from 1 to 0 over 100 frames takes 0.01 off per frame, starting with the first: out[0]
    // is 0.99, out[49] is 0.5 and out[99] is 0.
    auto out = Render(100);
    EXPECT_NEAR(out[0], 0.99f, 1e-4f) << "no jump at the block start";
    EXPECT_NEAR(out[49], 0.5f, 1e-4f);
    EXPECT_EQ(out[99], 0.0f);
    EXPECT_EQ(Peak(Render(10)), 0.0f);
}

TEST_F(SoftwareMixerTest, ClipsPlayAtTheirOwnRateScaledByPitch) {
    struct Case {
        int clipRate;
        float pitch;
        int framesToEnd;  // output frames at 44100 until a 100-frame clip ends
    };
    // The length is 100 * 44100 / (clipRate * pitch): at 22050 Hz and pitch 0.5 each output frame
    // moves a quarter of a clip frame, so the clip lasts 400.
    for (const Case c : {Case{44100, 1.0f, 100}, Case{22050, 1.0f, 200}, Case{44100, 2.0f, 50},
                         Case{22050, 0.5f, 400}, Case{11025, 2.0f, 200}}) {
        SoftwareMixer m;
        m.SetOutputFormat(kRate, 1);
        VoiceParams p;
        p.pitch = c.pitch;
        VoiceId id = m.Start(Constant(1.0f, 100, 1, c.clipRate), p);
        // Renders all but the last frame, then that one alone, to pin the end of the voice to the
        // exact frame.
        std::vector<float> out(static_cast<size_t>(c.framesToEnd - 1));
        m.Render(out, c.framesToEnd - 1);
        EXPECT_TRUE(m.IsActive(id)) << c.clipRate << " Hz at pitch " << c.pitch;
        EXPECT_EQ(out.back(), 1.0f);
        m.Render(std::span(out).first(1), 1);
        EXPECT_FALSE(m.IsActive(id)) << c.clipRate << " Hz at pitch " << c.pitch;
    }
}

TEST_F(SoftwareMixerTest, ResamplingInterpolatesBetweenSamples) {
    auto ramp = AudioClip::Create("ramp", 3, 1, kRate / 2);
    ramp->mutableData()[0] = 0.0f;
    ramp->mutableData()[1] = 0.5f;
    ramp->mutableData()[2] = 1.0f;
    mix.Start(ramp, VoiceParams{});
    // Half the output rate means steps of half a clip frame: positions 0, 0.5, 1, 1.5, 2 and 2.5.
    // The last lies past the final sample, which is held rather than faded towards 0.
    const auto out = Render(6);
    const std::vector<float> want = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f};
    EXPECT_EQ(out, want);
}

TEST_F(SoftwareMixerTest, ChannelLayoutsConvert) {
    auto stereo = AudioClip::Create("lr", 10, 2, kRate);
    // Samples are interleaved, left at even indices and right at odd ones.
    for (int i = 0; i < 10; ++i) {
        stereo->mutableData()[2 * i] = 0.8f;
        stereo->mutableData()[2 * i + 1] = 0.2f;
    }
    mix.Start(stereo, VoiceParams{});
    EXPECT_NEAR(Render(4)[0], 0.5f, 1e-6f) << "stereo into mono averages";

    SoftwareMixer two;
    two.SetOutputFormat(kRate, 2);
    // A mono clip goes to both sides at full level, 0.3 each, not split between them.
    two.Start(Constant(0.3f, 10), VoiceParams{});
    two.Start(stereo, VoiceParams{});
    std::vector<float> out(8);
    two.Render(out, 4);
    EXPECT_EQ(out[0], 1.0f) << "left: 0.3 + 0.8, clamped to 1";
    EXPECT_NEAR(out[1], 0.5f, 1e-6f) << "right: 0.3 + 0.2";
}

TEST_F(SoftwareMixerTest, LoopsWrapAndOneShotsEnd) {
    auto clip = Constant(0.5f, 100);
    VoiceParams looping;
    looping.loop = true;
    VoiceId loop = mix.Start(clip, looping);
    VoiceId once = mix.Start(clip, VoiceParams{});
    // 250 frames are two full passes of the 100-frame clip plus 50, so the loop stands at frame 50
    // while the one-shot ended at 100 and reports time 0.
    mix.Advance(250);
    EXPECT_TRUE(mix.IsActive(loop));
    EXPECT_NEAR(mix.Time(loop), 50.0 / kRate, 1e-9);
    EXPECT_FALSE(mix.IsActive(once));
    EXPECT_EQ(mix.Time(once), 0.0);
    EXPECT_NEAR(Peak(Render(300)), 0.5f, 1e-6f) << "a loop keeps sounding across its end";
}

TEST_F(SoftwareMixerTest, PausedVoicesHoldTheirPlaceAndStaleIdsDoNothing) {
    VoiceParams p;
    VoiceId id = mix.Start(Constant(1.0f, 1000), p);
    mix.Advance(100);
    p.paused = true;
    mix.Set(id, p);
    mix.Advance(500);
    EXPECT_EQ(Peak(Render(10)), 0.0f);
    // Neither Advance nor Render moved the paused voice; otherwise it would stand at frame 610
    // instead of 100.
    EXPECT_NEAR(mix.Time(id), 100.0 / kRate, 1e-9);
    EXPECT_TRUE(mix.IsActive(id));

    mix.Stop(id);
    VoiceId next = mix.Start(Constant(1.0f, 1000), VoiceParams{});
    // Both ids name the same slot, so the slot alone cannot tell the voices apart; the old id must
    // still be refused.
    EXPECT_EQ(next.slot, id.slot) << "the slot is reused";
    EXPECT_FALSE(mix.IsActive(id));
    EXPECT_FALSE(mix.Set(id, p)) << "an old id cannot touch the new voice";
    mix.Stop(id);
    EXPECT_TRUE(mix.IsActive(next));
}

TEST_F(SoftwareMixerTest, FullMixerRefusesNewVoices) {
    SoftwareMixer small(2);
    auto clip = Constant(0.1f, 100);
    EXPECT_TRUE(small.Start(clip, {}).valid());
    EXPECT_TRUE(small.Start(clip, {}).valid());
    EXPECT_FALSE(small.Start(clip, {}).valid());
    EXPECT_FALSE(small.Start(nullptr, {}).valid());
    // Exactly the clip's length, which is enough to end both voices and free their slots.
    small.Advance(100);
    EXPECT_EQ(small.activeVoiceCount(), 0);
    EXPECT_TRUE(small.Start(clip, {}).valid()) << "ended voices free their slots";
}

}  // namespace
}  // namespace engine::test
