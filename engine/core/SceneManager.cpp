/*
 * Keeps the list of loaded scenes and carries out loads and unloads, either at once or through a
 * queue. LoadScene goes straight to DoLoad, while the asynchronous calls push a Pending entry that
 * Tick, run once per frame, brings to the same DoLoad or DoUnload. During a build, building_
 * directs new root objects into the scene being filled; otherwise they go to active_. Unloading
 * destroys a scene's root objects through the Runtime, so a Runtime must exist.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

// keep_ is held apart from scenes_, so it is not counted, not found by name and not touched by a
// Single load.
SceneManager::SceneManager() : keep_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    keep_->loaded_ = true;
    // Until a scene is loaded, objects live in an untitled scene, as at launch.
    scenes_.push_back(std::make_unique<Scene>("", -1));
    scenes_.back()->loaded_ = true;
    active_ = scenes_.back().get();
}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Get() { return Runtime::Get().scenes(); }

Scene* SceneManager::TargetSceneForNewObjects() const { return building_ ? building_ : active_; }

bool SceneManager::Exists(const std::string& name) const {
    // With no build list set, any name is accepted as long as a builder is installed, and the
    // builder decides whether the scene can be made.
    return BuildIndexOf(name) >= 0 || (builder_ && buildScenes_.empty());
}

int SceneManager::BuildIndexOf(const std::string& name) const {
    auto it = std::find(buildScenes_.begin(), buildScenes_.end(), name);
    return it == buildScenes_.end() ? -1 : static_cast<int>(it - buildScenes_.begin());
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    // If the same scene was added more than once, the one loaded first is returned.
    for (const auto& s : scenes_)
        if (s->name() == name) return s.get();
    return nullptr;
}

Scene* SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= sceneCount()) return nullptr;
    return scenes_[static_cast<size_t>(index)].get();
}

bool SceneManager::SetActiveScene(Scene* scene) {
    // Accepts only scenes in the loaded list, so null and the kept scene are refused.
    for (const auto& s : scenes_)
        if (s.get() == scene && s->isLoaded()) {
            active_ = scene;
            return true;
        }
    return false;
}

Scene* SceneManager::DoLoad(const std::string& name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // Collects the pointers first, because DoUnload erases from scenes_.
        for (auto& s : std::vector<Scene*>([this] {
                 std::vector<Scene*> all;
                 for (auto& p : scenes_) all.push_back(p.get());
                 return all;
             }()))
            DoUnload(s);
    }
    scenes_.push_back(std::make_unique<Scene>(name, BuildIndexOf(name)));
    Scene* scene = scenes_.back().get();
    // Saved and restored so that a builder which itself loads another scene goes on filling its
    // own afterwards.
    Scene* previousBuilding = building_;
    building_ = scene;
    bool ok = builder_ ? builder_(name, *scene) : false;
    building_ = previousBuilding;
    scene->loaded_ = true;
    // A failed build is logged with its reason, but the scene stays in the list and can still
    // become active.
    if (!ok) {
        if (scene->buildError().empty()) scene->set_buildError("the scene \"" + name + "\" could not be built");
        Log::Error("Scene '" + name + "' could not be built: " + scene->buildError());
    }
    // An additive load leaves the active scene as it is, unless there is none.
    if (mode == LoadSceneMode::Single || !active_) active_ = scene;
    return scene;
}

void SceneManager::DoUnload(Scene* scene) {
    // A copy, since each DestroyNow detaches its object and so removes it from roots_.
    for (GameObject* root : std::vector<GameObject*>(scene->roots_)) Runtime::Get().DestroyNow(root);
    scene->loaded_ = false;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [scene](const auto& p) { return p.get() == scene; });
    // Noted before the erase, which frees the scene. The oldest remaining scene then becomes
    // active, or none if the list is empty, as happens midway through a Single load.
    bool wasActive = active_ == scene;
    if (it != scenes_.end()) scenes_.erase(it);
    if (wasActive) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!Exists(name)) {
        Log::Error("Scene '" + name + "' is not in the build list");
        return false;
    }
    DoLoad(name, mode);
    return true;
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildScenes_.size())) {
        Log::Error("No scene at build index " + std::to_string(buildIndex));
        return false;
    }
    return LoadScene(buildScenes_[static_cast<size_t>(buildIndex)], mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!Exists(name)) {
        Log::Error("Scene '" + name + "' is not in the build list");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    pending_.push_back({op, name, mode, false});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildScenes_.size())) {
        Log::Error("No scene at build index " + std::to_string(buildIndex));
        return nullptr;
    }
    return LoadSceneAsync(buildScenes_[static_cast<size_t>(buildIndex)], mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    if (!GetSceneByName(name)) {
        Log::Error("Scene '" + name + "' is not loaded");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    pending_.push_back({op, name, LoadSceneMode::Additive, true});
    return op;
}

void SceneManager::Tick() {
    // One operation at a time, in request order, each taking at least one frame.
    while (!pending_.empty()) {
        Pending& p = pending_.front();
        // The first Tick that sees an operation only reports 0.5; the second can finish it.
        if (p.framesWaited++ == 0) {
            p.op->progress_ = 0.5f;
            return;
        }
        // A load held back this way stays at the front, so everything queued behind it waits too.
        if (!p.unload && !p.op->allowSceneActivation) {
            p.op->progress_ = 0.9f;
            return;
        }
        // Taken out of the queue before it runs, because the load or the completed callback may
        // queue more operations and leave p dangling.
        Pending done = std::move(p);
        pending_.erase(pending_.begin());
        if (done.unload) {
            // The scene may have gone since the request; the operation then still completes.
            if (Scene* s = GetSceneByName(done.name)) DoUnload(s);
        } else {
            DoLoad(done.name, done.mode);
        }
        done.op->done_ = true;
        done.op->progress_ = 1;
        if (done.op->completed) done.op->completed(*done.op);
        return;
    }
}

}  // namespace engine
