// sdk/native/NativeMessageQueue.cpp
#include "sdk/native/NativeMessageQueue.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace sdk {

namespace {

struct Message {
    std::string receiver;
    std::string method;
    std::string text;
    int64_t frame = 0;  ///< The frame it was sent in.
};

std::vector<Message> queue;
// Kept apart from `queue` so that a receiver may call Send during delivery without disturbing the
// loop over this batch.
std::vector<Message> delivering;  ///< Reused by DeliverDue.
size_t dropped = 0;

/// Delivers the queue after every component's Update; the queue dies with the runtime.
class NativeMessagePump : public engine::FrameSystem {
public:
    // The queue is a file-level variable and would otherwise carry its messages over into the next
    // runtime.
    ~NativeMessagePump() override { NativeMessageQueue::Clear(); }
    int Order() const override { return 40; }
    void OnUpdate() override { NativeMessageQueue::DeliverDue(); }
};

// Looks through the don't-destroy-on-load scene first, then the other scenes by index; the first
// match wins. An inactive root is skipped, so an active one of the same name further on can still
// be found.
engine::GameObject* FindRoot(const std::string& name) {
    engine::SceneManager& scenes = engine::SceneManager::Get();
    auto search = [&](engine::Scene* scene) -> engine::GameObject* {
        if (!scene) return nullptr;
        for (engine::GameObject* root : scene->GetRootGameObjects())
            if (root->name() == name && root->activeInHierarchy()) return root;
        return nullptr;
    };
    if (engine::GameObject* found = search(scenes.dontDestroyOnLoadScene())) return found;
    for (int i = 0; i < scenes.sceneCount(); ++i)
        if (engine::GameObject* found = search(scenes.GetSceneAt(i))) return found;
    return nullptr;
}

void Drop(const Message& m, const char* why) {
    ++dropped;
    engine::Log::Warning("NativeMessageQueue: dropped " + m.receiver + "." + m.method + ": " + why);
}

// Calls the method on every enabled component that registered it, so one message can reach
// several. It is dropped only when none was called.
void Deliver(const Message& m) {
    engine::GameObject* receiver = FindRoot(m.receiver);
    if (!receiver) {
        Drop(m, "no active root object of that name");
        return;
    }
    // Copy the list: a called method may add or destroy components.
    std::vector<engine::Ref<engine::Component>> targets;
    for (const auto& c : receiver->components()) targets.emplace_back(c.get());
    bool delivered = false;
    const engine::MessageArg arg = m.text;
    for (auto& ref : targets) {
        engine::Component* c = ref.get();
        // Checked right before each call: an earlier target may have destroyed or disabled this
        // component.
        if (!c || !c->enabled()) continue;
        if (const engine::MethodInfo* method = c->GetType().FindMethod(m.method)) {
            delivered = true;
            method->call(c, arg);
        }
    }
    if (!delivered) Drop(m, "the receiver registered no method of that name");
}

}  // namespace

void NativeMessageQueue::Send(std::string receiver, std::string method, std::string text) {
    queue.push_back({std::move(receiver), std::move(method), std::move(text), engine::Time::frameCount});
    // Without a runtime the message just waits in the queue; the pump is asked for here once one
    // exists.
    if (engine::Runtime::Exists()) engine::Runtime::Get().System<NativeMessagePump>();
}

void NativeMessageQueue::DeliverDue() {
    if (queue.empty()) return;
    delivering.clear();
    const int64_t now = engine::Time::frameCount;
    size_t keep = 0;
    // Splits the queue in one pass that keeps the order on both sides. With now = 11 and frames
    // 10, 11, 11, the first message moves to `delivering`, the other two slide to places 0 and 1,
    // and keep ends at 2.
    for (size_t i = 0; i < queue.size(); ++i) {
        // Strictly less: a message sent in this frame, even before the pump ran, waits for the
        // next one.
        if (queue[i].frame < now)
            delivering.push_back(std::move(queue[i]));
        else if (keep++ != i)
            queue[keep - 1] = std::move(queue[i]);
    }
    queue.resize(keep);
    // Runs only after the queue has been compacted, so whatever the receivers send is appended
    // behind the kept messages.
    for (const Message& m : delivering) Deliver(m);
    delivering.clear();
}

size_t NativeMessageQueue::PendingCount() { return queue.size(); }
size_t NativeMessageQueue::DroppedCount() { return dropped; }

void NativeMessageQueue::Clear() {
    queue.clear();
    delivering.clear();
    dropped = 0;
}

}  // namespace sdk
