/*
 * Plays shipped clips through the audio manager at 60 frames per second and checks when nodes are
 * handed out, faded, paused and returned to the pool. A play call returns an integer handle, -1
 * when nothing was played, and the tests look nodes up again through it. Each frame steps the
 * runtime first, which moves the tweens behind the fades, and then the manager's own tick, which
 * frees the nodes of finished sounds. The last two tests cover the helper that sends sounds to
 * mixer groups and the limit on how often the device vibrates.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "game/framework/AudioManager.h"
#include "game/framework/SoundHelper.h"
#include "game/framework/VibrationController.h"
#include "sdk/haptics/HapticFeedback.h"

namespace game {
namespace {

/// A sound manager with a bound of 4 nodes, on the shipped clips (content/Sound).
struct AudioTest : ::testing::Test {
    engine::CapturingLogSink log;  // first: outlives the runtime
    engine::Runtime rt;
    AudioManager* audio = nullptr;
    std::shared_ptr<engine::AudioClip> click = engine::Resources::Load<engine::AudioClip>("Sound/Click");
    std::shared_ptr<engine::AudioClip> win = engine::Resources::Load<engine::AudioClip>("Sound/ui_win");
    double now = 0;

    // `Init` is called by hand after the shared instance is set. The instance is static, so the
    // destructor clears it before the next test builds a manager of its own.
    AudioTest() {
        audio = engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        AudioManager::instance = audio;
        audio->Init();
    }
    ~AudioTest() override { AudioManager::instance.reset(); }

    // The order matters: a fade that ends inside `Step` stops its sound, and `Logic` can then free
    // the node within the same frame.
    void Frame(float dt = 1.0f / 60) {
        now += dt;
        rt.Step(dt, now);
        audio->Logic(dt);
    }
    // Adding 0.5 before the cast rounds to the nearest frame. 0.35 s gives 21.5, cut to 21 frames.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) Frame();
    }
};

TEST_F(AudioTest, OneShotNodeReturnsToThePoolTheFrameAfterItsClipEnds) {
    ASSERT_TRUE(click);
    int handle = audio->PlaySound2D(click);
    ASSERT_GE(handle, 0);
    EXPECT_EQ(audio->usingNodes().size(), 1u);
    // Checks just before the clip's end and again 0.05 s after it, so a node freed too early fails
    // as surely as one that is never freed.
    Seconds(click->length() - 0.05f);
    EXPECT_NE(audio->GetPlayingNode(handle), nullptr);
    Seconds(0.1f);
    EXPECT_EQ(audio->GetPlayingNode(handle), nullptr);
    EXPECT_TRUE(audio->usingNodes().empty());
    EXPECT_EQ(audio->GetCacheCount(), 1);
}

TEST_F(AudioTest, ANodeReusedAfterAPointSoundPlaysFlatAndOnce) {
    int looped = audio->PlaySoundAtPoint(win, {1, 2, 3}, true);
    AudioNode* node = audio->GetPlayingNode(looped);
    ASSERT_NE(node, nullptr);
    // Kept so that the second half can prove the pool gave back this very source, and that loop
    // and spatial blend were reset on it.
    engine::Ref<engine::AudioSource> source = node->player;
    EXPECT_TRUE(source->loop);
    EXPECT_EQ(source->spatialBlend, 1);
    audio->Stop(looped);
    // A stop without a fade still leaves the node in use until the manager's next tick, so one
    // frame is needed before it counts as cached.
    Frame();
    ASSERT_EQ(audio->GetCacheCount(), 1);

    int flat = audio->PlaySound2D(click);  // takes the same node from the pool
    ASSERT_EQ(audio->GetPlayingNode(flat)->player.get(), source.get());
    EXPECT_FALSE(source->loop);
    EXPECT_EQ(source->spatialBlend, 0);
    Seconds(click->length() + 0.1f);
    EXPECT_EQ(audio->GetPlayingNode(flat), nullptr) << "a one-shot ends";
}

TEST_F(AudioTest, NothingPlaysWithoutAClipOrWhileMuted) {
    EXPECT_EQ(audio->PlaySound2D(nullptr), -1);
    EXPECT_EQ(audio->PlaySoundAtPoint_Node(nullptr, {1, 2, 3}), nullptr);
    audio->set_muted(true);
    // No frame has passed since muting, so the refusal comes at once and doesn't wait for the mute
    // fade.
    EXPECT_EQ(audio->PlaySound2D(click), -1);
    audio->set_muted(false);
    EXPECT_GE(audio->PlaySoundAtPoint(click, {1, 2, 3}), 0);
}

TEST_F(AudioTest, PausedLoopStaysUntilStoppedAndAStopFadeLowersTheVolumeFirst) {
    int handle = audio->PlaySound2D(win, true);
    audio->Pause(handle);
    // Twice the clip's length would have ended a playing one-shot. The paused loop must keep its
    // node.
    Seconds(win->length() * 2);
    AudioNode* node = audio->GetPlayingNode(handle);
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->isPause);

    audio->Resume(handle);
    audio->Stop(handle, 0.5f);
    Seconds(0.25f);
    // Fifteen of the thirty fade frames have run, so the volume is about 1 - 15/30 = 0.5.
    EXPECT_NEAR(node->player->volume, 0.5f, 0.05f);
    EXPECT_TRUE(node->player->isPlaying());
    Seconds(0.25f);  // the fade ends in a frame's tween pass and stops the sound...
    EXPECT_FLOAT_EQ(node->player->volume, 0);
    EXPECT_FALSE(node->player->isPlaying());
    EXPECT_EQ(audio->GetPlayingNode(handle), nullptr);  // ...and the next sound tick frees it
    EXPECT_EQ(audio->GetCacheCount(), 1);
}

TEST_F(AudioTest, ResumeWithAFadeUnpausesAtTheEnd) {
    int handle = audio->PlaySound2D(win, true);
    audio->Pause(handle, 0.2f);
    Seconds(0.25f);
    AudioNode* node = audio->GetPlayingNode(handle);
    ASSERT_TRUE(node && node->isPause);
    // The fade raises the volume over 12 frames. After 0.1 s, 6 frames, it is about half-way,
    // hence the loose bound of 0.3 below.
    audio->Resume(handle, 0.2f);
    Seconds(0.1f);
    EXPECT_TRUE(node->isPause);  // louder, still paused
    EXPECT_GT(node->player->volume, 0.3f);
    Seconds(0.15f);
    EXPECT_FALSE(node->isPause);
    EXPECT_TRUE(node->player->isPlaying());
}

TEST_F(AudioTest, OldHandleNeverReachesALaterSoundOnTheSameNode) {
    int first = audio->PlaySound2D(win, true);
    AudioNode* node = audio->GetPlayingNode(first);
    audio->Pause(first, 0.5f);  // a fade still running when the sound is stopped
    audio->Stop(first);
    Frame();
    int second = audio->PlaySound2D(win, true);
    ASSERT_EQ(audio->GetPlayingNode(second), node);  // the same node, reused
    EXPECT_NE(first, second);

    // The first handle is stale although its node is in use again, so both calls must leave the
    // second sound alone.
    audio->Stop(first);
    audio->Pause(first);
    // Longer than the 0.5 s pause fade begun on the first sound. Had that fade survived the stop,
    // it would by now have silenced and paused the second sound.
    Seconds(0.6f);
    EXPECT_TRUE(node->player->isPlaying());
    EXPECT_FALSE(node->isPause);
    EXPECT_FLOAT_EQ(node->player->volume, 1);
}

TEST_F(AudioTest, VolumeReachesEverySoundAndMuteFades) {
    int a = audio->PlaySound2D(win, true);
    int b = audio->PlaySound2D(win, true);
    // No frame is stepped before the check: a new volume reaches sounds already playing at once.
    audio->set_volume(0.4f);
    EXPECT_FLOAT_EQ(audio->GetPlayingNode(a)->player->volume, 0.4f);
    audio->set_muted(true);  // fades out over 0.3 s, then mutes
    Seconds(0.35f);
    EXPECT_TRUE(audio->GetPlayingNode(b)->player->mute);
    EXPECT_FLOAT_EQ(audio->GetPlayingNode(b)->player->volume, 0);
}

TEST_F(AudioTest, PoolKeepsNoMoreNodesThanItsBound) {
    audio->CachePoolNode(60);
    EXPECT_EQ(audio->GetCacheCount(), 50);  // the main object's default bound
}

TEST_F(AudioTest, SoundHelperRoutesToTheMixerGroupsAndSwitchesThem) {
    // The component makes itself reachable through `SoundHelper::I` while it is being added. Its
    // plays go through the manager the fixture set up.
    SoundHelper* helper = engine::GameObject::Create("SoundHelper")->AddComponent<SoundHelper>();
    ASSERT_EQ(SoundHelper::I, helper);
    EXPECT_EQ(helper->g_sound, "Master/Sound");
    EXPECT_EQ(helper->g_music, "Master/Music");
    ASSERT_EQ(helper->audioClips.size(), static_cast<size_t>(kSoundPackCount));
    for (const auto& clip : helper->audioClips) EXPECT_TRUE(clip);

    AudioNode* node = helper->PlaySound(SoundPack::ui_coin_fly, false, 0.5f);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->player->outputGroup, "Master/Sound");
    EXPECT_FLOAT_EQ(node->player->volume, 0.5f);
    // The count is one past the last valid pack, so this index has no clip and gives a null node.
    EXPECT_EQ(helper->PlaySound(static_cast<SoundPack>(kSoundPackCount)), nullptr);

    helper->PlayMusic(SoundPack::ui_win);
    AudioNode* music = audio->GetPlayingNode(helper->music);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->player->outputGroup, "Master/Music");
    helper->StopMusic();
    Seconds(0.4f);
    EXPECT_EQ(audio->GetPlayingNode(helper->music), nullptr);

    // Starts at a value that none of the checks expect, so a read that leaves it untouched can't
    // pass.
    float db = 1;
    helper->SoundChange(false);
    ASSERT_TRUE(helper->mixer->GetFloat("Sound", db));
    EXPECT_FLOAT_EQ(db, -80);
    helper->SoundChange(true);
    helper->mixer->GetFloat("Sound", db);
    EXPECT_FLOAT_EQ(db, 0);
    helper->MusicChange(false);
    helper->mixer->GetFloat("Music", db);
    EXPECT_FLOAT_EQ(db, -80);

    SoundChecker checker;
    checker.Init(0.1f);
    // Lets 0.2 s pass, more than the checker's 0.1 s interval, so the first play is allowed. The
    // second follows with no time between and is refused.
    Seconds(0.2f);
    EXPECT_NE(checker.Play(SoundPack::Click), nullptr);
    EXPECT_EQ(checker.Play(SoundPack::Click), nullptr);  // throttled
}

TEST(VibrationController, PulsesAtMostOnceEveryFifteenHundredths) {
    engine::CapturingLogSink log;
    engine::Runtime rt;
    sdk::HapticFeedback::ClearPulses();
    auto* vibration = engine::GameObject::Create("Vibration")->AddComponent<VibrationController>();
    ASSERT_EQ(VibrationController::instance, vibration);
    EXPECT_TRUE(sdk::HapticFeedback::initialized());

    struct Case {
        double at;
        size_t pulses;
    };
    // The gap counts from the last pulse, not from the last call. 1.1 is 0.1 s after the pulse at
    // 1.0 and is dropped; 1.2 is 0.2 s after it and fires. 1.34 comes 0.14 s later and is dropped,
    // while 1.36 comes 0.16 s after the pulse at 1.2 and fires.
    const Case cases[] = {{1.0, 1}, {1.1, 1}, {1.2, 2}, {1.34, 2}, {1.36, 3}};
    for (const Case& c : cases) {
        engine::Time::realtimeSinceStartup = c.at;
        vibration->Impact();
        EXPECT_EQ(sdk::HapticFeedback::pulses().size(), c.pulses) << "at " << c.at;
    }
    EXPECT_EQ(sdk::HapticFeedback::pulses().back().pattern, sdk::HapticFeedback::Pattern::LightImpact);
    vibration->Impact(HapticTypes::HeavyImpact);  // 0 s later: dropped
    vibration->vibrate = false;
    // By now the interval has long passed, so the switched-off `vibrate` flag alone holds this
    // call back and the count stays at 3.
    engine::Time::realtimeSinceStartup = 5;
    vibration->Impact(HapticTypes::HeavyImpact);
    EXPECT_EQ(sdk::HapticFeedback::pulses().size(), 3u);
    sdk::HapticFeedback::ClearPulses();
}

}  // namespace
}  // namespace game
