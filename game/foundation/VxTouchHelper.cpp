/*
 * Turns pointer events into touch-down, move and touch-up signals while following one current
 * pointer. The event handlers flatten screen positions to z = 0 and pass them to Press, Drag and
 * Release, which share `TouchId` and the list of pressed ids. Press makes the newest accepted
 * pointer current, Drag listens to that one alone, and Release either hands over to an older press
 * or ends the touch.
 */
#include "game/foundation/VxTouchHelper.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace game {

GP_REGISTER(VxTouchHelper, "VxTouchHelper", "VxTouchHelper") {
    t.Field("isMutiTouch", &VxTouchHelper::isMutiTouch);
    t.Field("IsInvokeTouchUpOnDeactive", &VxTouchHelper::IsInvokeTouchUpOnDeactive);
}

namespace {
engine::Vector3 Flat(const engine::Vector2& v) {
    return {v.x, v.y, 0};
}
}  // namespace

void VxTouchHelper::Awake() {
    engine::GameObject* root = gameObject()->transform()->root()->gameObject();
    if (VxTouchHelper* kept = I.get(); kept && kept != this) {
        // A scene loaded again brings its own catcher: the one kept across loads stays the
        // only one, so a press is never taken by a second full-screen catcher.
        root->SetActive(false);
        engine::Destroy(root);
        return;
    }
    // Set only after the check above, so a duplicate that leaves early never replaces the kept
    // instance.
    I = this;
    engine::DontDestroyOnLoad(root);
    TouchId = -1;
    _TouchIdList.reserve(10);
}

void VxTouchHelper::OnPointerDown(engine::PointerEventData& e) {
    Press(e.pointerId, Flat(e.position));
}

void VxTouchHelper::OnPointerUp(engine::PointerEventData& e) {
    Release(e.pointerId, Flat(e.position));
}

void VxTouchHelper::OnDrag(engine::PointerEventData& e) {
    Drag(e.pointerId, Flat(e.position), Flat(e.delta));
}

void VxTouchHelper::Press(int pointerId, const engine::Vector3& position) {
    // Listed even when the press is then ignored, so that TouchIds stays complete and Release can
    // hand over to it later.
    _TouchIdList.push_back(pointerId);
    // A negative `TouchId` counts as no current pointer, so it never blocks a new press.
    if (!_isActive || (TouchId >= 0 && !isMutiTouch)) return;
    _isTouch = true;
    TouchId = pointerId;
    _position = _touchDownPostion = position;
    OnTouchDown.Raise(position);
}

void VxTouchHelper::Release(int pointerId, const engine::Vector3& position) {
    auto it = std::find(_TouchIdList.begin(), _TouchIdList.end(), pointerId);
    if (it != _TouchIdList.end()) _TouchIdList.erase(it);
    // The current pointer's release counts even while the catcher is inactive. Another pointer's
    // release counts only when `IsInvokeTouchUpOnDeactive` is off and the catcher is active.
    bool handled = pointerId == TouchId || (!IsInvokeTouchUpOnDeactive && _isActive);
    if (!handled) return;
    // With pointers 0 and 1 down, 1 is current; releasing 1 makes 0 current, and releasing 0 then
    // empties the list and raises touch-up.
    if (isMutiTouch && !_TouchIdList.empty()) {
        // The earliest press still down takes over; no signal.
        TouchId = _TouchIdList.front();
        if (TouchId >= 0) _position = _touchDownPostion = PointerPosition(TouchId);
        return;
    }
    _isTouch = false;
    _position = position;
    OnTouchUp.Raise(position);
    // Cleared after the signal, so handlers can still read which pointer ended.
    TouchId = -1;
}

void VxTouchHelper::Drag(int pointerId, const engine::Vector3& position, const engine::Vector3& delta) {
    if (!_isActive || pointerId != TouchId) return;
    _position = position;
    _delta = delta;
    OnTouchMove.Raise(position, delta);
}

engine::Vector3 VxTouchHelper::PointerPosition(int pointerId) const {
    for (const engine::Touch& touch : engine::Input::touches())
        if (touch.fingerId == pointerId) return Flat(touch.position);
    // No touch has this id, so the mouse position stands in.
    engine::Vector3 mouse = engine::Input::mousePosition();
    return {mouse.x, mouse.y, 0};
}

}  // namespace game
