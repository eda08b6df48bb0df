/*
 * Forwards scene requests to the engine's scene manager: Single mode replaces the loaded scenes,
 * Additive keeps them. The plain loads give the caller nothing to wait on, while the asynchronous
 * ones and UnloadScene pass their operation to Poll, which registers it with the task manager
 * together with the caller's callback. That callback therefore depends on TaskLogic::Instance
 * existing when the call is made.
 */
#include "game/framework/SceneHelper.h"

#include "engine/core/Scene.h"
#include "game/framework/TaskLogic.h"
#include "game/framework/VxDebug.h"

namespace game {
namespace {

engine::SceneManager& Scenes() { return engine::SceneManager::Get(); }

}  // namespace

void SceneHelper::LoadScene(const std::string& _name) { Scenes().LoadScene(_name, engine::LoadSceneMode::Single); }
void SceneHelper::LoadScene(int _id) { Scenes().LoadScene(_id, engine::LoadSceneMode::Single); }
void SceneHelper::AddScene(const std::string& _name) { Scenes().LoadScene(_name, engine::LoadSceneMode::Additive); }
void SceneHelper::AddScene(int _id) { Scenes().LoadScene(_id, engine::LoadSceneMode::Additive); }

void SceneHelper::LoadSceneAsync(const std::string& _name, Callback callback) {
    Poll(Scenes().LoadSceneAsync(_name, engine::LoadSceneMode::Single), std::move(callback), _name);
}
void SceneHelper::LoadSceneAsync(int _id, Callback callback) {
    // The id is turned into text just for Poll's error message.
    Poll(Scenes().LoadSceneAsync(_id, engine::LoadSceneMode::Single), std::move(callback), std::to_string(_id));
}
void SceneHelper::AddSceneAsync(const std::string& _name, Callback callback) {
    Poll(Scenes().LoadSceneAsync(_name, engine::LoadSceneMode::Additive), std::move(callback), _name);
}
void SceneHelper::AddSceneAsync(int _id, Callback callback) {
    Poll(Scenes().LoadSceneAsync(_id, engine::LoadSceneMode::Additive), std::move(callback), std::to_string(_id));
}
void SceneHelper::UnloadScene(const std::string& _name, Callback callback) {
    Poll(Scenes().UnloadSceneAsync(_name), std::move(callback), _name);
}

void SceneHelper::SetActiveScene(const std::string& _name) {
    engine::Scene* scene = Scenes().GetSceneByName(_name);
    // An unknown name is logged and leaves the active scene as it was.
    if (!scene) {
        VxDebug::Error("SetActiveScene: no loaded scene " + _name);
        return;
    }
    Scenes().SetActiveScene(scene);
}

void SceneHelper::Reload() {
    engine::Scene* active = Scenes().GetActiveScene();
    if (!active) return;
    std::string name = active->name();  // copied: the load replaces the scene
    LoadScene(name);
}

// The operation was already requested from the scene manager by the time it gets here, so without
// a task manager it is the report that is lost: an error is logged and the callback is dropped.
void SceneHelper::Poll(std::shared_ptr<engine::AsyncOperation> op, Callback callback, const std::string& what) {
    if (!op) return;  // the scene manager has logged why
    if (!TaskLogic::Instance) {
        VxDebug::Error("Scene operation on " + what + ": no task manager to report it");
        return;
    }
    TaskLogic::Instance->AddAsyncOperation(std::move(op), std::move(callback));
}

}  // namespace game
