/*
 * Records a piece's local transform once and restores it on request.
 */
#include "game/gameplay/PoolNode_RecordTransform.h"

namespace game {

GP_REGISTER(PoolNode_RecordTransform, "PoolNode_RecordTransform", "PoolNode_RecordTransform") {}

void PoolNode_RecordTransform::Awake() {
    // Only the first call records; a later one would store whatever transform the piece has picked
    // up since, not the template's.
    if (recorded_) return;
    recorded_ = true;
    auto* t = transform();
    recordPosition = t->localPosition();
    recordRotation = t->localRotation();
    recordScale = t->localScale();
}

void PoolNode_RecordTransform::ApplyByRecord() {
    Awake();  // a piece applied before it woke records first
    auto* t = transform();
    t->set_localPosition(recordPosition);
    t->set_localRotation(recordRotation);
    t->set_localScale(recordScale);
}

}  // namespace game
