/*
 * Checks the mixing of looping sources: nodes compute volume and pitch for their source, a mixer
 * drives its nodes, a blend shares volume between two of them, and a group lets one mixer be heard
 * at a time. Setting a field or a blend changes no source by itself; the values reach it when the
 * mixer is next interpolated. Mixers and groups are filled while their object is inactive, so that
 * waking finds the complete list. Fades and delayed stops are checked by running frames of 0.1 s.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/framework/SoundMixer.h"
#include "game/framework/SoundMixerBlend.h"
#include "game/framework/SoundMixerGroup.h"

namespace game {
namespace {

/// Mixers of looping sources on the shipped clips, frames of a tenth of a second.
struct SoundMixerTest : ::testing::Test {
    engine::CapturingLogSink log;  // first: outlives the runtime
    engine::Runtime rt;

    // Frames builds on the global clock, so each test starts it afresh.
    SoundMixerTest() { engine::Time::Reset(); }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) rt.Step(0.1f, engine::Time::realtimeSinceStartup + 0.1);
    }
    /// A node on a source of its own object (taken when made), its volume curve constant at 1.
    static SoundMixerNode* Node(float baseVolume) {
        auto* go = engine::GameObject::Create("Layer");
        auto* source = go->AddComponent<engine::AudioSource>();
        source->clip = "Sound/ui_win";
        source->loop = true;
        // Sources stay silent until a mixer plays them, so isPlaying reflects the mixer's calls.
        source->playOnAwake = false;
        auto* node = go->AddComponent<SoundMixerNode>();
        node->baseVolume = baseVolume;
        node->curve = engine::AnimationCurve::Constant(0, 1, 1);
        return node;
    }
    /// A mixer over `layers` nodes, initialised.
    static SoundMixer* Mixer(int layers = 2, float baseVolume = 1) {
        auto* go = engine::GameObject::Create("Mixer");
        // Were the object active, the mixer would wake on being added, before it had nodes to
        // initialise.
        go->SetActive(false);
        auto* mixer = go->AddComponent<SoundMixer>();
        for (int i = 0; i < layers; ++i) mixer->AddNode(Node(baseVolume));
        go->SetActive(true);  // wakes: Init sets every node's mixer
        return mixer;
    }
};

TEST_F(SoundMixerTest, VolumeIsBaseTimesBlendTimesMixerTimesCurve) {
    SoundMixer* mixer = Mixer(1, 0.8f);
    mixer->volume = 0.5f;
    mixer->pitch = 2;
    SoundMixerNode* node = (*mixer)[0];
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->mixer.get(), mixer);
    EXPECT_EQ(node->player.get(), node->GetComponent<engine::AudioSource>());
    node->basePitch = 0.75f;
    node->PitchCurve = engine::AnimationCurve::Linear(0, 1, 1, 0.5f);
    mixer->SetInterpolation(1);
    // Base 0.8 times blend 1 times mixer 0.5 times curve 1.
    EXPECT_FLOAT_EQ(node->player->volume, 0.4f);
    // The pitch curve falls from 1 to 0.5 and is read at its end, giving 2 * 0.75 * 0.5 = 0.75.
    EXPECT_FLOAT_EQ(node->player->pitch, 2 * 0.75f * 0.5f);
    EXPECT_EQ(mixer->Length(), 1);
    // An index outside the list gives null, so callers have to check before use.
    EXPECT_EQ((*mixer)[1], nullptr);
    EXPECT_EQ((*mixer)[-1], nullptr);
}

TEST_F(SoundMixerTest, BlendSharesTheVolumeBetweenItsTwoNodesClamped) {
    SoundMixer* mixer = Mixer(2);
    auto* blend = engine::GameObject::Create("Blend")->AddComponent<SoundMixerBlend>();
    blend->left = engine::Ref<SoundMixerNode>((*mixer)[0]);
    blend->right = engine::Ref<SoundMixerNode>((*mixer)[1]);
    struct Case {
        float v, left, right;
    };
    // One value inside the range and one past each end: 0.25 splits into 0.75 and 0.25, while 1.5
    // and -2 give everything to one side.
    for (Case c : {Case{0.25f, 0.75f, 0.25f}, Case{1.5f, 0, 1}, Case{-2, 1, 0}}) {
        SCOPED_TRACE(c.v);
        blend->set_blend(c.v);
        // The value reads back as it was set; clamping applies to the shares alone.
        EXPECT_EQ(blend->blend(), c.v);
        EXPECT_FLOAT_EQ(blend->left->blend, c.left);
        EXPECT_FLOAT_EQ(blend->right->blend, c.right);
        mixer->SetInterpolation(0.5f);  // the volumes follow at the next step
        EXPECT_FLOAT_EQ((*mixer)[0]->player->volume, c.left);
        EXPECT_FLOAT_EQ((*mixer)[1]->player->volume, c.right);
    }
}

TEST_F(SoundMixerTest, GroupHearsOnlyTheSelectedMixer) {
    auto* go = engine::GameObject::Create("Group");
    go->SetActive(false);
    auto* group = go->AddComponent<SoundMixerGroup>();
    std::vector<SoundMixer*> mixers = {Mixer(), Mixer(), Mixer()};
    for (SoundMixer* m : mixers) group->mixers.emplace_back(m);
    go->SetActive(true);
    Frames();  // before its first frame: everything muted, mixer 0 selected
    EXPECT_EQ(group->SelectId, 0);
    EXPECT_FALSE(mixers[0]->Mute());
    EXPECT_TRUE(mixers[1]->Mute());

    group->Select(2);
    EXPECT_EQ(group->SelectId, 2);
    EXPECT_TRUE(mixers[0]->Mute());
    EXPECT_TRUE(mixers[1]->Mute());
    EXPECT_FALSE(mixers[2]->Mute());
    EXPECT_FALSE((*mixers[2])[1]->player->mute);  // every node of it

    group->UpdateData(0.5f);
    // Interpolation goes to the selected mixer; the others keep their old percent.
    EXPECT_FLOAT_EQ(mixers[2]->percent, 0.5f);
    EXPECT_FLOAT_EQ(mixers[0]->percent, 0);

    log.Clear();
    // 3 is one past the last of the three mixers. Each bad index logs one warning and leaves
    // selection and mutes as they were.
    group->Select(3);
    group->Select(-1);
    EXPECT_EQ(group->SelectId, 2);
    EXPECT_FALSE(mixers[2]->Mute());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

TEST_F(SoundMixerTest, MuteAndSelectWithNothingToActOnChangeNothingAndLog) {
    auto* group = engine::GameObject::Create("Group")->AddComponent<SoundMixerGroup>();
    Frames();  // selects 0 of none
    // With no mixer to ask, the answer is false, and muting must not fail on the empty list.
    EXPECT_FALSE(group->Mute());
    group->Mute(true);
    group->UpdateData(1);
    SoundMixer* empty = Mixer(0);
    EXPECT_FALSE(empty->Mute());
    empty->Mute(true);
    empty->Stop(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
}

TEST_F(SoundMixerTest, FadingStopEndsTheSourcesOnlyOnceTheFadeIsOver) {
    SoundMixer* mixer = Mixer(2);
    mixer->SetInterpolation(1);
    mixer->Play();
    Frames();
    for (int i = 0; i < 2; ++i) ASSERT_TRUE((*mixer)[i]->player->isPlaying());
    mixer->Stop(1);
    // Half of the 1 s fade. Stopping the source right away would cut the sound off instead of
    // letting it fade.
    Frames(5);  // half-way through the fade: still heard, quieter
    EXPECT_TRUE((*mixer)[0]->player->isPlaying());
    EXPECT_GT((*mixer)[0]->player->volume, 0.0f);
    EXPECT_LT((*mixer)[0]->player->volume, 1.0f);
    // 1.1 s in all, one frame past the end of the fade.
    Frames(6);
    EXPECT_FLOAT_EQ((*mixer)[0]->player->volume, 0);
    EXPECT_FALSE((*mixer)[0]->player->isPlaying());
    EXPECT_FALSE((*mixer)[1]->player->isPlaying());
}

TEST_F(SoundMixerTest, ShortFadeStopsAfterTheLeastDelayAndPlayingAgainCancelsTheStop) {
    SoundMixer* mixer = Mixer(1);
    mixer->Play();
    mixer->Stop(0.1f);
    // The fade of 0.1 s is long over at 0.3 s, yet the source still plays; the stop comes by 0.5
    // s.
    Frames(3);
    EXPECT_TRUE((*mixer)[0]->player->isPlaying());
    Frames(2);
    EXPECT_FALSE((*mixer)[0]->player->isPlaying());

    mixer->Play();
    mixer->Stop(0.2f);
    mixer->Play();  // before the stop is due
    // 0.6 s is later than the stop took above, so a stop that was still pending would have shown
    // by now.
    Frames(6);
    EXPECT_TRUE((*mixer)[0]->player->isPlaying());
    // Without a fade time the sources end within the call, with no frame needed.
    mixer->Stop();
    EXPECT_FALSE((*mixer)[0]->player->isPlaying());
}

}  // namespace
}  // namespace game
