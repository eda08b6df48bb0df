/*
 * Drives the components that turn time, animation clips, timelines and bus messages into
 * callbacks. Most tests build an object asleep, fill in its component's fields, wake it and step
 * quarter-second frames. Listeners write a label and the frame's game time into one journal, so a
 * single comparison checks what fired, in which order and when. The message bus is a process-wide
 * singleton and is cleared around each test. Several animators share one clip, which shows that a
 * controller answers only to the clip events it added itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/framework/AnimationFrameController.h"
#include "game/framework/AnimationFrameEventController.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/NotifyMsgEventLine.h"
#include "game/framework/NotifyMsgSenderAgent.h"
#include "game/framework/NotifyMsgTrigger.h"
#include "game/framework/NotifyMsgTrigger_SetActive.h"
#include "game/framework/PellNotifyMsgHelper.h"
#include "game/framework/PlayableDirectorEventController.h"
#include "game/framework/TimeLineEvent.h"

namespace game {
namespace {

using NM = NotifacitionManager;
using Lines = std::vector<std::string>;

/// Counts the "Ping" messages its object is sent.
class PingCounter : public engine::Component {
    GP_OBJECT(PingCounter, engine::Component)
public:
    int pings = 0;
    void Ping() { ++pings; }
};
// Registration makes `Ping` callable by its name, which is how the frame controller reaches it
// through `effectFun`.
GP_REGISTER(PingCounter, "PingCounter", "Test.PingCounter") {
    t.Method("Ping", &PingCounter::Ping);
}

/// Frames of a quarter second (exact in binary), a clean bus and a journal of what fired.
struct EventComponentsTest : ::testing::Test {
    engine::Runtime rt;
    Lines fired;

    // The clock and the bus are static and outlive a test, so both start clean here. Without the
    // reset the exact times in the journal would depend on the tests run before.
    EventComponentsTest() {
        engine::Time::Reset();
        NM::getInstance()->ClearObserver();
    }
    ~EventComponentsTest() override { NM::getInstance()->ClearObserver(); }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) rt.Step(0.25f, engine::Time::realtimeSinceStartup + 0.25);
    }
    /// A listener that notes `what` (and the time of the frame it fired in).
    std::function<void()> Note(std::string what) {
        return [this, what] { fired.push_back(what + "@" + std::to_string(engine::Time::time)); };
    }
    /// An object not yet active, so its components wait for their fields before they wake.
    static engine::GameObject* Sleeping(const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->SetActive(false);
        return go;
    }
};

struct Heard {
    std::string cmd;
    engine::Object* sender = nullptr;
    int i = 0;
    float f = 0;
    engine::Object* obj = nullptr;
};
// Copies the fields out of each message, because the event is passed by reference and may not
// outlive the call. The delegate holds a plain pointer to this object, so it must stay in place
// while messages are sent.
struct BusListener {
    std::vector<Heard> heard;
    void OnMsg(NotifyEvent& e) {
        heard.push_back({e.Cmd, e.Sender.object(), e.ParamsInt, e.ParamsFloat, e.GameObj.get()});
    }
    EventListenerDelegate d() { return {this, &BusListener::OnMsg}; }
};

TEST_F(EventComponentsTest, EventLineFiresNodesAsItsTimePassesThemAndPlayRunsItAgain) {
    auto* go = Sleeping("Line");
    auto* line = go->AddComponent<NotifyMsgEventLine>();
    line->duration = 2;
    line->AddEventByPercent("start", 0, Note("start"));
    line->AddEventByPercent("half", 0.5f, Note("half"));
    line->AddEventByTime("end", 2, Note("end"));
    auto* sender = engine::GameObject::Create("Sender");
    // Entry 2 is "end", the third node added. Besides its listener it posts a bus message when it
    // fires.
    line->events[2].cmd = NotifyType::Msg_GameCmd;
    line->events[2].sender = engine::Ref<engine::GameObject>(sender);
    line->events[2].SubCmd = "LineEnd";
    BusListener bus;
    // Subscribed before the line wakes, so no message can be missed.
    NM::AddObserver(NotifyType::Msg_GameCmd, bus.d());
    go->SetActive(true);

    Frames(9);
    // The line wakes at time 0. The node at 0 is due in the first frame, the one at 0.5 of 2 s in
    // the fourth and the one at 2 s in the eighth. The ninth frame fires nothing more.
    EXPECT_EQ(fired, (Lines{"start@0.250000", "half@1.000000", "end@2.000000"}));
    EXPECT_EQ(line->status, 0);
    EXPECT_FLOAT_EQ(line->percent, 1);
    ASSERT_EQ(bus.heard.size(), 1u);
    EXPECT_EQ(bus.heard[0].cmd, "LineEnd");
    EXPECT_EQ(bus.heard[0].sender, sender);

    fired.clear();
    line->Play();
    // Eight quarter-second frames are exactly the 2 s duration, so the node at the very end fires
    // within them.
    Frames(8);
    EXPECT_EQ(fired.size(), 3u);
}

TEST_F(EventComponentsTest, EventLineWithoutLengthFiresEverythingOnItsFirstFrame) {
    auto* go = Sleeping("Line");
    auto* line = go->AddComponent<NotifyMsgEventLine>();
    // With a zero duration a time can't be turned into a share of the whole by dividing, so this
    // case has to be handled on its own.
    line->duration = 0;
    line->AddEventByPercent("a", 0, Note("a"));
    line->AddEventByTime("b", 3, Note("b"));  // no length to be a share of: at once
    line->AddEventByPercent("c", 1, Note("c"));
    go->SetActive(true);
    Frames();
    EXPECT_EQ(fired, (Lines{"a@0.250000", "b@0.250000", "c@0.250000"}));
    EXPECT_EQ(line->status, 0);
}

TEST_F(EventComponentsTest, ShowMessageShowsOnlyObjectsOfThatNameAndAutoHiddenOnesToo) {
    auto* panel = Sleeping("Panel");
    auto* panelTrigger = panel->AddComponent<NotifyMsgTrigger_SetActive>();
    panelTrigger->autoHide = true;
    panelTrigger->showEvent.AddListener(Note("shown"));
    auto* other = engine::GameObject::Create("Other");
    other->AddComponent<NotifyMsgTrigger_SetActive>();
    panel->SetActive(true);
    Frames();
    EXPECT_FALSE(panel->activeSelf());  // hidden before its first frame

    // The panel is inactive at this point, so its trigger must go on listening while hidden or
    // nothing could show it again.
    PellNotifyMsgHelper::Send_SetAcitve("Panel", true);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(other->activeSelf());
    // The journal has one entry: waking the panel and hiding it automatically did not run the show
    // event.
    EXPECT_EQ(fired.size(), 1u);
    PellNotifyMsgHelper::Send_SetAcitve("Other", false);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(other->activeSelf());
    PellNotifyMsgHelper::SetObjectVisiable("Panel", false);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(EventComponentsTest, TriggerCallsTheEntriesOfTheCommandAndStopsWhenDestroyed) {
    auto* go = Sleeping("Trigger");
    auto* trigger = go->AddComponent<NotifyMsgTrigger>();
    trigger->type = NotifyType::Msg_OnUICmd;
    trigger->startEvent.AddListener(Note("start"));
    // Two entries share the key "Open". Both must run, in list order, and the "Close" entry
    // between them must not.
    trigger->eventArr.resize(3);
    trigger->eventArr[0].key = "Open";
    trigger->eventArr[0].callback.AddListener(Note("open1"));
    trigger->eventArr[1].key = "Close";
    trigger->eventArr[1].callback.AddListener(Note("close"));
    trigger->eventArr[2].key = "Open";
    trigger->eventArr[2].callback.AddListener(Note("open2"));
    go->SetActive(true);
    Frames();
    PellNotifyMsgHelper::Send_OnUICmd("Open");
    EXPECT_EQ(fired, (Lines{"start@0.250000", "open1@0.250000", "open2@0.250000"}));

    engine::Destroy(go);
    // The destruction takes effect in this frame. The journal is emptied after it, so only calls
    // made by a dead trigger could fill it again.
    Frames();
    fired.clear();
    PellNotifyMsgHelper::Send_OnUICmd("Open");
    EXPECT_TRUE(fired.empty());
}

TEST_F(EventComponentsTest, SenderAgentPostsItsConfiguredMessage) {
    auto* go = engine::GameObject::Create("Agent");
    auto* agent = go->AddComponent<NotifyMsgSenderAgent>();
    auto* payload = engine::GameObject::Create("Payload");
    agent->type = NotifyType::Msg_LevelCmd;
    agent->msg = "Go";
    agent->ParamsInt = 3;
    agent->ParamsFloat = 0.5f;
    agent->ParamsObj = engine::Ref<engine::Object>(payload);
    BusListener bus;
    NM::AddObserver(NotifyType::Msg_LevelCmd, bus.d());
    // `Post` is found by name on the object's components, so it has to be registered under exactly
    // this text.
    go->transform()->SendMessage("Post");  // as a button or a clip event would
    ASSERT_EQ(bus.heard.size(), 1u);
    EXPECT_EQ(bus.heard[0].cmd, "Go");
    // The sender is the agent component itself and not the game object that carries it.
    EXPECT_EQ(bus.heard[0].sender, agent);
    EXPECT_EQ(bus.heard[0].i, 3);
    EXPECT_EQ(bus.heard[0].f, 0.5f);
    EXPECT_EQ(bus.heard[0].obj, payload);
}

/// A one-second clip shared by every animator made with Animated.
struct SharedClipTest : EventComponentsTest {
    std::shared_ptr<engine::AnimationClip> clip = [] {
        auto c = std::make_shared<engine::AnimationClip>();
        c->name = "Wave";
        c->length = 1;
        return c;
    }();
    // Returned asleep, so that a controller can be added and configured before the animator and
    // the controller wake together.
    engine::GameObject* Animated(const char* name) {
        auto* go = Sleeping(name);
        go->AddComponent<engine::Animator>()->states.push_back({"Wave", clip, 1});
        return go;
    }
    AnimationFrameEventController* Controller(engine::GameObject* go, const std::string& note) {
        auto* c = go->AddComponent<AnimationFrameEventController>();
        c->events.resize(2);
        c->events[0].name = "Wave";
        c->events[0].progress = 0.5f;
        c->events[0].mEvent.AddListener(Note(note));
        // This entry adds nothing to the clip, so each controller contributes one clip event. The
        // counts of 2 and later 1 rest on that.
        c->events[1].name = "Missing";  // no such clip: skipped
        return c;
    }
};

TEST_F(SharedClipTest, ControllersSharingAClipFireOnlyTheirOwnAndOneGoingLeavesTheOther) {
    auto* a = Animated("A");
    auto* b = Animated("B");
    Controller(a, "A");  // takes the animator of its object
    auto* cb = Controller(b, "B");
    a->SetActive(true);
    b->SetActive(true);
    // The clip is shared data, so both controllers' events sit in the same list, in the order in
    // which their objects woke.
    EXPECT_EQ(clip->events().size(), 2u);
    // The text of a clip event starts with the instance id of its controller, up to the comma. A
    // controller uses it to tell its own events from those of others.
    EXPECT_EQ(clip->events()[0].stringParameter.substr(0, clip->events()[0].stringParameter.find(',')),
              std::to_string(a->GetComponent<AnimationFrameEventController>()->GetInstanceID()));
    Frames(4);
    EXPECT_EQ(fired, (Lines{"A@0.750000", "B@0.750000"}));

    // A controller must take its event out of the shared clip when it goes, or the clip would keep
    // an event for an owner that no longer exists.
    engine::Destroy(a);
    Frames();
    ASSERT_EQ(clip->events().size(), 1u);
    EXPECT_EQ(clip->events()[0].ownerId, cb->GetInstanceID());
    fired.clear();
    // Replays the clip from its start at time 1.25. The middle is reported in the third frame
    // after that, at 2.0, as it was at 0.75 the first time.
    b->GetComponent<engine::Animator>()->Play("Wave", -1, 0);
    Frames(4);
    EXPECT_EQ(fired, (Lines{"B@2.000000"}));
}

TEST_F(SharedClipTest, EventTextsAndIndicesOutsideTheListDoNothingButLog) {
    auto* b = Animated("B");
    auto* c = Controller(b, "B");
    b->SetActive(true);
    engine::CapturingLogSink log;
    const std::string own = std::to_string(c->GetInstanceID());
    // No number at all, an id without an index, one field too many, and an index that isn't a
    // number. Each logs one warning and fires nothing.
    for (const std::string& text : {std::string("junk"), own, own + ",1,2", own + ",x"})
        c->FrameFunEvent(text);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4);
    // The id is right, but the list has two entries, so indices 7 and -1 are both outside it. Two
    // warnings bring the count to 6.
    c->FrameFunEvent(own + ",7");
    c->FrameFunEventId(-1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 6);
    // With a shared clip, events of other controllers are normal traffic, so a foreign id must not
    // be logged.
    c->FrameFunEvent(std::to_string(c->GetInstanceID() + 1000) + ",0");  // another owner's: silent
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 6);
    EXPECT_TRUE(fired.empty());
    c->FrameFunEvent(own + ",0");
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(SharedClipTest, EventCallWalksTheEntriesAndWraps) {
    auto* b = Animated("B");
    auto* c = Controller(b, "first");
    // This entry's clip doesn't exist, but `EventCall` walks the list itself and fires it all the
    // same.
    c->events[1].mEvent.AddListener(Note("second"));
    b->SetActive(true);
    for (int i = 0; i < 3; ++i) c->EventCall();
    EXPECT_EQ(fired, (Lines{"first@0.000000", "second@0.000000", "first@0.000000"}));
    // The index points at the next entry. With two entries, three calls take it from 0 to 1, back
    // to 0 and to 1 again.
    EXPECT_EQ(c->index, 1);
}

TEST_F(SharedClipTest, FrameControllersOfASharedClipShowTheirOwnEffectOnce) {
    auto* a = Animated("A");
    auto* b = Animated("B");
    std::vector<engine::GameObject*> effects;
    for (engine::GameObject* go : {a, b}) {
        auto* effect = engine::GameObject::Create(go->name() + "Effect");
        // Added while the effect is still active. The effect is then hidden, so it is the
        // controller that has to show it and call `Ping`.
        effect->AddComponent<PingCounter>();
        effect->SetActive(false);
        effects.push_back(effect);
        auto* c = go->AddComponent<AnimationFrameController>();
        c->animator = engine::Ref<engine::Animator>(go->GetComponent<engine::Animator>());
        c->isPercent = true;
        c->events.resize(1);
        c->events[0].name = "Wave";
        c->events[0].progress = 0.5f;
        c->events[0].effect = engine::Ref<engine::GameObject>(effect);
        c->events[0].effectFun = "Ping";
        c->events[0].effectLive = 0.5f;
    }
    a->SetActive(true);
    b->SetActive(true);
    Frames(3);  // half-way through the clip
    for (engine::GameObject* effect : effects) {
        EXPECT_TRUE(effect->activeSelf());
        // Both controllers hear the events of the shared clip. One that also answered the other's
        // event would bring this count to 2.
        EXPECT_EQ(effect->GetComponent<PingCounter>()->pings, 1) << effect->name();
    }
    // Shown at 0.75 with a life of 0.5 s, the effect is still visible at 1.0 and is hidden by 1.5,
    // after the two frames that follow.
    Frames(1);
    EXPECT_TRUE(effects[0]->activeSelf());
    Frames(2);  // half a second of real time after it was shown
    EXPECT_FALSE(effects[0]->activeSelf());
    EXPECT_FALSE(effects[1]->activeSelf());
    engine::Destroy(a);
    Frames();
    EXPECT_EQ(clip->events().size(), 1u);
}

// The director and the controller sit on separate objects, so a test can disable the one that
// follows while the timeline itself goes on.
struct DirectorEventsTest : EventComponentsTest {
    engine::GameObject* go = Sleeping("Cutscene");
    engine::PlayableDirector* director = go->AddComponent<engine::PlayableDirector>();
    engine::GameObject* listener = Sleeping("Events");
    PlayableDirectorEventController* events = nullptr;

    /// A timeline of `seconds`; nodes at 0, 0.5 and 1 of it.
    void Build(bool playOnAwake, float seconds = 2) {
        director->playOnAwake = playOnAwake;
        // With zero seconds no track is added, which leaves the director with a timeline of no
        // length.
        if (seconds > 0) {
            auto clip = std::make_shared<engine::AnimationClip>();
            clip->length = seconds;
            director->tracks.push_back({"", 0, clip});
        }
        events = listener->AddComponent<PlayableDirectorEventController>();
        events->SetDirector(director, false);
        events->AddEventByPercent("a", 0, Note("a"));
        events->AddEventByPercent("b", 0.5f, Note("b"));
        events->AddEventByTime("c", seconds, Note("c"));
        // The director wakes first. With `playOnAwake` it is already playing when the controller
        // wakes, so the controller can't depend on hearing the play begin.
        go->SetActive(true);
        listener->SetActive(true);
    }
};

TEST_F(DirectorEventsTest, TimelineStoppedHalfWayFiresTheRestAtOnce) {
    Build(false);
    Frames();
    EXPECT_TRUE(fired.empty());  // followed from its plays only
    director->Play();
    // Played at 0.25, so "b", 1 s into the timeline, is due at 1.25. "c" would be due at 2.25, and
    // the stop comes before that.
    Frames(4);
    EXPECT_EQ(fired, (Lines{"a@0.500000", "b@1.250000"}));
    director->Stop();
    // No frame is stepped after `Stop`, so the remaining node fires inside that call and carries
    // the time of the last frame.
    EXPECT_EQ(fired.back(), "c@1.250000");
    EXPECT_EQ(events->status, 0);

    fired.clear();
    director->Play();  // nodes again from the start
    // Ten frames are 2.5 s, enough to play the 2 s timeline through once more.
    Frames(10);
    EXPECT_EQ(fired.size(), 3u);
}

TEST_F(DirectorEventsTest, PauseStopsFollowingAndADirectorThatPlaysWhenWokenIsFollowedAtOnce) {
    Build(true);
    Frames(2);
    EXPECT_EQ(fired, (Lines{"a@0.250000"}));
    EXPECT_EQ(events->status, 1);
    listener->SetActive(false);  // disabled: no longer following
    EXPECT_EQ(events->status, 0);
    // Disabling must also remove the controller's listener from the director. Otherwise the stop
    // below would fire the nodes that are left.
    EXPECT_EQ(director->stopped.count(), 0);
    director->Stop();
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(DirectorEventsTest, TimelineWithoutLengthIsAtItsEndOnTheFirstFrame) {
    // The controller can't rely on a stop here to finish the nodes: it has to treat a length of
    // zero as being at the end, percent 1.
    director->extrapolationMode = engine::DirectorWrapMode::Hold;  // still playing at its end
    Build(true, 0);
    Frames();
    EXPECT_EQ(fired.size(), 3u);
    EXPECT_FLOAT_EQ(events->percent, 1);
}

TEST_F(EventComponentsTest, DelayChainCountsEachDelayFromThePreviousNodeAndBeginRestartsIt) {
    auto* go = Sleeping("Chain");
    auto* chain = go->AddComponent<TimeLineEvent>();
    chain->events.resize(3);
    // Each time is a delay after the node before it, not a position from the start of the chain.
    chain->events[0].time = 0.5f;
    chain->events[1].time = 0;
    chain->events[2].time = 1;
    for (int i = 0; i < 3; ++i)
        chain->events[static_cast<size_t>(i)].mEvent.AddListener(Note(std::to_string(i)));
    go->SetActive(true);
    EXPECT_FLOAT_EQ(chain->nextTime, 0.5f);
    chain->Begin();
    Frames(1);
    chain->Begin();  // a quarter second in: the chain starts over
    Frames(8);
    // The restart at 0.25 puts node 0 at 0.75. Node 1 has no delay and fires in the same frame,
    // and node 2 follows 1 s later at 1.75. Had the first `Begin` still been counting, node 0
    // would have fired at 0.5.
    EXPECT_EQ(fired, (Lines{"0@0.750000", "1@0.750000", "2@1.750000"}));

    fired.clear();
    chain->Begin();
    // Six frames are 1.5 s, exactly the sum of the delays 0.5, 0 and 1.
    Frames(6);
    EXPECT_EQ(fired.size(), 3u);
}

TEST_F(EventComponentsTest, DelayChainWithoutNodesDoesNothingButLog) {
    auto* chain = engine::GameObject::Create("Chain")->AddComponent<TimeLineEvent>();
    // Set up after the component is created, so that only warnings from the calls below are
    // counted.
    engine::CapturingLogSink log;
    chain->Begin();
    chain->FrameEvent();
    Frames(2);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

}  // namespace
}  // namespace game
