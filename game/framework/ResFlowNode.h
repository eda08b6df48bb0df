// game/framework/ResFlowNode.h
#pragma once
#include <any>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

/// One step of a ResFlowLoader.
struct ResFlowNode {
    int count = 0;
    std::string path;
    int frameLoad = 0;   ///< Hand-out budget per frame during this step.
    bool isPoolNode = false;  ///< Load into an object pool.
    engine::Ref<engine::Transform> poolParent;
    bool isDestoryPool = true;  ///< Which pool group.
    bool isInstantiate = true;
    /// The asset kind of a step that is not copied ("SpriteAtlas"); empty: whatever file
    /// is at the path.
    std::string kind;
    std::any data;  ///< Passed to the progress callback.
};

}  // namespace game
