// The native message queue and the Java interop registry of the desktop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "sdk/native/JavaInterop.h"
#include "sdk/native/NativeMessageQueue.h"

namespace sdk::test {

/// A receiver with one registered method and one plain member function.
class Receiver : public engine::Component {
    GP_OBJECT(Receiver, engine::Component)

public:
    void OnAnswer(const std::string& text) { got.push_back(text); }
    // The prefix would give this method away in got if a message ever reached it.
    void NotRegistered(const std::string& text) { got.push_back("unregistered " + text); }
    std::vector<std::string> got;
};

// Messages find a method by the name registered here. NotRegistered has no entry, and the drop
// test relies on that.
GP_REGISTER(Receiver, "NativeTestReceiver", "Test.NativeTestReceiver") {
    t.Method("OnAnswer", &Receiver::OnAnswer);
}

namespace {

// The queue is static, so it is cleared on both sides of a test. Starting a world must also bring
// the dropped count back to zero, because the drop test expects exactly 1 in each of its four
// worlds.
struct World {
    World() { NativeMessageQueue::Clear(); }
    ~World() { NativeMessageQueue::Clear(); }
    void Frame() { rt.Step(1.0f / 60, engine::Time::realtimeSinceStartup + 1.0 / 60); }
    engine::Runtime rt;
};

// Send only queues: right after two calls the receiver has nothing and two messages are pending.
// The next frame delivers both in the order they were sent and empties the queue.
TEST(NativeMessageQueue, DeliversAtTheNextFrameNeverInsideTheCall) {
    World w;
    auto* receiver = engine::GameObject::Create("IAPTools")->AddComponent<Receiver>();
    w.Frame();
    NativeMessageQueue::Send("IAPTools", "OnAnswer", "first");
    NativeMessageQueue::Send("IAPTools", "OnAnswer", "second");
    EXPECT_TRUE(receiver->got.empty());
    EXPECT_EQ(NativeMessageQueue::PendingCount(), 2u);
    w.Frame();
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(NativeMessageQueue::PendingCount(), 0u);
}

// The frame that delivers "a" has already returned when "b" is sent, so "b" stays out of the list
// until another frame runs.
TEST(NativeMessageQueue, AMessageSentWhileDeliveringWaitsForTheFrameAfter) {
    World w;
    auto* receiver = engine::GameObject::Create("IAPTools")->AddComponent<Receiver>();
    w.Frame();
    NativeMessageQueue::Send("IAPTools", "OnAnswer", "a");
    w.Frame();
    NativeMessageQueue::Send("IAPTools", "OnAnswer", "b");  // sent during frame 2, after its pump
    EXPECT_EQ(receiver->got.size(), 1u);
    w.Frame();
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"a", "b"}));
}

// Four ways to miss: a member function that was not registered, a method that does not exist, an
// object that does not exist, and "Child", which does have a Receiver but sits below another
// object, where the lookup by name does not reach.
TEST(NativeMessageQueue, DropsMessagesWithoutAReceiverOrARegisteredMethod) {
    struct Case {
        const char* receiver;
        const char* method;
    };
    for (Case c : {Case{"IAPTools", "NotRegistered"}, Case{"IAPTools", "Missing"}, Case{"Nobody", "OnAnswer"},
                   Case{"Child", "OnAnswer"}}) {
        World w;
        engine::GameObject* root = engine::GameObject::Create("IAPTools");
        auto* receiver = root->AddComponent<Receiver>();
        engine::GameObject::Create("Child", root->transform())->AddComponent<Receiver>();
        w.Frame();
        // The sink starts after the first frame, so it captures just the send and its delivery.
        // The warning names the target as receiver.method, for example "Nobody.OnAnswer".
        engine::CapturingLogSink log;
        NativeMessageQueue::Send(c.receiver, c.method, "secret payload");
        w.Frame();
        EXPECT_TRUE(receiver->got.empty()) << c.receiver << "." << c.method;
        EXPECT_EQ(NativeMessageQueue::DroppedCount(), 1u);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, std::string(c.receiver) + "." + c.method));
        EXPECT_FALSE(log.Contains("secret payload")) << "a dropped message's text is not logged";
    }
}

// The object is switched off before the send, and the message counts as dropped rather than
// waiting for the object to become active again.
TEST(NativeMessageQueue, AnInactiveReceiverGetsNothing) {
    World w;
    engine::GameObject* root = engine::GameObject::Create("IAPTools");
    auto* receiver = root->AddComponent<Receiver>();
    w.Frame();
    root->SetActive(false);
    engine::CapturingLogSink log;
    NativeMessageQueue::Send("IAPTools", "OnAnswer", "x");
    w.Frame();
    EXPECT_TRUE(receiver->got.empty());
    EXPECT_EQ(NativeMessageQueue::DroppedCount(), 1u);
}

// The return values tell the caller whether the method is known. False from Call, or an empty
// optional from CallBool, makes the JavaObject log an error, while a plain false from CallBool
// would be a real answer.
class Plugin : public SimulatedJavaObject {
public:
    // The list is borrowed, so it has to outlive the plugin.
    explicit Plugin(std::vector<std::string>* calls) : calls_(calls) {}
    bool Call(std::string_view method, const std::vector<std::string>& args) override {
        if (method != "Init") return false;
        // Just the first argument is written down: Init with "receiver" and "none" becomes
        // "Init(receiver)".
        calls_->push_back(std::string(method) + "(" + (args.empty() ? "" : args[0]) + ")");
        return true;
    }
    std::optional<bool> CallBool(std::string_view method, const std::vector<std::string>&) override {
        if (method != "IsReady") return std::nullopt;
        return true;
    }

private:
    std::vector<std::string>* calls_;
};

TEST(JavaInterop, CreatesRegisteredClassesByNameAndRoutesCalls) {
    std::vector<std::string> calls;
    // The factory holds a reference to the local list. The registry is shared by the process, so
    // the entry has to be removed before this test ends.
    JavaClassRegistry::Register("com.example.Plugin", [&] { return std::make_unique<Plugin>(&calls); });
    engine::CapturingLogSink log;
    JavaObject plugin("com.example.Plugin");
    ASSERT_FALSE(plugin.IsNull());
    plugin.Call("Init", "receiver", "none");
    EXPECT_TRUE(plugin.CallBool("IsReady"));
    EXPECT_FALSE(plugin.CallBool("NoSuchQuery"));
    plugin.Call("NoSuchMethod");
    EXPECT_EQ(calls, (std::vector<std::string>{"Init(receiver)"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSuchQuery"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSuchMethod"));

    // A class nobody registered gives a null object. Calls on it have no effect, and its bool
    // queries answer false.
    JavaObject missing("com.example.Missing");
    EXPECT_TRUE(missing.IsNull());
    missing.Call("Init");
    EXPECT_FALSE(missing.CallBool("IsReady"));
    JavaClassRegistry::Unregister("com.example.Plugin");
    EXPECT_FALSE(JavaClassRegistry::Has("com.example.Plugin"));
}

}  // namespace
}  // namespace sdk::test
