// engine/core/GameObject.h
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class Transform;
class Scene;

/// A named object in the scene hierarchy. It owns its components (the Transform first)
/// and, through its Transform, its children. Root objects are owned by their Scene.
class GameObject : public Object {
    GP_OBJECT(GameObject, Object)

public:
    /// Makes an object that belongs to no scene yet; use Create to make one in the scene.
    explicit GameObject(std::string name = "GameObject");
    /// Creates an active object with a Transform, owned by the runtime: a root of the scene
    /// being built (else the active scene), or a child of `parent`.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    Transform* transform() const { return transform_; }
    Scene* scene() const;

    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void set_layer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Activates or deactivates this object; children follow in the hierarchy.
    void SetActive(bool value);

    /// Adds a component of type T. A Transform subtype replaces the current Transform.
    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(std::unique_ptr<Component>(new T())));
    }
    /// Adds a component made from a registered type name; null (and an error) when the
    /// name is unknown or names no component type.
    Component* AddComponent(std::string_view typeName);
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    Component* GetComponent(const TypeInfo& type) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Shortcuts into the hierarchy (the same as through transform()).
    int childCount() const;
    GameObject* GetChildObject(int index) const;
    GameObject* parentObject() const;

    /// Marks this object to be destroyed at the end of the frame (children too).
    bool destroyPending() const { return destroyPending_; }

private:
    friend class Transform;
    friend class Runtime;
    friend class Scene;
    friend class SceneManager;
    friend class ObjectTree;
    friend void DontDestroyOnLoad(GameObject* object);

    void UpdateActiveInHierarchy(bool parentActive);
    void CollectActivation(bool parentActive, std::vector<Ref<GameObject>>& changed);
    void Activate();    ///< Became active in hierarchy: Awake where needed, then OnEnable.
    void Deactivate();  ///< Stopped being active: OnDisable.
    void DestroyComponent(Component* c);

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    Scene* scene_ = nullptr;  ///< Set on roots; children ask their root.
    bool adopted_ = false;    ///< Owned by the runtime (not a loose object being built).
};

}  // namespace engine

namespace engine {

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (int i = 0; i < childCount(); ++i)
        if (T* t = GetChildObject(i)->template GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (int i = 0; i < childCount(); ++i)
        for (auto* t : GetChildObject(i)->template GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parentObject())
        if (T* t = o->template GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine
