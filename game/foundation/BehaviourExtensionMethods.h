// game/foundation/BehaviourExtensionMethods.h
#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "game/foundation/TransformExtensionMethods.h"

namespace game {

/// Helpers on components and scene objects: activation in its three forms, delayed calls,
/// adding components by registered name, and child lookups.
struct BehaviourExtensionMethods {
    // Activation. The plain forms always set; the "SelfEco" forms only when the object's own
    // flag differs; the "Eco" forms only when its active-in-hierarchy state differs.
    static void SetActive(engine::Component* c, bool active);
    static void SetActiveSelfEco(engine::Component* c, bool active);
    static void SetActiveSelfEco(engine::GameObject* go, bool active);
    static void SetActiveEco(engine::GameObject* go, bool active);
    /// The parent-based forms act on the object of the component's parent transform (which
    /// must exist).
    static void SetRootActive(engine::Component* c, bool active);
    static void SetRootActiveSelfEco(engine::Component* c, bool active);
    static void SetRootActiveEco(engine::Component* c, bool active);
    static void ToggleActive(engine::GameObject* go);
    static void SetPosition(engine::Component* c, const engine::Vector3& world);

    /// Adds a component by its registered type name (short or full); nothing (null) when the
    /// registry does not know the name as a component type.
    static void AddComponent(engine::Component* c, std::string_view typeName);
    static engine::Component* AddComponentByString(engine::GameObject* go, std::string_view typeName);
    template <class T>
    static T* GetOrAddComponent(engine::GameObject* go) {
        if (T* found = go->GetComponent<T>()) return found;
        return go->AddComponent<T>();
    }

    /// FindChildDeep from the component, then T on the found object. Throws when the child is
    /// missing: callers name children that the template has.
    template <class T>
    static T* FindChildComponentByName(engine::Component* c, std::string_view name) {
        return RequireChild(c, name)->gameObject()->GetComponent<T>();
    }
    /// Every T on the found child and its descendants (inactive ones too).
    template <class T>
    static std::vector<T*> FindChildComponentsByName(engine::Component* c, std::string_view name) {
        return RequireChild(c, name)->gameObject()->GetComponentsInChildren<T>(true);
    }
    /// Every T on the found child itself.
    template <class T>
    static std::vector<T*> FindComponentsByName(engine::Component* c, std::string_view name) {
        return RequireChild(c, name)->gameObject()->GetComponents<T>();
    }

    // Timing.
    /// On an object active in the hierarchy: a task owned by the component (DelayToCall), which
    /// ends with the component's object. Otherwise a free task that waits `delay` seconds of
    /// real time, whatever `isTimeScale` says, and is not tied to the component.
    static void DelayToDo(engine::Component* c, float delay, std::function<void()> action, bool isTimeScale = true);
    /// Waits `delay` seconds of game time (isTimeScale) or real time, then calls the action.
    static engine::Task DelayToCall(float delay, std::function<void()> action, bool isTimeScale);
    /// At the end of this frame; dropped when the component's object is not active.
    static void WaitForEndFrame(engine::Component* c, std::function<void()> action);

private:
    static engine::Transform* RequireChild(engine::Component* c, std::string_view name) {
        engine::Transform* found = TransformExtensionMethods::FindChildDeep(c->transform(), name);
        if (!found) throw std::runtime_error("no child named \"" + std::string(name) + "\" under " + c->gameObject()->name());
        return found;
    }
};

}  // namespace game
