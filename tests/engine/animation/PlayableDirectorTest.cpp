/*
 * Checks the PlayableDirector, which plays several clips on one timeline, each bound to an object
 * by path and shifted by a start time. The fixture builds a parent and child with receivers and a
 * two-track timeline, and records the director's played, paused and stopped notices in one list.
 * The tests run frames of a quarter second and compare time, state, positions and journals. Unlike
 * the Animator, the director advances in the first frame after Play, so n frames of play reach n /
 * 4 s.
 */
#include <gtest/gtest.h>

#include "AnimTestComponents.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;

// The clip moves its target's x from 0 to 1 over one second, so a position read back in a test is
// also the local time of that track.
std::shared_ptr<AnimationClip> Clip(const char* name, float eventTime, int hit) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = 1.0f;
    clip->curves.push_back({"", ClipProperty::LocalPositionX, "", AnimationCurve::Linear(0, 0, 1, 1)});
    AnimationEvent e;
    e.time = eventTime;
    e.functionName = "Hit";
    e.intParameter = hit;
    clip->AddEvent(e);
    return clip;
}

// A two-second timeline: the director's object moves in the first second (Hit 1 at 0.5 s), its
// child in the second (Hit 2 as it starts).
class PlayableDirectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = GameObject::Create("Cutscene");
        rootReceiver = root->AddComponent<EventReceiver>();
        child = GameObject::Create("Child", root->transform());
        childReceiver = child->AddComponent<EventReceiver>();
        director = root->AddComponent<PlayableDirector>();  // plays when woken, with no tracks yet
        // Stopped before the listeners are attached, so the automatic start leaves no trace in the
        // notes.
        director->Stop();
        // The empty path binds the first track to the director's own object. The child's clip
        // starts at 1 s, so its event at local time 0 is due at 1 s on the timeline.
        director->tracks = {{"", 0.0f, Clip("Move", 0.5f, 1)}, {"Child", 1.0f, Clip("Pop", 0.0f, 2)}};
        director->played.Add([this](PlayableDirector&) { notes.push_back("played"); });
        director->paused.Add([this](PlayableDirector&) { notes.push_back("paused"); });
        director->stopped.Add([this](PlayableDirector&) { notes.push_back("stopped"); });
    }
    void Frames(int n) {
        // A quarter second is exact in binary, so summed times can be compared for equality.
        for (int i = 0; i < n; ++i) rt.Step(0.25f, Time::realtimeSinceStartup + 0.25);
    }

    Runtime rt;
    GameObject* root = nullptr;
    GameObject* child = nullptr;
    EventReceiver* rootReceiver = nullptr;
    EventReceiver* childReceiver = nullptr;
    PlayableDirector* director = nullptr;
    Lines notes;
};

TEST_F(PlayableDirectorTest, PlaysTracksAtTheirTimesAndStopsAtTheEnd) {
    // The later track ends last: its start at 1 s plus a clip of 1 s.
    EXPECT_DOUBLE_EQ(director->duration(), 2.0);
    director->Play();
    EXPECT_EQ(director->state(), PlayState::Playing);
    Frames(2);
    EXPECT_DOUBLE_EQ(director->time(), 0.5);
    EXPECT_NEAR(root->transform()->localPosition().x, 0.5f, 1e-5f);
    EXPECT_EQ(rootReceiver->journal, (Lines{"Hit 1"}));
    EXPECT_TRUE(childReceiver->journal.empty());
    // Before its track starts the child is not moved.
    EXPECT_FLOAT_EQ(child->transform()->localPosition().x, 0.0f);
    // Goes on to 1.25 s, which is 0.25 s into the child's clip.
    Frames(3);
    EXPECT_EQ(childReceiver->journal, (Lines{"Hit 2"}));
    EXPECT_NEAR(child->transform()->localPosition().x, 0.25f, 1e-5f);
    // Reaches 2.0 s exactly. The last pose is applied before the director stops and its time
    // returns to 0, so the child remains at the end of its move.
    Frames(3);
    EXPECT_EQ(director->state(), PlayState::Stopped);
    EXPECT_DOUBLE_EQ(director->time(), 0.0);
    EXPECT_NEAR(child->transform()->localPosition().x, 1.0f, 1e-5f) << "the end was shown";
    EXPECT_EQ(notes, (Lines{"played", "stopped"}));
    EXPECT_EQ(rootReceiver->journal, (Lines{"Hit 1"}));
}

TEST_F(PlayableDirectorTest, PauseHoldsTheTimeAndPlayResumes) {
    director->Play();
    Frames(1);
    director->Pause();
    // Frames go by while paused and must not add to the time.
    Frames(4);
    EXPECT_DOUBLE_EQ(director->time(), 0.25);
    EXPECT_EQ(director->state(), PlayState::Paused);
    director->Play();
    Frames(1);
    EXPECT_DOUBLE_EQ(director->time(), 0.5);
    director->Stop();
    // Stopping when already stopped sends no second notice.
    director->Stop();
    EXPECT_EQ(notes, (Lines{"played", "paused", "played", "stopped"}));
}

TEST_F(PlayableDirectorTest, HoldAndLoopAtTheEnd) {
    director->extrapolationMode = DirectorWrapMode::Hold;
    director->Play();
    // Ten frames make 2.5 s, past the end: the time stays at 2.0, and with Hold the director still
    // counts as playing.
    Frames(10);
    EXPECT_EQ(director->state(), PlayState::Playing);
    EXPECT_DOUBLE_EQ(director->time(), 2.0);

    director->Stop();
    // The pass under Hold already fired both events, so the journals are emptied before counting
    // again.
    rootReceiver->journal.clear();
    childReceiver->journal.clear();
    director->extrapolationMode = DirectorWrapMode::Loop;
    director->Play();
    Frames(11);  // 2.75 s: one whole pass and most of the first second again
    EXPECT_DOUBLE_EQ(director->time(), 0.75);
    EXPECT_NEAR(root->transform()->localPosition().x, 0.75f, 1e-5f);
    // Hit 1 fires at 0.5 s and again at 2.5 s, while Hit 2 fires at 1 s and would next be due at 3
    // s.
    EXPECT_EQ(rootReceiver->journal, (Lines{"Hit 1", "Hit 1"}));
    EXPECT_EQ(childReceiver->journal, (Lines{"Hit 2"}));
}

TEST_F(PlayableDirectorTest, SetTimeShowsItWithoutEventsAndHandlersMayStopIt) {
    // Works on a stopped director and applies the pose at once. The jump passes Hit 1 without
    // firing it.
    director->set_time(1.5);
    EXPECT_NEAR(child->transform()->localPosition().x, 0.5f, 1e-5f);
    EXPECT_TRUE(rootReceiver->journal.empty());

    director->set_time(0.0);
    rootReceiver->onEvent = [&](const std::string&) { director->Stop(); };
    director->Play();
    // Six frames would reach 1.5 s and so Hit 2 at 1 s, had the handler not stopped the director
    // during its own event.
    Frames(6);
    EXPECT_EQ(rootReceiver->journal, (Lines{"Hit 1"}));
    EXPECT_TRUE(childReceiver->journal.empty()) << "stopped at 0.5 s";
    EXPECT_EQ(director->state(), PlayState::Stopped);
}

TEST_F(PlayableDirectorTest, ListenersMayRemoveThemselvesWhileTold) {
    int once = 0;
    int id = 0;
    // The lambda captures id by reference because Add returns the value only after the lambda has
    // been made; by the time it runs, id is set.
    id = director->played.Add([&](PlayableDirector& d) {
        ++once;
        d.played.Remove(id);
    });
    director->Play();
    director->Pause();
    director->Play();
    EXPECT_EQ(once, 1);
    // The fixture's listener hears both plays, so removing another entry during the notice did not
    // make the list skip it.
    EXPECT_EQ(notes, (Lines{"played", "paused", "played"}));
}

}  // namespace
}  // namespace engine::test
