// game/framework/ManagerHelper.h
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

/// Finds or makes a manager component under a parent (the framework main object).
class ManagerHelper {
public:
    /// The first T on `parent` or its active descendants; else a new one (CreateManager).
    template <class T>
    static T* AcitveManager(engine::Transform* parent) {
        if (T* found = FindActive<T>(parent->gameObject())) return found;
        return CreateManager<T>(parent);
    }

    /// A new child object of `parent` named after T's type name, carrying a new T.
    template <class T>
    static T* CreateManager(engine::Transform* parent) {
        engine::GameObject* object = engine::GameObject::Create(T::StaticType().name, parent);
        return object->AddComponent<T>();
    }

private:
    // Depth first by the objects' own active flags: the main object looks while it is
    // being woken, when its children's active-in-hierarchy state may not be set yet.
    template <class T>
    static T* FindActive(const engine::GameObject* object) {
        if (T* found = object->GetComponent<T>()) return found;
        for (int i = 0; i < object->childCount(); ++i) {
            const engine::GameObject* child = object->GetChildObject(i);
            if (!child->activeSelf()) continue;
            if (T* found = FindActive<T>(child)) return found;
        }
        return nullptr;
    }
};

}  // namespace game
