// game/foundation/VxDragRotate.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace game {

/// While switched on, a horizontal drag with mouse button 0 turns `target` about its own
/// vertical axis.
class VxDragRotate : public engine::Component {
    GP_OBJECT(VxDragRotate, engine::Component)

public:
    float rotateSpeed = 10000;
    engine::Ref<engine::Transform> target;
    bool isTouch = false;
    engine::Vector3 touchStart;
    int status = 0;

    bool isUpdate() const { return status == 1; }
    void set_isUpdate(bool value) { status = value ? 1 : 0; }
    void SetUpdate(int value) { set_isUpdate(value != 0); }
    void Update() override;
};

}  // namespace game
