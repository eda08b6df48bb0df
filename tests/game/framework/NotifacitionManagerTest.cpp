/*
 * Pins down the rules of the notification bus: who is called for a post, in what order, and what
 * becomes of the event afterwards. A post takes an event from a pool, hands it to the listeners of
 * its channel and gives it back, even when a listener throws. Most tests register small listeners
 * that write to a shared call log, some of which change the registrations or post again during the
 * dispatch, and then compare the whole log. Others read the pool's own text to see how many events
 * are out and how many wait. The bus and the log outlive a single test, so the fixture clears
 * both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/NotifyDispatchError.h"
#include "game/framework/PellNotifyMsgHelper.h"

namespace game {
namespace {

using NM = NotifacitionManager;
constexpr NotifyType kChannel = NotifyType::Msg_GameCmd;

// Shared by all listeners, so the order of entries is the order of calls across them. The fixture
// empties it before each test.
std::vector<std::string> g_calls;

/// A listener that records its name and can act during the dispatch.
struct Listener {
    std::string name;
    std::function<void(NotifyEvent&)> action;
    // The call is logged before the action runs, so anything a nested post logs comes after the
    // entry of the listener that made it.
    void OnMsg(NotifyEvent& e) {
        g_calls.push_back(name + ":" + e.Cmd);
        if (action) action(e);
    }
    EventListenerDelegate d() { return {this, &Listener::OnMsg}; }
};

struct BusTest : ::testing::Test {
    BusTest() {
        NM::getInstance()->ClearObserver();
        g_calls.clear();
    }
    // Listeners are locals of the test body and are already gone here, so their delegates must not
    // remain for a later post.
    ~BusTest() override { NM::getInstance()->ClearObserver(); }
    // The text gives the events in use and the events waiting; at rest it reads 0 and 100.
    static std::string Pool() { return NM::GetRefPool(); }
};

TEST_F(BusTest, ListenersRunInRegistrationOrderOverTheSnapshotTakenAtThePost) {
    Listener a{"a"}, b{"b"}, c{"c"}, late{"late"};
    // a adds `late` and removes c during the dispatch: `late` waits for the next post,
    // c is still called in this one because it comes later.
    a.action = [&](NotifyEvent& e) {
        // Limits the changes to the first post; without it the second post would add `late` again.
        if (e.Cmd != "first") return;
        NM::AddObserver(kChannel, late.d());
        NM::RemoveObserver(kChannel, c.d());
    };
    NM::AddObserver(kChannel, a.d());
    NM::AddObserver(kChannel, b.d());
    NM::AddObserver(kChannel, c.d());
    NM::Post(kChannel, "first");
    NM::Post(kChannel, "second");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:first", "b:first", "c:first", "a:second", "b:second",
                                                 "late:second"}));
}

TEST_F(BusTest, AListenerRemovedBeforeANestedPostIsNotCalledByIt) {
    Listener a{"a"}, b{"b"};
    a.action = [&](NotifyEvent& e) {
        // The inner post reaches this listener too. Returning for any other command keeps it from
        // posting without end.
        if (e.Cmd != "outer") return;
        NM::RemoveObserver(kChannel, b.d());
        NM::Post(kChannel, "inner");
    };
    NM::AddObserver(kChannel, a.d());
    NM::AddObserver(kChannel, b.d());
    NM::Post(kChannel, "outer");
    // The nested post is dispatched whole first and no longer sees b; the outer one does.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:outer", "a:inner", "b:outer"}));
}

TEST_F(BusTest, RemoveTakesTheLastRegistrationOnly) {
    Listener a{"a"}, b{"b"};
    NM::AddObserver(kChannel, a.d());
    NM::AddObserver(kChannel, b.d());
    // The same listener may be registered twice and is then called twice. The list is now a, b, a.
    NM::AddObserver(kChannel, a.d());
    NM::Post(kChannel, "1");
    // Takes out the later a and leaves a, b, so post 2 gives a:2, b:2. Had the first one gone, the
    // order would be b:2, a:2.
    NM::RemoveObserver(kChannel, a.d());
    NM::Post(kChannel, "2");
    NM::RemoveObserver(kChannel, a.d());
    NM::RemoveObserver(kChannel, b.d());
    NM::RemoveObserver(kChannel, b.d());  // nothing left: no effect
    NM::Post(kChannel, "3");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:1", "b:1", "a:1", "a:2", "b:2"}));
    EXPECT_EQ(Pool(), "Ref Count:0  Queue Count:100");
}

TEST_F(BusTest, AnotherMethodOrTargetIsADifferentListener) {
    // A listener is identified by target and method together. Removing X from `one` leaves its Y,
    // and removing Y from `other`, which was never registered, must not touch the Y of `one`.
    struct Two {
        int x = 0, y = 0;
        void X(NotifyEvent&) { ++x; }
        void Y(NotifyEvent&) { ++y; }
    } one, other;
    NM::AddObserver(kChannel, {&one, &Two::X});
    NM::AddObserver(kChannel, {&one, &Two::Y});
    NM::RemoveObserver(kChannel, {&one, &Two::X});
    NM::RemoveObserver(kChannel, {&other, &Two::Y});
    NM::Post(kChannel, "go");
    EXPECT_EQ(one.x, 0);
    EXPECT_EQ(one.y, 1);
}

struct OwnedListener : engine::Component {
    GP_OBJECT(OwnedListener, engine::Component)
public:
    // Static, so that the count can still be read after the component has been destroyed.
    static inline int calls = 0;
    void OnMsg(NotifyEvent&) { ++calls; }
};
GP_REGISTER(OwnedListener, "OwnedListener", "Test.OwnedListener") {}

TEST_F(BusTest, AListenerWhoseOwnerWasDestroyedIsNeverCalled) {
    engine::Runtime rt;
    auto* listener = engine::GameObject::Create("Listener")->AddComponent<OwnedListener>();
    OwnedListener::calls = 0;
    // The registration stays on the bus after its owner is gone; the bus itself has to notice this
    // and skip the call.
    NM::AddObserver(kChannel, {listener, &OwnedListener::OnMsg});  // never removed
    NM::Post(kChannel, "alive");
    engine::Destroy(listener->gameObject());
    // Destroy only marks the object; the step carries the destruction out before the second post.
    rt.Step(0.016f, 0.016);
    NM::Post(kChannel, "gone");
    EXPECT_EQ(OwnedListener::calls, 1);
}

TEST_F(BusTest, AThrowingListenerFailsThePostWithAWrappedError) {
    Listener a{"a"}, thrower{"thrower"}, after{"after"};
    thrower.action = [](NotifyEvent&) { throw std::runtime_error("no coins"); };
    NM::AddObserver(kChannel, a.d());
    NM::AddObserver(kChannel, thrower.d());
    NM::AddObserver(kChannel, after.d());
    try {
        NM::Post(kChannel, "Buy");
        FAIL() << "the post should fail";
    } catch (const NotifyDispatchError& e) {
        // The text is a fixed prefix, the channel name and the listener's message. There is no
        // space between "event" and the name.
        EXPECT_STREQ(e.what(), "Error dispatching eventMsg_GameCmd: no coins");
        try {
            // Throws the inner error again if one is attached. If there is none it simply returns,
            // and the FAIL below reports that.
            std::rethrow_if_nested(e);
            FAIL() << "the listener's error should be nested";
        } catch (const std::runtime_error& inner) {
            EXPECT_STREQ(inner.what(), "no coins");
        }
    }
    // Delivery stops at the listener that throws, so `after` is missing from the log.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:Buy", "thrower:Buy"}));
    // The event went back to the pool all the same.
    EXPECT_EQ(Pool(), "Ref Count:0  Queue Count:100");
}

TEST_F(BusTest, NullListenersAreRefusedWithAnError) {
    // Must exist before the calls below, so that their error messages are caught for the checks.
    engine::CapturingLogSink log;
    NM::AddObserver(kChannel, nullptr);
    NM::RemoveObserver(kChannel, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "registerObserver: listener不能为空"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "removeObserver: listener不能为空"));
    NM::Post(kChannel, "x");  // nothing registered, nothing called
}

TEST_F(BusTest, PoolAccountingForSequentialAndNestedPosts) {
    EXPECT_EQ(Pool(), "Ref Count:0  Queue Count:100");
    // A post with no listener gives its event back at once.
    NotifyEvent* e = NM::AllocateEvent();
    // A new event starts with one reference, which belongs to the caller until the event is
    // posted.
    EXPECT_EQ(e->retainNum, 1);
    EXPECT_EQ(Pool(), "Ref Count:1  Queue Count:99");
    e->Type = NotifyType::Msg_System;
    // Posting hands that reference over: the caller does not free the event, and the pool is back
    // to 0 and 100 straight after.
    NM::Post(e);
    EXPECT_EQ(Pool(), "Ref Count:0  Queue Count:100");

    // 150 posts one after another reuse the pooled events.
    std::vector<NotifyEvent*> seen;
    struct Recorder {
        std::vector<NotifyEvent*>* seen;
        void On(NotifyEvent& ev) { seen->push_back(&ev); }
    } recorder{&seen};
    NM::AddObserver(kChannel, {&recorder, &Recorder::On});
    // Each post finishes before the next begins, so one event at a time is out and the 100 pooled
    // ones go round in turn. Post 101, at index 100, gets the event of post 1 again.
    for (int i = 0; i < 150; ++i) NM::Post(kChannel, "tick");
    EXPECT_EQ(Pool(), "Ref Count:0  Queue Count:100");
    ASSERT_EQ(seen.size(), 150u);
    EXPECT_EQ(seen[0], seen[100]);  // first in, first out: the same event a hundred posts later
    NM::RemoveObserver(kChannel, {&recorder, &Recorder::On});

    // 101 nested posts: one extra event, freed when it comes back.
    int depth = 0;
    std::string innermost;
    Listener nest{"nest"};
    // Every level keeps its event until its listener returns. At depth 100 the pool is empty, so
    // depth 101 needs an event made on the spot. The reading taken there is still 100 and 0, so
    // the extra event is not counted, and the final 100 shows that it is not added to the pool
    // either.
    nest.action = [&](NotifyEvent&) {
        if (++depth < 101)
            NM::Post(kChannel, "deeper");
        else
            innermost = Pool();
    };
    NM::AddObserver(kChannel, nest.d());
    NM::Post(kChannel, "deeper");
    EXPECT_EQ(depth, 101);
    EXPECT_EQ(innermost, "Ref Count:100  Queue Count:0");
    EXPECT_EQ(Pool(), "Ref Count:0  Queue Count:100");
}

TEST_F(BusTest, RetainKeepsAnEventPastTheDispatch) {
    NotifyEvent* kept = nullptr;
    struct Keeper {
        NotifyEvent** kept;
        // Retain adds a reference and returns the event itself, so the pointer stays usable after
        // the bus drops its own reference.
        void On(NotifyEvent& ev) { *kept = &ev.Retain(); }
    } keeper{&kept};
    NM::AddObserver(kChannel, {&keeper, &Keeper::On});
    NM::Post(kChannel, "keep");
    ASSERT_NE(kept, nullptr);
    // The fields are still filled in after the post, because a retained event is not given back
    // when the dispatch ends.
    EXPECT_EQ(kept->Cmd, "keep");
    EXPECT_EQ(Pool(), "Ref Count:1  Queue Count:99");
    // True says that this was the last reference. Whoever retained the event must then free it,
    // which brings the pool from 1 and 99 back to 0 and 100.
    EXPECT_TRUE(kept->Release());
    NM::FreeEvent(kept);
    EXPECT_EQ(Pool(), "Ref Count:0  Queue Count:100");
}

struct SenderCase {
    const char* name;
    // A plain function pointer: senders without arguments fit directly, the others are wrapped in
    // lambdas, which must not capture anything.
    void (*send)();
    NotifyType type;
    const char* cmd;
    int paramsInt;
    float paramsFloat;
    const char* paramsString;
};

TEST_F(BusTest, SendersFillTheirChannelAndFields) {
    const SenderCase cases[] = {
        {"over", [] { PellNotifyMsgHelper::Send_GameCmd_Over("Bomb"); }, NotifyType::Msg_GameCmd, "GameOver",
         0, 0, "Bomb"},
        {"start", PellNotifyMsgHelper::Send_GameCmd_Start, NotifyType::Msg_GameCmd, "GameStart", 0, 0, ""},
        {"win", PellNotifyMsgHelper::Send_GameCmd_Win, NotifyType::Msg_GameCmd, "GameWin", 0, 0, ""},
        {"reload", PellNotifyMsgHelper::Send_GameCmd_Reload, NotifyType::Msg_GameCmd, "GameReload", 0, 0, ""},
        {"moves", [] { PellNotifyMsgHelper::Send_GameCmd_Int("MovesAdd", 5); }, NotifyType::Msg_GameCmd,
         "MovesAdd", 5, 0, ""},
        {"time", [] { PellNotifyMsgHelper::Send_GameCmd_Float("TimeAdd", 2.5f); }, NotifyType::Msg_GameCmd,
         "TimeAdd", 0, 2.5f, ""},
        {"close", PellNotifyMsgHelper::Send_OnLoadingUICmd_Close, NotifyType::Msg_OnLoadingUICmd, "Close", 0,
         0, ""},
        {"ui int", [] { PellNotifyMsgHelper::Send_OnUICmd_Int("RefreshProp", 3); }, NotifyType::Msg_OnUICmd,
         "RefreshProp", 3, 0, ""},
        {"ui text", [] { PellNotifyMsgHelper::Send_OnUICmd_String("UICmd_HeadUpdate", "7"); },
         NotifyType::Msg_OnUICmd, "UICmd_HeadUpdate", 0, 0, "7"},
        {"show", [] { PellNotifyMsgHelper::Send_SetAcitve("Btn_Play", true); },
         NotifyType::Msg_AcitveCmd_Show, "Btn_Play", 0, 0, ""},
        {"hide", [] { PellNotifyMsgHelper::SetObjectVisiable("Btn_Play", false); },
         NotifyType::Msg_AcitveCmd_Hide, "Btn_Play", 0, 0, ""},
    };
    struct Capture {
        NotifyType type = NotifyType::Msg_None;
        std::string cmd, text;
        // The numbers start at -1, which no case expects, so an untouched field cannot pass for a
        // sent 0.
        int i = -1;
        float f = -1;
        int calls = 0;
        void On(NotifyEvent& e) {
            type = e.Type, cmd = e.Cmd, text = e.ParamsString, i = e.ParamsInt, f = e.ParamsFloat;
            ++calls;
        }
    } got;
    // One listener covers every channel used in the table, so a sender that picks the wrong one of
    // these is still heard and fails on the type.
    for (NotifyType t : {NotifyType::Msg_GameCmd, NotifyType::Msg_OnLoadingUICmd, NotifyType::Msg_OnUICmd,
                         NotifyType::Msg_AcitveCmd_Show, NotifyType::Msg_AcitveCmd_Hide})
        NM::AddObserver(t, {&got, &Capture::On});
    for (const SenderCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The other fields keep the values of the previous case, so the count is what proves that
        // this sender posted, and exactly once.
        got.calls = 0;
        c.send();
        EXPECT_EQ(got.calls, 1);
        EXPECT_EQ(got.type, c.type);
        EXPECT_EQ(got.cmd, c.cmd);
        EXPECT_EQ(got.i, c.paramsInt);
        // Exact comparison works because 0 and 2.5 have exact float values.
        EXPECT_EQ(got.f, c.paramsFloat);
        EXPECT_EQ(got.text, c.paramsString);
    }
}

TEST_F(BusTest, SenderAndObjectOverloadsAndTheEventText) {
    engine::Runtime rt;
    engine::GameObject* coin = engine::GameObject::Create("Coin");
    std::string text;
    engine::Object* gameObj = nullptr;
    struct Capture {
        std::string* text;
        engine::Object** obj;
        void On(NotifyEvent& e) {
            *text = e.ToString();
            *obj = e.GameObj.get();
        }
    } got{&text, &gameObj};
    NM::AddObserver(NotifyType::Msg_OnMoneyUICmd, {&got, &Capture::On});

    NM::Post(NotifyType::Msg_OnMoneyUICmd, NotifySender(engine::Vector3(1, 2.5f, 0)), "FlyMoney", 10);
    // The sender is printed between the brackets; a position shows two decimals for each axis.
    EXPECT_EQ(text, "Msg_OnMoneyUICmd [ (1.00, 2.50, 0.00) ] ");
    NM::Post(NotifyType::Msg_OnMoneyUICmd, coin);  // an engine object goes to GameObj
    EXPECT_EQ(text, "Msg_OnMoneyUICmd [ null ] ");
    EXPECT_EQ(gameObj, coin);
    // Wrapped in a NotifySender, the same object travels as the sender: its name is printed and
    // GameObj stays null, the reverse of the post before.
    NM::Post(NotifyType::Msg_OnMoneyUICmd, NotifySender(coin), "Add");
    EXPECT_EQ(text, "Msg_OnMoneyUICmd [ Coin ] ");
    EXPECT_EQ(gameObj, nullptr);
    // A value without a name is printed as its number.
    EXPECT_EQ(NotifyTypeName(static_cast<NotifyType>(99)), "99");
}

}  // namespace
}  // namespace game
