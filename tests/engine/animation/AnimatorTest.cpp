/*
 * Checks the Animator's playback: which clip events fire in a step and in what order, how states
 * are chosen and restarted, and how speed and time scale affect progress. The fixture puts an
 * EventReceiver and an Animator on one object; events reach the receiver's journal, which the
 * tests compare with the expected lines. Some tests call Step on the animator directly for exact
 * times, others run whole runtime frames. In both, the first step after Play shows the start time
 * and only later steps advance it. A step covers the time after its starting point up to and
 * including its end, which decides the events at boundaries.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AnimTestComponents.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;

// Sets both parameters whatever the method takes; the receiver's handler gets the one that fits
// it, so Hit receives i and Say receives s.
AnimationEvent Event(float time, const char* method, int i = 0, const char* s = "") {
    AnimationEvent e;
    e.time = time;
    e.functionName = method;
    e.intParameter = i;
    e.stringParameter = s;
    return e;
}

/// A one-second clip with events at 0.25 (Mark), 0.5 (Hit 2, then Say x) and at its end (Hit 9).
std::shared_ptr<AnimationClip> EventClip(WrapMode wrap) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Walk";
    clip->length = 1.0f;
    clip->wrapMode = wrap;
    // Added out of time order, yet expected to fire in time order. The two events at 0.5 keep the
    // order in which they were added: Hit 2 before Say x.
    clip->AddEvent(Event(1.0f, "Hit", 9));
    clip->AddEvent(Event(0.5f, "Hit", 2));
    clip->AddEvent(Event(0.25f, "Mark"));
    clip->AddEvent(Event(0.5f, "Say", 0, "x"));
    return clip;
}

class AnimatorTest : public ::testing::Test {
protected:
    // States are left to the tests, so nothing plays until a test adds one and calls Play.
    void SetUp() override {
        object = GameObject::Create("Hero");
        receiver = object->AddComponent<EventReceiver>();
        animator = object->AddComponent<Animator>();
    }
    void AddState(const char* name, std::shared_ptr<AnimationClip> clip, float speed = 1.0f) {
        animator->states.push_back({name, std::move(clip), speed});
    }
    /// Runs frames of 1/8 s (exact in binary) and returns the events heard, each with the frame.
    Lines Frames(int n) {
        Lines heard;
        // Takes over the receiver's hook for the length of the run, so a handler that a test
        // installed earlier would be lost. The journal is filled as well.
        receiver->onEvent = [&](const std::string& line) {
            heard.push_back(std::to_string(Time::frameCount) + ": " + line);
        };
        // The real clock moves by the same 1/8 s as the frame, so scaled and real time agree while
        // the time scale is 1.
        for (int i = 0; i < n; ++i) rt.Step(0.125f, Time::realtimeSinceStartup + 0.125);
        // The hook refers to the local list, so it has to go before this function returns.
        receiver->onEvent = nullptr;
        return heard;
    }

    // A new Runtime for each test starts the frame count afresh, which the frame numbers in the
    // expected lines depend on.
    Runtime rt;
    GameObject* object = nullptr;
    EventReceiver* receiver = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, EventsFireInOrderAtTheirTimesOncePerPass) {
    AddState("Walk", EventClip(WrapMode::Loop));
    animator->Play("Walk");
    // Frame 1 shows time 0; frame n reaches (n - 1) / 8 s.
    EXPECT_EQ(Frames(12), (Lines{"3: Mark", "5: Hit 2", "5: Say x", "9: Hit 9", "11: Mark"}));
}

TEST_F(AnimatorTest, LongStepFiresEveryPassInOrder) {
    AddState("Walk", EventClip(WrapMode::Loop));
    animator->Play("Walk");
    animator->Step(0);
    // One step across two whole passes and 0.3 s of a third must replay both passes in full and
    // then reach only Mark, at 2.25 s.
    animator->Step(2.3f);
    EXPECT_EQ(receiver->journal,
              (Lines{"Mark", "Hit 2", "Say x", "Hit 9", "Mark", "Hit 2", "Say x", "Hit 9", "Mark"}));
    receiver->journal.clear();
    // Ends exactly on the events at 2.5 s, and a step includes its end point, so both fire.
    animator->Step(0.2f);  // 2.3 .. 2.5
    EXPECT_EQ(receiver->journal, (Lines{"Hit 2", "Say x"}));
}

TEST_F(AnimatorTest, NonLoopingClipFiresOnceAndPingPongRunsBack) {
    AddState("Once", EventClip(WrapMode::Clamp));
    AddState("Swing", EventClip(WrapMode::PingPong));
    animator->Play("Once");
    animator->Step(0);
    // Three clip lengths in one step, but a clamped clip has a single pass, so its events come
    // once.
    animator->Step(3.0f);
    EXPECT_EQ(receiver->journal, (Lines{"Mark", "Hit 2", "Say x", "Hit 9"}));
    // The state's time keeps counting past the end even though the clip holds its last pose.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 3.0f);

    receiver->journal.clear();
    animator->Play("Swing");
    animator->Step(0);
    animator->Step(1.0f);
    // Hit 9 sits at the turning point and already fired in the step that arrived there, so it is
    // not repeated. The events at 0.5 come in reverse order, and Mark at 0.25 is still within the
    // way back to 0.2.
    animator->Step(0.8f);  // back from the end to 0.2
    EXPECT_EQ(receiver->journal, (Lines{"Mark", "Hit 2", "Say x", "Hit 9", "Say x", "Hit 2", "Mark"}));
}

TEST_F(AnimatorTest, OwnedEventsOfASharedClipReachOnlyTheirOwnerAndAreRemovedByOwner) {
    auto clip = EventClip(WrapMode::Clamp);
    clip->ClearEvents();
    // Also has a Hit handler, so it would hear the event if delivery went by method name alone.
    auto* second = object->AddComponent<EventReceiver>();  // same object, not the owner
    GameObject* other = GameObject::Create("Twin");
    auto* twin = other->AddComponent<EventReceiver>();
    auto* twinAnimator = other->AddComponent<Animator>();
    EXPECT_NE(receiver->GetInstanceID(), twin->GetInstanceID());
    EXPECT_NE(receiver->GetInstanceID(), 0);

    AnimationEvent mine = Event(0.5f, "Hit", 1);
    mine.ownerId = receiver->GetInstanceID();
    AnimationEvent theirs = Event(0.5f, "Hit", 2);
    theirs.ownerId = twin->GetInstanceID();
    clip->AddEvent(mine);
    clip->AddEvent(theirs);
    AddState("Walk", clip);
    twinAnimator->states.push_back({"Walk", clip, 1.0f});
    // Both animators play the same clip past both events, so each has the chance to deliver the
    // event that belongs to the other object.
    for (Animator* a : {animator, twinAnimator}) {
        a->Play("Walk");
        a->Step(0);
        a->Step(1.0f);
    }
    EXPECT_EQ(receiver->journal, (Lines{"Hit 1"}));
    EXPECT_TRUE(second->journal.empty());
    EXPECT_EQ(twin->journal, (Lines{"Hit 2"}));

    // Removal goes by owner and leaves the twin's event in the shared clip.
    clip->RemoveEvents(receiver->GetInstanceID());
    ASSERT_EQ(clip->events().size(), 1u);
    EXPECT_EQ(clip->events()[0].ownerId, twin->GetInstanceID());
    nlohmann::json written;
    clip->Write(written);
    // The one event left is owned, so it is not written. This holds whether the list is empty or
    // absent, because indexing a missing key yields null, which also counts as empty.
    EXPECT_TRUE(written["events"].empty());  // run-time events of live objects are not content
}

TEST_F(AnimatorTest, EventAtTheStartFiresWhenPlayedFromTheStart) {
    auto clip = EventClip(WrapMode::Loop);
    clip->AddEvent(Event(0.0f, "Hit", 0));
    AddState("Walk", clip);
    animator->Play("Walk");
    // An event at time 0 lies on the starting point of the first step and fires only because
    // playback begins at the start of the clip.
    animator->Step(0);
    EXPECT_EQ(receiver->journal, (Lines{"Hit 0"}));
    animator->Step(0);
    EXPECT_EQ(receiver->journal, (Lines{"Hit 0"})) << "standing still fires nothing more";
    // Passing a time restarts the state even though it is already playing.
    animator->Play("Walk", 0, 0.5f);  // Hit 2 sits exactly there: starting at it does not fire it
    animator->Step(0);
    // Moves from 0.5 to 0.75, where the clip has no event.
    animator->Step(0.25f);
    EXPECT_EQ(receiver->journal, (Lines{"Hit 0"}));
    // Reaches 1.0, so the old pass's Hit 9 comes first and the new pass's Hit 0 follows within the
    // same step.
    animator->Step(0.25f);  // the end of the pass and the start of the next are one instant
    EXPECT_EQ(receiver->journal, (Lines{"Hit 0", "Hit 9", "Hit 0"}));
}

TEST_F(AnimatorTest, EventsAddedAtRunTimeAndClearedReachEveryUserOfTheClip) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Open";
    clip->length = 1.0f;
    AddState("Open", clip);
    auto* other = GameObject::Create("Other");
    auto* otherReceiver = other->AddComponent<EventReceiver>();
    auto* otherAnimator = other->AddComponent<Animator>();
    otherAnimator->states.push_back({"Open", clip, 1.0f});

    ASSERT_EQ(animator->animationClips().size(), 1u);
    // The animator hands out the shared clip itself, not a copy, so the other animator gets the
    // event too.
    animator->animationClips()[0]->AddEvent(Event(0.5f, "Hit", 7));
    animator->Play("Open");
    otherAnimator->Play("Open");
    // Six frames reach 5/8 s, just past the event. Both animators are driven because the frame
    // loop steps them, not the test.
    Frames(6);
    EXPECT_EQ(receiver->journal, (Lines{"Hit 7"}));
    EXPECT_EQ(otherReceiver->journal, (Lines{"Hit 7"}));

    clip->ClearEvents();
    // The explicit time 0 sends the state back to its start; ten frames then cross 0.5 s again,
    // now with no event there.
    animator->Play("Open", 0, 0.0f);
    Frames(10);
    EXPECT_EQ(receiver->journal, (Lines{"Hit 7"}));
}

TEST_F(AnimatorTest, HandlerThatPlaysAnotherStateStopsTheRestOfThisStep) {
    auto close = std::make_shared<AnimationClip>();
    close->name = "Close";
    close->length = 1.0f;
    close->AddEvent(Event(0.0f, "Say", 0, "closing"));
    AddState("Walk", EventClip(WrapMode::Loop));
    AddState("Close", close);
    receiver->onEvent = [&](const std::string& line) {
        // Switches state in the middle of the animator's own event pass. Say x is due at the same
        // instant as Hit 2 but comes after it, so it is dropped.
        if (line == "Hit 2") animator->Play("Close");
    };
    animator->Play("Walk");
    animator->Step(0);
    animator->Step(0.75f);
    EXPECT_EQ(receiver->journal, (Lines{"Mark", "Hit 2"})) << "Say x belonged to the state left";
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Close"));
    // The first step in the new state shows its time 0 whatever the step's length, and that fires
    // the event at the start.
    animator->Step(0.5f);
    EXPECT_EQ(receiver->journal, (Lines{"Mark", "Hit 2", "Say closing"}));
}

TEST_F(AnimatorTest, HandlerThatDestroysTheObjectEndsTheStepSafely) {
    AddState("Walk", EventClip(WrapMode::Loop));
    // Destroys the object, and with it the animator and the receiver, at the first event, while
    // the animator is still inside Step.
    receiver->onEvent = [&](const std::string&) { rt.DestroyImmediate(object); };
    animator->Play("Walk");
    animator->Step(0);
    // Taken before the step, because afterwards the raw pointers must not be used; the Ref reads
    // as false once its object is gone.
    Ref<GameObject> ref(object);
    animator->Step(0.75f);
    EXPECT_FALSE(ref);
}

TEST_F(AnimatorTest, SpeedsStateInfoAndUnscaledTime) {
    auto clip = EventClip(WrapMode::Loop);
    AddState("Walk", clip, 2.0f);
    animator->speed = 0.5f;
    // Layer -1 is accepted, while the test below has layer 3 refused.
    animator->Play("Walk", -1, 0.25f);
    // State speed 2 times animator speed 0.5 gives 1, so the time ends at 0.25 + 2 * 0.125 = 0.5.
    Frames(3);  // shows 0.25, then two frames of 1/8 s at speed 1
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo();
    EXPECT_EQ(info.name, "Walk");
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    EXPECT_TRUE(info.loop);

    Time::timeScale = 0.0f;
    Frames(2);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f) << "scaled time stopped";
    // With the time scale still 0, the two frames now count in unscaled time: 0.5 + 2 * 0.125 =
    // 0.75.
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    Frames(2);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.75f);
    // Time is shared static state, so the scale is put back before going on.
    Time::timeScale = 1.0f;

    // Without a time argument Play leaves a running state alone; a restart would show 0 here, not
    // 0.875.
    animator->Play("Walk");  // already playing: goes on
    Frames(1);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.875f);
}

TEST_F(AnimatorTest, UnknownStatesAndLayersAreRefused) {
    CapturingLogSink log;
    AddState("Walk", EventClip(WrapMode::Loop));
    animator->Play("Walk");
    animator->Play("Fly");
    animator->Play("Walk", 3, 0.5f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no state 'Fly'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no layer 3"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Walk"));
    // The refused call asked for 0.5, so a time of 0 shows that it changed nothing.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, EventWithoutReceiverIsReported) {
    CapturingLogSink log;
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Blink";
    clip->length = 1.0f;
    clip->AddEvent(Event(0.5f, "Nobody"));
    AddState("Blink", clip);
    animator->Play("Blink");
    Frames(6);
    // The warning names the method, the clip and the object, which is what it takes to find a
    // mistyped event.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Nobody' of clip 'Blink' has no receiver on 'Hero'"));
}

TEST_F(AnimatorTest, TemplateAnimatorPlaysItsDefaultStateWhenWoken) {
    // The default state is the second in the list, so playing the first by habit would fail, and
    // Idle shows that a state with a null clip is accepted.
    nlohmann::json node = {{"name", "Door"},
                           {"components",
                            {{{"$type", "EventReceiver"}},
                             {{"$type", "Animator"},
                              {"defaultState", "Open"},
                              {"states",
                               {{{"name", "Idle"}, {"clip", nullptr}},
                                {{"name", "Open"},
                                 {"speed", 2},
                                 {"clip",
                                  {{"name", "Open"},
                                   {"curves",
                                    {{{"property", "localPosition.x"},
                                      {"curve",
                                       {{"keys",
                                         {{{"time", 0}, {"value", 0}, {"outTangent", 1}},
                                          {{"time", 1}, {"value", 1}, {"inTangent", 1}}}}}}}}},
                                   {"events", {{{"time", 1}, {"functionName", "Mark"}}}}}}}}}}}}};
    FieldReadContext ctx("Game/Door.json");
    GameObject* door = ObjectTree::Build(node, nullptr, ctx);
    ASSERT_TRUE(door);
    EXPECT_TRUE(ctx.Ok()) << ctx.Errors().front();
    // No one calls Play. The first frame shows time 0, and four frames of 1/8 s at speed 2 then
    // reach the clip's end at 1 s, where Mark sits.
    for (int i = 0; i < 5; ++i) rt.Step(0.125f, Time::realtimeSinceStartup + 0.125);
    EXPECT_NEAR(door->transform()->localPosition().x, 1.0f, 1e-5f);
    EXPECT_EQ(door->GetComponent<EventReceiver>()->journal, (Lines{"Mark"}));
}

}  // namespace
}  // namespace engine::test
