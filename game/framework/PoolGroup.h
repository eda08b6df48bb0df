// game/framework/PoolGroup.h
#pragma once
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/framework/IResLoadCallback.h"
#include "game/framework/PoolNode.h"

namespace game {

/// One group of object pools, by resource path. Copies are made ahead of time through the
/// resource loader; Get hands out a free node (null when none is free: pools never grow),
/// and a node comes back with Recycle or when its life runs out.
class PoolGroup : public IResLoadCallback {
public:
    /// Hashes texts and text views alike, so looking a path up makes no string.
    struct PathHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using NodeList = std::vector<engine::Ref<PoolNode>>;
    template <class V>
    using PathMap = std::unordered_map<std::string, V, PathHash, std::equal_to<>>;

    engine::Ref<engine::Transform> parent;  ///< Where new copies are placed.
    PathMap<NodeList> freeData;             ///< Free nodes by path, returned longest ago first.
    PathMap<NodeList> usingData;            ///< Taken nodes by path.
    NodeList logicData;                     ///< Activated nodes, in activation order.
    /// Copies still expected by each preload of a path that has a completion action, in
    /// request order (copies of one path arrive in request order), and those actions.
    PathMap<std::deque<int>> cacheCount;
    PathMap<std::deque<std::function<void()>>> cacheCallback;

    void SetParent(engine::Transform* _p) { parent = _p; }
    /// Preloads `_number` copies of the template at the path under `parent`; `_callback`
    /// runs once all of them have arrived.
    void LoadRes(std::string_view _path, int _number, std::function<void()> _callback = nullptr);
    void OnLoad(const std::string& path, const ResObject& _obj, const std::any& _data) override;

    /// A free node of the path, activated; null when the path was never preloaded or all
    /// its nodes are taken.
    PoolNode* Get(std::string_view _path);
    /// Takes a node back (a node already free, or of an unknown path, is ignored).
    void Recycle(PoolNode* _node, bool ChangeParent = false);
    /// Recycles every taken node.
    void RecycleUsing(bool ChangeParent = false);

    /// Ticks every activated node once; one leaving during the pass makes no other miss its
    /// tick, one activated during it is ticked in the same pass.
    void UsingLogic(float deltaTime);
    void JoinLogic(PoolNode* node);
    void ExitLogic(PoolNode* node);

    /// Forgets the path's nodes (destroying them when `isDestory`); its lists stay.
    void Remove(std::string_view _key, bool isDestory = false);
    /// Forgets every node and the parent (destroying the nodes when `isDestory`).
    /// Pending preload actions stay.
    void Clear(bool isDestory = false);
    void LoadCallback() {}

    int FreeCount(std::string_view path) const;
    int UsingCount(std::string_view path) const;

private:
    void Acitve(PoolNode* node);
    void DropFromLogic(size_t index);

    bool inPass_ = false;
};

}  // namespace game
