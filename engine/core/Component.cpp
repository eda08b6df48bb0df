/*
 * Ties a component to its object and the runtime. Switching it on or off moves it in and out of
 * the runtime's live list and fires the matching hook, messages go to the components of the same
 * object, and delayed calls are passed on to Runtime.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

GP_REGISTER(Component, "Component", "Engine.Component") {}

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

void Component::set_enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Before Awake or on an inactive object only the flag changes, and no hook is called here.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_) return;
    Runtime& rt = Runtime::Get();
    if (value && !live_) {
        // Set before the hook runs, so a set_enabled call made inside OnEnable finds the new
        // state.
        live_ = true;
        rt.RegisterLive(this);
        OnEnable();
    } else if (!value && live_) {
        live_ = false;
        rt.UnregisterLive(this);
        rt.NotifyStopped(this);
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

bool Component::destroyPending() const {
    return destroyPending_ || (gameObject_ && gameObject_->destroyPending());
}

void Component::SendMessage(std::string_view method, const MessageArg& arg) const {
    if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
    // Copy the list: a called method may add or destroy components.
    std::vector<Ref<Component>> targets;
    for (const auto& c : gameObject_->components()) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        Component* c = ref.get();
        // An earlier call in this loop may have destroyed this target.
        if (!c) continue;
        if (const MethodInfo* m = c->GetType().FindMethod(method)) m->call(c, arg);
    }
}

void Component::Invoke(std::string_view method, float delaySeconds) {
    Runtime::Get().ScheduleInvoke(this, std::string(method), delaySeconds);
}

void Component::CancelInvoke() { Runtime::Get().CancelInvokes(this, {}); }

void Component::CancelInvoke(std::string_view method) { Runtime::Get().CancelInvokes(this, method); }

bool Component::IsInvoking(std::string_view method) const { return Runtime::Get().IsInvoking(this, method); }

}  // namespace engine
