// game/framework/AsyncOperationNode.h
#pragma once
#include <functional>
#include <memory>

#include "engine/core/SceneManager.h"

namespace game {

/// A platform asynchronous operation polled by the task kit until it is done.
struct AsyncOperationNode {
    std::function<void(engine::AsyncOperation&)> callback;
    std::shared_ptr<engine::AsyncOperation> op;
};

}  // namespace game
