// engine/core/Component.h
#pragma once
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

namespace engine {

class GameObject;
class Transform;

/// Base of everything attached to a GameObject. The lifecycle hooks are called by the
/// runtime: Awake once when the object is first active, OnEnable/OnDisable as the
/// component becomes live or stops, Start before its first Update, OnDestroy at the end
/// of the frame it was destroyed in (only if Awake ran).
class Component : public Object {
    GP_OBJECT(Component, Object)

public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    /// A disabled component gets no Update, LateUpdate or messages.
    bool enabled() const { return enabled_; }
    void set_enabled(bool value);
    /// Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;
    /// Marked for destruction at the end of this frame (itself or its object).
    bool destroyPending() const;

    /// Calls every registered method of this name on every component of this object.
    void SendMessage(std::string_view method, const MessageArg& arg = {}) const;
    /// Calls a registered method of this component after `delaySeconds` of game time.
    void Invoke(std::string_view method, float delaySeconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;

    template <class T>
    T* GetComponent() const;

    // Lifecycle hooks, in the order the runtime calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    /// True for components the runtime must tick (overridden by the few that need not be,
    /// such as Transform, to keep the per-frame lists short).
    virtual bool WantsUpdate() const { return true; }

private:
    friend class GameObject;
    friend class Runtime;
    friend class ObjectTree;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;       ///< OnEnable ran and OnDisable has not.
    bool destroyPending_ = false;
    int updateSlot_ = -1;     ///< Index in the runtime's update list while live.
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
}  // namespace engine
