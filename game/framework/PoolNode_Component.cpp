/*
 * Registers the component-holding node together with the pose-recording node and its data, and
 * implements the pose recording. Record copies the local position, angles and scale into
 * RecordData, and ApplyByRecord writes them back. RecordData is a registered field, so a pose can
 * also come from serialized data without a Record call.
 */
#include "game/framework/PoolNode_Component.h"

#include "game/framework/PoolNode_RecordTransform.h"

namespace game {

GP_REGISTER(PoolNode_Component, "PoolNode_Component", "VxFramework.Core.PoolNode_Component") {
    t.Field("script", &PoolNode_Component::script);
}

GP_REGISTER(PoolNode_RecordTransform::TransformData, "TransformData", "VxFramework.Core.TransformData") {
    t.Field("localPosition", &PoolNode_RecordTransform::TransformData::localPosition);
    t.Field("localEulerAngles", &PoolNode_RecordTransform::TransformData::localEulerAngles);
    t.Field("localScale", &PoolNode_RecordTransform::TransformData::localScale);
}

GP_REGISTER(PoolNode_RecordTransform, "PoolNode_RecordTransform", "VxFramework.Core.PoolNode_RecordTransform") {
    t.Field("RecordData", &PoolNode_RecordTransform::RecordData);
}

void PoolNode_RecordTransform::Record() {
    engine::Transform* t = transform();
    RecordData.localPosition = t->localPosition();
    RecordData.localEulerAngles = t->localEulerAngles();
    RecordData.localScale = t->localScale();
}

// Overwrites the whole local pose; without a recorded or loaded pose it applies the defaults of
// RecordData, such as a scale of 1 on each axis.
void PoolNode_RecordTransform::ApplyByRecord() {
    engine::Transform* t = transform();
    t->set_localPosition(RecordData.localPosition);
    t->set_localEulerAngles(RecordData.localEulerAngles);
    t->set_localScale(RecordData.localScale);
}

void PoolNode_RecordTransform::SetParentWithRecord(engine::Transform* _parent) {
    // Parent first: the recorded values are local, so they must be applied relative to the new
    // parent.
    transform()->SetParent(_parent);
    ApplyByRecord();
}

}  // namespace game
