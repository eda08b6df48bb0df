/*
 * Runs audio sources inside a Runtime and observes them in two ways: through the state the source
 * reports, and through the peak of blocks rendered straight from the locked mix. Playback time
 * moves on with Frames, apart from the little that PeakNow renders. Changes to a playing source's
 * fields reach the mix at the end of a frame, so the tests step once before measuring them. Play,
 * Stop and mixer levels take effect without that step.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "MixTestUtil.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine::test {
namespace {

constexpr float kStep = 1.0f / 60;

/// A runtime on the null device, where playback follows the frame clock.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        audio.mixer().AddGroup("Master/Music");
        audio.mixer().AddGroup("Master/Sound");
        audio.mixer().ExposeParameter("Music", "Master/Music");
        audio.mixer().ExposeParameter("Sound", "Master/Sound");
    }
    // Passes each step a real time one step past the current one, so frame time and real time
    // advance together.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Step(kStep, Time::realtimeSinceStartup + kStep);
    }
    AudioSource* MakeSource(std::shared_ptr<AudioClip> clip) {
        auto* s = GameObject::Create("AudioNode")->AddComponent<AudioSource>();
        // Keeps the source silent until a test calls Play itself.
        s->playOnAwake = false;
        s->SetClip(std::move(clip));
        return s;
    }
    /// The level of the mix now: the peak of a short block rendered after one that lets
    /// gain changes ramp in (rendering moves playback on by 1.5 ms).
    float PeakNow() {
        // The lock is held until the function returns, which keeps the two blocks adjacent.
        auto mix = audio.Lock();
        std::vector<float> out(static_cast<size_t>(32 * mix->channels()));
        mix->Render(out, 32);
        mix->Render(out, 32);
        return Peak(out);
    }
    Runtime rt;
    // Must stay below rt: members are initialised in the order of declaration, and this reference
    // is taken from it.
    AudioSystem& audio = rt.System<AudioSystem>();
};

TEST_F(AudioSourceTest, StartsOnTheNullDevice) {
    EXPECT_STREQ(audio.device().name(), "null");
}

TEST_F(AudioSourceTest, SourceStopsPlayingAtItsClipsEnd) {
    AudioSource* s = MakeSource(Sine(440.0f, 0.5f));
    s->Play();
    EXPECT_TRUE(s->isPlaying()) << "playing as soon as Play returns";
    EXPECT_EQ(s->time(), 0.0f);
    // 15 frames of 1/60 s are 0.25 s. The clip lasts 30 frames, so it still plays after 29 and
    // ends on the next, when time() goes back to 0.
    Frames(15);
    EXPECT_NEAR(s->time(), 0.25f, 1e-3f);
    Frames(14);
    EXPECT_TRUE(s->isPlaying()) << "29 frames are short of half a second";
    Frames(1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(AudioSourceTest, PlayStartedInAFrameCountsFromThatFrame) {
    AudioSource* s = MakeSource(Sine(440.0f, 0.5f));
    struct Starter : Component {
        AudioSource* source = nullptr;
        void Update() override {
            if (source) source->Play();
            // Cleared so that later frames do not start the clip again.
            source = nullptr;
        }
    };
    Frames(3);
    GameObject::Create("starter")->AddComponent<Starter>()->source = s;
    Frames(1);  // starts and plays it in this frame's Update
    // The frame that calls Play adds nothing to the time. The half second therefore takes 30
    // further frames: still playing after 29, over after one more.
    EXPECT_EQ(s->time(), 0.0f);
    Frames(29);
    EXPECT_TRUE(s->isPlaying());
    Frames(1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, LoopsPlayOnAndPauseHoldsTime) {
    AudioSource* s = MakeSource(Sine(440.0f, 0.25f));
    s->loop = true;
    s->Play();
    Frames(40);
    EXPECT_TRUE(s->isPlaying());
    // 40 frames are 0.667 s; two full passes of 0.25 s leave 0.167 s in the third.
    EXPECT_NEAR(s->time(), 40 * kStep - 0.5f, 1e-3f);
    s->Pause();
    EXPECT_FALSE(s->isPlaying()) << "a paused source does not count as playing";
    EXPECT_TRUE(s->isPaused());
    const float held = s->time();
    Frames(30);
    EXPECT_EQ(s->time(), held);
    EXPECT_EQ(PeakNow(), 0.0f);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    Frames(3);
    // About 0.167 s + 0.05 s stays below the clip's 0.25 s, so no wrap enters the sum.
    EXPECT_NEAR(s->time(), held + 3 * kStep, 1e-3f);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FALSE(s->isPaused());
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndCountAsPlaying) {
    // With no main clip, isPlaying() depends on the one-shots alone.
    AudioSource* s = MakeSource(nullptr);
    s->PlayOneShot(Sine(440.0f, 0.1f), 0.5f);
    s->PlayOneShot(Sine(440.0f, 0.2f), 0.5f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f) << "time is the main clip's";
    // Six frames are 0.1 s, the length of the first one-shot; six more reach the 0.2 s of the
    // second.
    Frames(6);
    EXPECT_TRUE(s->isPlaying()) << "the longer one-shot still plays";
    Frames(6);
    EXPECT_FALSE(s->isPlaying());

    s->PlayOneShot(Constant(1.0f, 44100), 0.5f);
    s->volume = 0.5f;
    Frames(1);  // field changes reach the mix at the end of the frame
    // The sample of 1 is scaled by the one-shot's 0.5 and by the source's 0.5. The volume was set
    // after the one-shot began, so it applies to one-shots already playing.
    EXPECT_NEAR(PeakNow(), 0.25f, 1e-4f);
    s->Stop();
    EXPECT_FALSE(s->isPlaying()) << "Stop ends one-shots too";
    EXPECT_EQ(PeakNow(), 0.0f);
}

TEST_F(AudioSourceTest, FieldsShapeTheMix) {
    AudioSource* s = MakeSource(Constant(1.0f, 44100));
    s->outputGroup = "Master/Sound";
    s->volume = 3.0f;  // above the limit
    s->Play();
    // No frame is needed here, because Play takes over the fields as they stand.
    EXPECT_NEAR(PeakNow(), 1.0f, 1e-5f) << "volume is limited to 1";
    s->volume = 0.5f;
    Frames(1);
    EXPECT_NEAR(PeakNow(), 0.5f, 1e-5f);

    audio.mixer().SetFloat("Sound", -80.0f);
    EXPECT_EQ(PeakNow(), 0.0f) << "the Sound switch off silences the group";
    // Music goes down before Sound comes back up, so the next check would catch a source routed to
    // the wrong group.
    audio.mixer().SetFloat("Music", -80.0f);
    audio.mixer().SetFloat("Sound", 0.0f);
    EXPECT_NEAR(PeakNow(), 0.5f, 1e-5f) << "the Music switch leaves sounds alone";

    s->mute = true;
    Frames(1);
    EXPECT_EQ(PeakNow(), 0.0f);
    EXPECT_TRUE(s->isPlaying()) << "a muted source plays on";
    s->mute = false;
    s->pitch = 2.0f;
    Frames(1);
    // Read after a frame has carried the new pitch into the mix; the six frames that follow then
    // cover twelve steps of clip time.
    const float before = s->time();
    Frames(6);
    EXPECT_NEAR(s->time() - before, 12 * kStep, 1e-3f) << "pitch 2 plays twice as fast";
}

TEST_F(AudioSourceTest, UnknownGroupIsReportedOnceAndPlaysToTheOutput) {
    CapturingLogSink log;
    AudioSource* s = MakeSource(Constant(0.5f, 44100));
    s->outputGroup = "Master/Voices";
    s->Play();
    // The group stays unknown over several frames, yet the warning must not repeat with each of
    // them.
    Frames(3);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Master/Voices"));
    EXPECT_NEAR(PeakNow(), 0.5f, 1e-5f);
}

TEST_F(AudioSourceTest, DisablingStopsAndEnablingPlaysOnAwake) {
    AudioSource* s = MakeSource(Constant(0.5f, 44100));
    // Set after the component was added, so switching the object off and on is what makes the
    // source start.
    s->playOnAwake = true;
    s->gameObject()->SetActive(false);
    s->gameObject()->SetActive(true);
    EXPECT_TRUE(s->isPlaying()) << "plays again when enabled";
    s->set_enabled(false);
    EXPECT_FALSE(s->isPlaying());
    // Silence is expected at once, with no frame in between.
    EXPECT_EQ(PeakNow(), 0.0f);

    CapturingLogSink log;
    s->Play();
    EXPECT_FALSE(s->isPlaying()) << "a disabled source cannot play";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "disabled"));
}

TEST_F(AudioSourceTest, DestroyingAPlayingSourceSilencesIt) {
    AudioSource* s = MakeSource(Constant(0.5f, 44100));
    // Looping rules out that the silence below comes from the clip running out.
    s->loop = true;
    s->Play();
    Destroy(s->gameObject());
    // Gives the destruction a frame to be carried out; s is not used after this.
    Frames(1);
    EXPECT_EQ(PeakNow(), 0.0f);
    // A muted or paused voice would be silent too, so the count shows that the voice itself is
    // gone.
    EXPECT_EQ(audio.Lock()->activeVoiceCount(), 0);
}

TEST_F(AudioSourceTest, FieldsAreRegisteredByName) {
    const TypeInfo& type = AudioSource::StaticType();
    EXPECT_EQ(type.fullName, "Engine.AudioSource");
    // Looked up as strings, so renaming a registered field fails here even where the C++ code
    // still compiles.
    for (const char* field :
         {"clip", "volume", "pitch", "loop", "mute", "playOnAwake", "spatialBlend", "outputGroup"})
        EXPECT_TRUE(type.FindField(field)) << field;
}

TEST_F(AudioSourceTest, SourcesFollowAMixerLoadedLater) {
    AudioSource* s = MakeSource(Constant(0.5f, 44100));
    s->outputGroup = "Sound";
    s->Play();
    // This level belongs to the group that Load replaces below, so it must not carry over to the
    // new Sound.
    audio.mixer().SetFloat("Sound", -80.0f);
    EXPECT_EQ(PeakNow(), 0.0f);

    ASSERT_TRUE(audio.mixer().Load(nlohmann::json::parse(R"({"groups": ["Master/Fx", "Master/Sound"],
                                                              "parameters": {"Sound": "Master/Sound"}})"),
                                   "test"));
    // The source looks its group up again by name during this frame.
    Frames(1);
    EXPECT_NEAR(PeakNow(), 0.5f, 1e-5f) << "the source found its group again, at 0 dB in the new set-up";
    // Shows that the source is tied to the new group. Had it fallen back to the plain output, the
    // level above would be the same but this change would not silence it.
    audio.mixer().SetFloat("Sound", -80.0f);
    EXPECT_EQ(PeakNow(), 0.0f);
}

}  // namespace
}  // namespace engine::test
