// game/framework/PoolManager.h
#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/PoolGroup.h"
#include "game/framework/PoolNode.h"

namespace game {

/// The object pools: `DestoryPool` for pieces of the level scene, `DontDestoryPool` for
/// objects that outlive scene loads. Every operation picks a group by `isDestoryPool`.
/// The framework main object finds or makes it among its children; the pool kit ticks
/// both groups every frame with the unscaled frame time.
class PoolManager : public engine::Component {
    GP_OBJECT(PoolManager, engine::Component)

public:
    static inline engine::Ref<PoolManager> instance;

    PoolGroup DestoryPool;
    PoolGroup DontDestoryPool;

    PoolGroup& Group(bool isDestoryPool) { return isDestoryPool ? DestoryPool : DontDestoryPool; }

    /// A free node of the path, activated; null when none is free.
    PoolNode* Get(std::string_view _path, bool isDestoryPool = true) { return Group(isDestoryPool).Get(_path); }
    /// The free node as T; null stays null, another type throws std::bad_cast.
    template <class T>
    T* Get(std::string_view _path, bool isDestoryPool = true) {
        PoolNode* node = Get(_path, isDestoryPool);
        if (!node) return nullptr;
        return &dynamic_cast<T&>(*node);
    }
    void LoadRes(std::string_view _path, int _number, bool isDestoryPool = true) {
        Group(isDestoryPool).LoadRes(_path, _number);
    }
    void SetParent(engine::Transform* _p, bool isDestoryPool = true) { Group(isDestoryPool).SetParent(_p); }
    void JoinLogic(PoolNode* node, bool isDestoryPool = true) { Group(isDestoryPool).JoinLogic(node); }
    void ExitLogic(PoolNode* node, bool isDestoryPool = true) { Group(isDestoryPool).ExitLogic(node); }
    void Clear(bool isDestory = false, bool isDestoryPool = true) { Group(isDestoryPool).Clear(isDestory); }
    /// Returns a node to the group; only the kept group re-parents it, and only when asked.
    void Recycle(PoolNode* _node, bool isDestoryPool = true, bool isChangeParent = false) {
        Group(isDestoryPool).Recycle(_node, isDestoryPool ? false : isChangeParent);
    }

    /// Ticks `DestoryPool`, then `DontDestoryPool`.
    void UsingLogic(float dt) {
        DestoryPool.UsingLogic(dt);
        DontDestoryPool.UsingLogic(dt);
    }

    bool WantsUpdate() const override { return false; }
};

}  // namespace game
