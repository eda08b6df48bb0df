// game/framework/SceneHelper.h
#pragma once
#include <functional>
#include <string>

#include "engine/core/SceneManager.h"

namespace game {

/// Loads, adds, unloads and activates scenes by name or build index. Asynchronous
/// operations call back through the task kit's polling once they are done.
class SceneHelper {
public:
    using Callback = std::function<void(engine::AsyncOperation&)>;

    static void LoadScene(const std::string& _name);
    static void LoadScene(int _id);
    static void AddScene(const std::string& _name);
    static void AddScene(int _id);
    static void LoadSceneAsync(const std::string& _name, Callback callback);
    static void LoadSceneAsync(int _id, Callback callback);
    static void AddSceneAsync(const std::string& _name, Callback callback);
    static void AddSceneAsync(int _id, Callback callback);
    static void UnloadScene(const std::string& _name, Callback callback);
    static void SetActiveScene(const std::string& _name);
    /// Loads the active scene again by its name, replacing the loaded scenes.
    static void Reload();

private:
    static void Poll(std::shared_ptr<engine::AsyncOperation> op, Callback callback, const std::string& what);
};

}  // namespace game
