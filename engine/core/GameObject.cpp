/*
 * Builds scene objects, switches them on and off, and runs their components' lifecycle hooks. A
 * change made through SetActive goes to UpdateActiveInHierarchy, which has CollectActivation
 * settle the flags of the subtree and then calls Activate or Deactivate on what changed. Those two
 * and AddComponent share the awoken_ and live_ flags of a component, so that Awake is not repeated
 * and OnEnable pairs with OnDisable. DestroyComponent winds one component down by the same flags
 * before freeing it.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace engine {

GP_REGISTER(GameObject, "GameObject", "Engine.GameObject") {}

namespace {
// Lifecycle hooks are game code: a throwing hook is logged and the object goes on.
template <class F>
void Guarded(Component* c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + c->GetType().name + "." + hook + " on '" +
                   (c->gameObject() ? c->gameObject()->name() : std::string()) + "': " + e.what());
    }
}
}  // namespace

GameObject::GameObject(std::string name) {
    set_name(std::move(name));
    auto t = std::make_unique<Transform>();
    // Wired by hand: AddComponent would treat this Transform as a replacement and dereference
    // transform_, which is still null.
    t->gameObject_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    KillLife();
    // Runs before the members are destroyed, so every component's life has ended before the first
    // one is freed.
    for (auto& c : components_) c->KillLife();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    GameObject* o = Runtime::Get().Adopt(std::make_unique<GameObject>(std::move(name)));
    if (parent) o->transform()->SetParent(parent, false);
    return o;
}

Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->transform_->parent()) o = o->transform_->parent()->gameObject();
    return o->scene_;
}

int GameObject::childCount() const { return transform_->childCount(); }

GameObject* GameObject::GetChildObject(int index) const {
    Transform* t = transform_->GetChild(index);
    return t ? t->gameObject() : nullptr;
}

GameObject* GameObject::parentObject() const {
    return transform_->parent() ? transform_->parent()->gameObject() : nullptr;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    Transform* p = transform_->parent();
    // A root has no parent to ask, so adopted_ stands in: a loose object still being built stays
    // inactive whatever its own flag says.
    bool parentActive = p ? p->gameObject()->activeInHierarchy() : adopted_;
    UpdateActiveInHierarchy(parentActive);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    // Settle the whole subtree's state first, so a hook (an Awake that looks for its
    // children, say) sees it; then run the hooks, parent before children.
    // The list is scratch kept between calls, one per nesting level (a hook may switch other
    // objects), so pooled pieces going on and off during play allocate nothing once warm.
    thread_local std::vector<std::unique_ptr<std::vector<Ref<GameObject>>>> lists;
    thread_local size_t depth = 0;
    // Depth grows by one per nested call, so one new list is enough. The lists sit behind
    // unique_ptr, so an outer call's reference stays valid when a nested call grows the outer
    // vector.
    if (lists.size() <= depth) lists.push_back(std::make_unique<std::vector<Ref<GameObject>>>());
    std::vector<Ref<GameObject>>& changed = *lists[depth];
    struct Level {
        std::vector<Ref<GameObject>>& list;
        size_t& depth;
        // Runs on every way out, so the list is empty and the level free again even if a hook's
        // exception gets past Guarded.
        ~Level() {
            list.clear();
            --depth;
        }
    } level{changed, ++depth};
    CollectActivation(parentActive, changed);
    for (size_t i = 0; i < changed.size(); ++i) {
        // The Ref reads null once an earlier hook has destroyed the object.
        GameObject* o = changed[i].get();
        if (!o) continue;
        // Reads the flag as it is now, not as it was when collected: if an earlier hook switched
        // this object back, the later state decides.
        if (o->activeInHierarchy_)
            o->Activate();
        else
            o->Deactivate();
    }
}

void GameObject::CollectActivation(bool parentActive, std::vector<Ref<GameObject>>& changed) {
    bool now = parentActive && activeSelf_ && !destroyPending_;
    // An unchanged object ends the descent, because its children would be given the same parent
    // state as before. With a parent going off, a child that was already off by its own flag is
    // skipped along with everything below it.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    changed.emplace_back(this);
    for (Transform* child : transform_->children()) child->gameObject()->CollectActivation(now, changed);
}

void GameObject::Activate() {
    if (!Runtime::Exists()) return;
    Runtime& rt = Runtime::Get();
    // Index loop: Awake or OnEnable may add components, which activate themselves.
    for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
        Component* c = components_[i].get();
        if (!c->awoken_) {
            // Set before the call, so a hook that switches this object off and on again does not
            // run Awake twice.
            c->awoken_ = true;
            Guarded(c, "Awake", [c] { c->Awake(); });
        }
        // Everything is tested again because Awake may have deactivated the object, disabled the
        // component or, through a nested activation, already made it live.
        if (activeInHierarchy_ && c->enabled_ && !c->live_ && IsAlive()) {
            c->live_ = true;
            rt.RegisterLive(c);
            Guarded(c, "OnEnable", [c] { c->OnEnable(); });
        }
    }
}

void GameObject::Deactivate() {
    if (!Runtime::Exists()) return;
    Runtime& rt = Runtime::Get();
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->live_) {
            // Cleared before the hook, so a nested Deactivate passes over this component and
            // OnDisable is not repeated.
            c->live_ = false;
            rt.UnregisterLive(c);
            rt.NotifyStopped(c);
            Guarded(c, "OnDisable", [c] { c->OnDisable(); });
        }
    }
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
    if (!type || !type->isComponent || !type->factory) {
        Log::Error("AddComponent: no component type named '" + std::string(typeName) + "'");
        return nullptr;
    }
    std::unique_ptr<Object> made = type->factory();
    auto* c = dynamic_cast<Component*>(made.get());
    if (!c) return nullptr;
    // Ownership is let go only after the cast succeeds; until then the unique_ptr frees the object
    // on the early return.
    made.release();
    return AddComponent(std::unique_ptr<Component>(c));
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    if (auto* t = dynamic_cast<Transform*>(c)) {
        // A Transform subtype (a UI rect) takes the place of the plain Transform.
        t->TakeOverFrom(*transform_);
        auto it = std::find_if(components_.begin(), components_.end(),
                               [this](const auto& p) { return p.get() == transform_; });
        // After the swap the slot owns the new Transform and the parameter owns the old one, which
        // is freed on return. The slot keeps its position, so the Transform stays first.
        it->swap(component);
        transform_ = t;
        component->KillLife();  // the old transform
        return c;
    }
    components_.push_back(std::move(component));
    if (activeInHierarchy_ && Runtime::Exists()) {
        // On an inactive object these steps are left to Activate, which finds awoken_ still false.
        c->awoken_ = true;
        Guarded(c, "Awake", [c] { c->Awake(); });
        if (activeInHierarchy_ && c->enabled_ && c->IsAlive() && !c->live_) {
            c->live_ = true;
            Runtime::Get().RegisterLive(c);
            Guarded(c, "OnEnable", [c] { c->OnEnable(); });
        }
    }
    return c;
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
    // The first match in the order of adding wins, and a component of a derived type matches its
    // base.
    for (const auto& c : components_)
        if (c->GetType().IsA(type)) return c.get();
    return nullptr;
}

void GameObject::DestroyComponent(Component* c) {
    if (c == transform_) {
        Log::Error("A Transform cannot be destroyed on its own; destroy its GameObject");
        return;
    }
    auto it = std::find_if(components_.begin(), components_.end(), [c](const auto& p) { return p.get() == c; });
    if (it == components_.end()) return;
    // A component that is not live has no OnEnable to balance, so OnDisable is skipped; likewise
    // one that never woke gets no OnDestroy.
    if (c->live_) {
        c->live_ = false;
        if (Runtime::Exists()) Runtime::Get().UnregisterLive(c);
        Guarded(c, "OnDisable", [c] { c->OnDisable(); });
    }
    if (Runtime::Exists()) Runtime::Get().NotifyStopped(c);
    if (c->awoken_) Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
    // Find again: the hooks may have added components.
    it = std::find_if(components_.begin(), components_.end(), [c](const auto& p) { return p.get() == c; });
    if (it != components_.end()) {
        c->KillLife();
        components_.erase(it);
    }
}

}  // namespace engine
