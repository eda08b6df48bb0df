// game/framework/PoolNode_RecordTransform.h
#pragma once
#include "engine/core/Reflect.h"
#include "engine/math/Vector3.h"
#include "game/framework/PoolNode.h"

namespace game {

/// A pooled object that remembers its local pose and puts it back after a re-parent.
class PoolNode_RecordTransform : public PoolNode {
    GP_OBJECT(PoolNode_RecordTransform, PoolNode)

public:
    struct TransformData {
        GP_RECORD(TransformData)
        engine::Vector3 localPosition;
        engine::Vector3 localEulerAngles;
        engine::Vector3 localScale{1, 1, 1};
    };
    TransformData RecordData;

    void Record();
    void ApplyByRecord();
    /// Re-parents the object, then restores the recorded pose.
    void SetParentWithRecord(engine::Transform* _parent);
};

}  // namespace game
