// game/gameplay/PoolNode_RecordTransform.h
#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/framework/PoolNode.h"

namespace game {

/// A pooled piece that remembers the local transform its template gave it, so that it sits
/// the same way under whatever parent it is put next.
class PoolNode_RecordTransform : public PoolNode {
    GP_OBJECT(PoolNode_RecordTransform, PoolNode)

public:
    engine::Vector3 recordPosition;
    engine::Quaternion recordRotation = engine::Quaternion::Identity();
    engine::Vector3 recordScale = engine::Vector3::One();

    void Awake() override;
    /// Restores the recorded local position, rotation and scale.
    void ApplyByRecord();

private:
    bool recorded_ = false;
};

}  // namespace game
