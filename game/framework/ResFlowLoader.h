// game/framework/ResFlowLoader.h
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/framework/IResFlowLoaderCallback.h"
#include "game/framework/NotifyEvent.h"
#include "game/framework/ResFlowNode.h"

namespace game {

/// A multi-step preload on top of the resource loader. Steps run strictly one after
/// another; each waits until all its objects were handed out (it counts the loader's bus
/// messages of its path, so objects of that path requested by someone else count too).
/// Each step sets the loader's per-frame budget, which stays after the flow.
class ResFlowLoader {
public:
    std::vector<ResFlowNode> resFlowNodes;
    int id = 0;  ///< Index of the running step.
    std::function<void()> callback;  ///< Run after the last step.
    std::string currentPath;
    int currentCount = 0;
    bool isPool = false;
    IResFlowLoaderCallback* flowLoaderCallback = nullptr;
    engine::Ref<engine::Transform> currentParent;

    ResFlowLoader() = default;
    explicit ResFlowLoader(IResFlowLoaderCallback* callback) : flowLoaderCallback(callback) {}
    ResFlowLoader(const ResFlowLoader&) = delete;
    ResFlowLoader& operator=(const ResFlowLoader&) = delete;
    ~ResFlowLoader();

    ResFlowNode& Add(std::string_view _path, int count, int frameLoad, bool _isInPool = false,
                     engine::Transform* _parent = nullptr, bool _isDestoryPool = true, bool _isInstantiate = true);
    void Add(const std::vector<ResFlowNode>& nodes);
    /// One sprite atlas ("Texture/PropItem": the atlas file beside its PNG), budget 1,
    /// neither pooled nor copied.
    ResFlowNode& AddTexture(std::string_view _path) {
        ResFlowNode& node = Add(_path, 1, 1, false, nullptr, false, false);
        node.kind = "SpriteAtlas";
        return node;
    }
    ResFlowNode& AddMaterial(std::string_view _path) { return Add(_path, 1, 1, false, nullptr, false, false); }

    /// Starts the flow; `action` (may be null) runs after the last step.
    void Begin(std::function<void()> action = nullptr);
    void Clear() { resFlowNodes.clear(); }

    bool running() const { return registered_; }

private:
    void StartStep(int index);
    void Finish();
    void OnResLoad(NotifyEvent& event);
    void Unregister();

    bool registered_ = false;
};

}  // namespace game
