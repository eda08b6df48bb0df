// engine/core/Runtime.h
#pragma once
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class Component;
class GameObject;
class Scene;
class SceneManager;
class Transform;

/// The engine's state and its frame loop: every live object, the per-frame lists, the
/// scenes and the frame systems. One exists while the game (or a test) runs; creating it
/// resets the frame clock, destroying it destroys every object.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The current runtime; aborts when there is none.
    static Runtime& Get();
    static bool Exists();

    /// Runs one frame: starts, Update, systems, LateUpdate, render, end of frame, then
    /// destroys what was marked. `unscaledDelta` is clamped to Time::maximumDeltaTime;
    /// `realtime` is the platform's real clock in seconds since start.
    void Step(float unscaledDelta, double realtime);

    /// The frame system of type T, created on first use.
    template <class T>
    T& System() {
        auto key = std::type_index(typeid(T));
        auto it = systemIndex_.find(key);
        if (it != systemIndex_.end()) return *static_cast<T*>(it->second);
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        AddSystem(key, std::move(owned));
        return *raw;
    }
    template <class T>
    T* FindSystem() const {
        auto it = systemIndex_.find(std::type_index(typeid(T)));
        return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Objects.
    GameObject* Adopt(std::unique_ptr<GameObject> object);
    void Destroy(Object* object);
    void DestroyImmediate(Object* object);
    /// Every live object, in creation order.
    std::vector<GameObject*> AllObjects() const;

    // Application events, broadcast to every live component.
    void SendPause(bool paused);
    void SendFocus(bool focused);
    void SendQuit();

    /// Calls a registered method on `target` after `delay` seconds of game time.
    void ScheduleInvoke(Component* target, std::string method, float delay);
    void CancelInvokes(const Component* target, std::string_view method);
    bool IsInvoking(const Component* target, std::string_view method) const;

    SceneManager& scenes() { return *scenes_; }

    /// Tells every system that a component stopped (see FrameSystem::OnComponentStopped).
    void NotifyStopped(Component* component);

    /// Counts of components in the per-frame lists; for tests and benchmarks.
    size_t liveComponentCount() const;

private:
    friend class Component;
    friend class GameObject;
    friend class SceneManager;
    friend class ObjectTree;

    struct Invocation {
        Ref<Component> target;
        std::string method;
        double due;
        uint64_t order;
    };

    void AddSystem(std::type_index key, std::unique_ptr<FrameSystem> system);
    void RegisterLive(Component* c);
    void UnregisterLive(Component* c);
    void RunStarts();
    void RunInvokes();
    void FlushDestroyed();
    void DestroyNow(GameObject* object);
    void CompactLive();

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> live_;        ///< Live components that want Update; null where removed.
    std::vector<Ref<Component>> starts_;  ///< Awaiting Start.
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<Invocation> invokes_;
    std::vector<Invocation> dueInvokes_;  ///< Reused each frame.
    uint64_t invokeCounter_ = 0;
    bool liveHoles_ = false;
    int iterating_ = 0;

    std::vector<std::unique_ptr<FrameSystem>> systems_;
    std::unordered_map<std::type_index, FrameSystem*> systemIndex_;
    std::unique_ptr<SceneManager> scenes_;
};

/// Marks an object (a GameObject with its children, or a component) to be destroyed at
/// the end of this frame.
void Destroy(Object* object);
/// Clones an object tree (components and fields; references inside the tree point at the
/// copies). The clone is a root unless a parent is given.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
/// Keeps a root object (and its children) across scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
