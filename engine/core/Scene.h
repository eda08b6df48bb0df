// engine/core/Scene.h
#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;

/// A loaded scene: a name, its place in the build list and its root objects.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    /// Why the scene's content could not be built whole; empty when it was.
    const std::string& buildError() const { return buildError_; }
    void set_buildError(std::string error) { buildError_ = std::move(error); }
    /// Root objects in order.
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;
    friend class Runtime;
    friend class ObjectTree;
    friend void DontDestroyOnLoad(GameObject* object);

    void AddRoot(GameObject* object, int index = -1);
    void RemoveRoot(GameObject* object);

    std::string name_;
    int buildIndex_;
    bool loaded_ = false;
    std::string buildError_;
    std::vector<GameObject*> roots_;
};

}  // namespace engine
