/*
 * Turns a target by the pointer's horizontal movement. A press sets isTouch and stores the
 * pointer; while it lasts, each update turns by the distance from the stored point and then stores
 * the new one.
 */
#include "game/foundation/VxDragRotate.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace game {

GP_REGISTER(VxDragRotate, "VxDragRotate", "VxDragRotate") {
    t.Field("rotateSpeed", &VxDragRotate::rotateSpeed);
    t.Field("target", &VxDragRotate::target);
    t.Method("set_isUpdate", &VxDragRotate::SetUpdate);
}

void VxDragRotate::Update() {
    if (status != 1) return;
    if (engine::Input::GetMouseButtonDown(0)) {
        isTouch = true;
        touchStart = engine::Input::mousePosition();
    }
    if (engine::Input::GetMouseButtonUp(0)) isTouch = false;
    if (!isTouch || !target) return;
    engine::Vector3 pointer = engine::Input::mousePosition();
    float width = static_cast<float>(engine::Screen::width);
    // Dragging left gives a positive angle. At speed 10000, 10 pixels left on a 1000 pixel wide
    // screen in a 0.02 second frame turn it 10000 * 0.01 * 0.02 = 2 degrees.
    float degrees = rotateSpeed * ((touchStart.x - pointer.x) / width) * engine::Time::deltaTime;
    target->Rotate({0, degrees, 0});
    touchStart = pointer;
}

}  // namespace game
