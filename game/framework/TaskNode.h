// game/framework/TaskNode.h
#pragma once
#include <functional>
#include <string>

namespace game {

/// One entry of the task kit's timer list.
struct TaskNode {
    std::function<void(TaskNode&)> callback;
    std::string _data;
    double timestamp = 0;  ///< Real time since start when the node was added.
    float time = 0;        ///< Seconds to wait.
};

}  // namespace game
