/*
 * Drives the frame loop and the lifetime of game objects. An object enters through Adopt,
 * RegisterLive queues its components for Start and, where they want it, for Update, and Step then
 * calls them in a fixed order. Destroy only marks and queues; FlushDestroyed at the end of Step
 * does the actual removal through DestroyNow or the owning object. Hooks may change these lists
 * while they are being walked, so the loops go by index, work on copies or hold Refs, and live_
 * gets null holes instead of shifting.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

Runtime* g_current = nullptr;

// Per-frame hooks are game code: one that throws is logged and the frame goes on.
template <class F>
void Guarded(const Component* c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + c->GetType().name + "." + hook + ": " + e.what());
    }
}

}  // namespace

Runtime::Runtime() {
    if (g_current) {
        std::fprintf(stderr, "Runtime: only one may exist at a time\n");
        std::abort();
    }
    g_current = this;
    Time::Reset();
    scenes_ = std::make_unique<SceneManager>();
}

Runtime::~Runtime() {
    // Destroy objects first (their OnDestroy may still use systems), then the systems.
    std::vector<Ref<GameObject>> all;
    // Refs rather than raw pointers, because destroying one object also destroys its children and
    // its hooks may destroy others; entries that are gone then read as null. Only roots are passed
    // to DestroyNow, which reaches the children itself.
    for (GameObject* o : AllObjects()) all.emplace_back(o);
    for (auto& ref : all)
        if (GameObject* o = ref.get(); o && !o->transform()->parent()) DestroyNow(o);
    objects_.clear();
    invokes_.clear();
    // Scenes go after the objects, since detaching a root object still writes to its scene's root
    // list.
    scenes_.reset();
    while (!systems_.empty()) systems_.pop_back();
    systemIndex_.clear();
    // Cleared last, so hooks and system destructors that run above can still call Get.
    g_current = nullptr;
}

Runtime& Runtime::Get() {
    if (!g_current) {
        std::fprintf(stderr, "Runtime::Get: no runtime exists\n");
        std::abort();
    }
    return *g_current;
}

bool Runtime::Exists() { return g_current != nullptr; }

void Runtime::AddSystem(std::type_index key, std::unique_ptr<FrameSystem> system) {
    FrameSystem* raw = system.get();
    // Keeps systems_ sorted by ascending Order. upper_bound puts a new system after those of equal
    // order, so with orders 0, 10, 20 a second 10 lands at index 2 and ties run in the order they
    // were added.
    auto pos = std::upper_bound(systems_.begin(), systems_.end(), raw->Order(),
                                [](int order, const auto& s) { return order < s->Order(); });
    systems_.insert(pos, std::move(system));
    systemIndex_[key] = raw;
}

GameObject* Runtime::Adopt(std::unique_ptr<GameObject> object) {
    GameObject* o = object.get();
    o->adopted_ = true;
    objects_.push_back(std::move(object));
    // Only a root is listed in a scene and activated here; an object with a parent is left as it
    // is. Activation comes last, so whatever it triggers already finds the object in objects_ and
    // in its scene.
    if (!o->transform()->parent()) {
        if (Scene* s = scenes_->TargetSceneForNewObjects()) {
            s->AddRoot(o);
            o->scene_ = s;
        }
        o->UpdateActiveInHierarchy(true);
    }
    return o;
}

std::vector<GameObject*> Runtime::AllObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (const auto& o : objects_)
        if (o) out.push_back(o.get());
    return out;
}

// An updateSlot_ of 0 or more is the component's index in live_, and -1 means it is not listed,
// which keeps a second call from adding it twice. starts_ may hold duplicates, but RunStarts
// checks started_ before each call.
void Runtime::RegisterLive(Component* c) {
    if (!c->started_) starts_.emplace_back(c);
    if (!c->WantsUpdate() || c->updateSlot_ >= 0) return;
    c->updateSlot_ = static_cast<int>(live_.size());
    live_.push_back(c);
}

void Runtime::UnregisterLive(Component* c) {
    if (c->updateSlot_ < 0) return;
    // The slot is nulled, not erased, because Step may be walking live_ by index and the other
    // components' updateSlot_ values must stay right. CompactLive closes the hole later.
    live_[static_cast<size_t>(c->updateSlot_)] = nullptr;
    c->updateSlot_ = -1;
    liveHoles_ = true;
}

// Closes the holes in place and rewrites each moved component's slot: [A, null, B] becomes [A, B]
// and B's updateSlot_ goes from 2 to 1. It does nothing while iterating_ is above zero, as
// shifting entries would make the running loop skip some.
void Runtime::CompactLive() {
    if (!liveHoles_ || iterating_) return;
    size_t w = 0;
    for (size_t r = 0; r < live_.size(); ++r) {
        if (!live_[r]) continue;
        live_[w] = live_[r];
        live_[w]->updateSlot_ = static_cast<int>(w);
        ++w;
    }
    live_.resize(w);
    liveHoles_ = false;
}

size_t Runtime::liveComponentCount() const {
    size_t n = 0;
    for (Component* c : live_)
        if (c) ++n;
    return n;
}

void Runtime::RunStarts() {
    // Index loop: a Start may create objects, whose components start in the same pass.
    for (size_t i = 0; i < starts_.size(); ++i) {
        Component* c = starts_[i].get();
        // A component that is not live is passed over here and dropped from starts_ below. Its
        // started_ stays false, so a later RegisterLive queues it again.
        if (!c || c->started_ || !c->live_) continue;
        // Set before the call, so a Start that throws, or a duplicate entry, does not lead to a
        // second Start.
        c->started_ = true;
        Guarded(c, "Start", [c] { c->Start(); });
    }
    // Keep those still waiting (disabled before their first frame).
    starts_.erase(std::remove_if(starts_.begin(), starts_.end(),
                                 [](const Ref<Component>& r) { return !r || r->started_ || !r->live_; }),
                  starts_.end());
}

void Runtime::ScheduleInvoke(Component* target, std::string method, float delay) {
    // The name is checked when scheduling, so an unknown method is logged at once and nothing is
    // queued.
    if (!target->GetType().FindMethod(method)) {
        Log::Error("Invoke: " + target->GetType().name + " has no method '" + method + "'");
        return;
    }
    // Due times are in scaled game time, so nothing comes due while timeScale is 0. At time 10 a
    // delay of 2.5 gives 12.5, and a negative delay counts as 0 and gives 10. The counter records
    // request order for breaking ties.
    invokes_.push_back({Ref<Component>(target), std::move(method), Time::time + std::max(0.0f, delay), invokeCounter_++});
}

void Runtime::CancelInvokes(const Component* target, std::string_view method) {
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                  [&](const Invocation& i) {
                                      // An empty method name matches every invocation of the
                                      // target.
                                      return i.target.get() == target && (method.empty() || i.method == method);
                                  }),
                   invokes_.end());
}

bool Runtime::IsInvoking(const Component* target, std::string_view method) const {
    // Here the name must match exactly; unlike in CancelInvokes, an empty name is no wildcard.
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const Invocation& i) { return i.target.get() == target && i.method == method; });
}

void Runtime::RunInvokes() {
    if (invokes_.empty()) return;
    std::vector<Invocation>& due = dueInvokes_;
    due.clear();
    // Due entries are moved out before any is called, because a called method may schedule or
    // cancel and so change invokes_. Something it schedules with zero delay therefore runs next
    // frame. Entries whose target is gone are dropped.
    for (auto it = invokes_.begin(); it != invokes_.end();) {
        if (!it->target) {
            it = invokes_.erase(it);
        } else if (it->due <= Time::time) {
            due.push_back(std::move(*it));
            it = invokes_.erase(it);
        } else {
            ++it;
        }
    }
    // Sorts by due time, then by request order: (2.0, #5), (1.5, #9), (2.0, #3) run as #9, #3, #5.
    // Several invocations can come due in one long frame, so insertion order alone would not do.
    std::sort(due.begin(), due.end(),
              [](const Invocation& a, const Invocation& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (auto& inv : due) {
        Component* c = inv.target.get();
        // Checked again for each entry, since an earlier call in this batch may have destroyed or
        // disabled the target. A disabled target loses the call; it is not put off.
        if (!c || !c->isActiveAndEnabled()) continue;
        if (const MethodInfo* m = c->GetType().FindMethod(inv.method))
            Guarded(c, inv.method.c_str(), [&] { m->call(c, {}); });
    }
    due.clear();
}

void Runtime::Step(float unscaledDelta, double realtime) {
    // A long stall is cut short and a negative step becomes 0. With the default maximum of 1/3, a
    // 2 second hitch advances the game by about 0.333 seconds.
    unscaledDelta = std::clamp(unscaledDelta, 0.0f, Time::maximumDeltaTime);
    Time::unscaledDeltaTime = unscaledDelta;
    // Uses the clamped step: 0.02 at a timeScale of 0.5 adds 0.01 to scaled time but 0.02 to
    // unscaled time.
    Time::deltaTime = unscaledDelta * Time::timeScale;
    Time::unscaledTime += unscaledDelta;
    Time::time += Time::deltaTime;
    Time::realtimeSinceStartup = realtime;
    ++Time::frameCount;

    // Scene operations come before RunStarts, so components they make live can get Start, and then
    // Update, in this same frame.
    scenes_->Tick();
    RunStarts();

    // While this is above zero CompactLive leaves live_ alone, so index i keeps its meaning
    // through the loop.
    ++iterating_;
    const size_t n = live_.size();  // components made during Update wait for their Start
    for (size_t i = 0; i < n; ++i) {
        Component* c = live_[i];
        // The slot may have been nulled by an earlier Update. Components marked for destruction,
        // directly or through their own game object, get no further updates this frame.
        if (c && c->started_ && !c->destroyPending_ && !c->gameObject()->destroyPending_) Guarded(c, "Update", [c] { c->Update(); });
    }
    --iterating_;
    // Runs after every Update, so an invocation made in Update with zero delay is still called
    // this frame.
    RunInvokes();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnUpdate();

    ++iterating_;
    // The size is read again, which takes in components registered since the first loop; those
    // without a Start yet are still skipped by the started_ test.
    const size_t m = live_.size();
    for (size_t i = 0; i < m; ++i) {
        Component* c = live_[i];
        if (c && c->started_ && !c->destroyPending_ && !c->gameObject()->destroyPending_) Guarded(c, "LateUpdate", [c] { c->LateUpdate(); });
    }
    --iterating_;
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnLateUpdate();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnRender();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnEndOfFrame();

    // Flushing comes before compacting, so the holes that destruction leaves in live_ are closed
    // in the same frame.
    FlushDestroyed();
    CompactLive();
}

// Only sets the flag and queues a Ref; the object stays alive and usable until FlushDestroyed.
// Null, dead and already marked game objects are ignored. The flag goes on this object alone, and
// children are handled when DestroyNow recurses.
void Runtime::Destroy(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        if (go->destroyPending_) return;
        go->destroyPending_ = true;
        destroyQueue_.emplace_back(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        c->destroyPending_ = true;
        componentDestroyQueue_.emplace_back(c);
    }
}

void Runtime::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(object))
        DestroyNow(go);
    else if (auto* c = dynamic_cast<Component*>(object))
        if (c->gameObject()) c->gameObject()->DestroyComponent(c);
}

void Runtime::FlushDestroyed() {
    // Destruction hooks may destroy more: loop until both queues are empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // The queue is moved to a local first, because hooks run by DestroyComponent may call
        // Destroy and append to the member. Those additions are picked up by the next pass of the
        // outer loop.
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& ref : components)
            if (Component* c = ref.get(); c && c->gameObject()) c->gameObject()->DestroyComponent(c);
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : objects)
            if (GameObject* go = ref.get()) DestroyNow(go);
    }
}

// Tears down one tree at once: children, then deactivation, OnDestroy, detaching, and at last
// removal from objects_, which frees the object. The pointer must not be used after this returns.
void Runtime::DestroyNow(GameObject* object) {
    if (!object || !object->IsAlive()) return;
    object->destroyPending_ = true;
    // Children first, so a parent's OnDestroy sees them gone, as its hierarchy ends.
    for (Transform* child : std::vector<Transform*>(object->transform()->children()))
        DestroyNow(child->gameObject());
    if (object->activeInHierarchy_) {
        object->activeInHierarchy_ = false;
        object->Deactivate();
    }
    for (size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        NotifyStopped(c);
        // A component that was never awoken gets no OnDestroy, which keeps the two hooks paired.
        if (c->awoken_) Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
    }
    // Detached only after the hooks, so OnDestroy can still reach the parent and the scene.
    object->transform()->Detach();
    object->KillLife();
    for (auto& c : object->components_) {
        c->KillLife();
        // live_ holds raw pointers, so the slot must be cleared before the component is freed.
        if (c->updateSlot_ >= 0) UnregisterLive(c.get());
    }
    // Looked up only now, because the hooks above may have added or removed entries. An object
    // that was never adopted is not found and is not freed here.
    auto it = std::find_if(objects_.begin(), objects_.end(), [object](const auto& p) { return p.get() == object; });
    if (it != objects_.end()) objects_.erase(it);
}

void Runtime::NotifyStopped(Component* component) {
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnComponentStopped(component);
}

// Walks a snapshot, so objects adopted by a handler do not get this event. The same holds for
// SendFocus and SendQuit.
void Runtime::SendPause(bool paused) {
    for (GameObject* o : AllObjects())
        for (size_t i = 0; i < o->components_.size(); ++i)
            if (Component* c = o->components_[i].get(); c->live_)
                Guarded(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
}

void Runtime::SendFocus(bool focused) {
    for (GameObject* o : AllObjects())
        for (size_t i = 0; i < o->components_.size(); ++i)
            if (Component* c = o->components_[i].get(); c->live_)
                Guarded(c, "OnApplicationFocus", [c, focused] { c->OnApplicationFocus(focused); });
}

void Runtime::SendQuit() {
    for (GameObject* o : AllObjects())
        for (size_t i = 0; i < o->components_.size(); ++i)
            if (Component* c = o->components_[i].get(); c->live_)
                Guarded(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
}

void Destroy(Object* object) { Runtime::Get().Destroy(object); }

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    Transform* t = object->transform();
    if (t->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: '" + object->name() + "'");
        return;
    }
    SceneManager& sm = SceneManager::Get();
    // Moving the object from its scene's root list to the kept scene's is what saves it: DoUnload
    // destroys only the roots of the scene being unloaded, and the kept scene is not in the
    // manager's scene list. Children follow their root.
    if (object->scene_) object->scene_->RemoveRoot(object);
    object->scene_ = sm.dontDestroyOnLoadScene();
    object->scene_->AddRoot(object);
}

}  // namespace engine
