// engine/core/SceneManager.h
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;
class GameObject;

enum class LoadSceneMode { Single, Additive };

/// The progress of an asynchronous load or unload. It completes on a later frame, never
/// inside the call that started it.
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : progress_; }
    /// While false, a finished load waits before activating its scene (progress stays 0.9).
    bool allowSceneActivation = true;
    /// Called once when the operation completes; set it right after starting the operation.
    std::function<void(AsyncOperation&)> completed;

private:
    friend class SceneManager;
    bool done_ = false;
    float progress_ = 0;
};

/// Scenes by name or build index, loaded whole or added, synchronously or asynchronously.
/// What a scene contains comes from the scene builder (the content layer installs one that
/// reads scene files); the build list names the scenes in build-index order.
class SceneManager {
public:
    /// Fills a newly created scene with its objects; returns false when the scene is unknown.
    using SceneBuilder = std::function<bool(const std::string& name, Scene& into)>;

    SceneManager();
    ~SceneManager();

    static SceneManager& Get();

    void SetSceneBuilder(SceneBuilder builder) { builder_ = std::move(builder); }
    void SetBuildScenes(std::vector<std::string> names) { buildScenes_ = std::move(names); }
    const std::vector<std::string>& buildScenes() const { return buildScenes_; }

    /// Loads now (synchronously). False when the scene is unknown.
    bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    /// Starts a load that completes on a later frame; null when the scene is unknown.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    /// Unloads a loaded scene on a later frame; null when it is not loaded.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    Scene* GetActiveScene() const { return active_; }
    bool SetActiveScene(Scene* scene);
    Scene* GetSceneByName(const std::string& name) const;
    Scene* GetSceneAt(int index) const;
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    /// The scene that holds objects kept across loads.
    Scene* dontDestroyOnLoadScene() const { return keep_.get(); }
    /// The scene new root objects go into: the one being built, else the active one.
    Scene* TargetSceneForNewObjects() const;

    /// Called by the runtime at the start of each frame to advance async operations.
    void Tick();

private:
    struct Pending {
        std::shared_ptr<AsyncOperation> op;
        std::string name;
        LoadSceneMode mode;
        bool unload;
        int framesWaited = 0;
    };

    bool Exists(const std::string& name) const;
    int BuildIndexOf(const std::string& name) const;
    Scene* DoLoad(const std::string& name, LoadSceneMode mode);
    void DoUnload(Scene* scene);

    SceneBuilder builder_;
    std::vector<std::string> buildScenes_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> keep_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::vector<Pending> pending_;
};

}  // namespace engine
