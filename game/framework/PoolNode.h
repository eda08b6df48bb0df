// game/framework/PoolNode.h
#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

class PoolGroup;

/// Base of every pooled scene object. It knows its path and its group, and can run a life
/// timer: a taken node is recycled by the pool's tick once `live` seconds (unscaled) have
/// passed since it was taken.
class PoolNode : public engine::Component {
    GP_OBJECT(PoolNode, engine::Component)

public:
    std::string path;                        ///< Resource path; the key of its pool lists.
    float live = 3;                          ///< Seconds of life after each activation; 0 or less: none.
    PoolGroup* manager = nullptr;            ///< The group that owns it.
    engine::Ref<engine::Transform> freeParent;  ///< Where it is parked while free.
    bool isChangeParent = false;             ///< Re-park under freeParent when its life runs out.
    float leftTime = 0;                      ///< Seconds of life left.
    int p_status = 0;                        ///< 1 while the life timer runs.
    bool isLive = false;                     ///< From activation until it is recycled.

    /// The pool's per-frame tick of a taken node: runs the life timer.
    virtual void Logic(float _deltaTime);
    virtual void ChildLogic(float /*_deltaTime*/) {}
    /// Called when the node is taken from its pool.
    virtual void OnActive() {}
    /// Gives the node back to its pool: stops its routines, deactivates it and frees it.
    virtual void Recycle(bool _isChangeParent = false);
    /// Lets the life timer recycle the node `seconds` from now (0 or less: never), this time
    /// only. Its `live` stays as its template says, so the next activation lives as long as
    /// the first one did.
    void RecycleAfter(float seconds) {
        leftTime = seconds;
        p_status = seconds > 0 ? 1 : 0;
    }

    /// Joins a group (called by the group when a copy arrives).
    void SetManager(PoolGroup* group);
    /// True while the owning group still exists.
    bool HasManager() const;

    bool WantsUpdate() const override { return false; }

private:
    std::weak_ptr<const void> managerLife_;
};

}  // namespace game
