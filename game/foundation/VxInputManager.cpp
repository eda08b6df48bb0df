/*
 * Puts mouse queries behind isActive, with two latches that replay a held button after Active().
 * The first down or hold query to find its latch at 2 uses it up and answers with the button's
 * live state.
 */
#include "game/foundation/VxInputManager.h"

namespace game {

VxInputManager* VxInputManager::Init() {
    if (!I) I = std::make_unique<VxInputManager>();
    return I.get();
}

void VxInputManager::DeActive() {
    isActive = false;
    // Overwrites a pending 2, so no replay is left over while input is off.
    isOpenDown = 1;
    isOpenHold = 1;
}

void VxInputManager::Active() {
    isActive = true;
    bool held = engine::Input::GetMouseButton(0);
    isOpenDown = held || engine::Input::GetMouseButtonDown(0) ? 2 : 0;
    isOpenHold = held ? 2 : 0;
}

bool VxInputManager::GetMouseButtonDown(int button) {
    if (isOpenDown == 2) {
        isOpenDown = 0;
        return engine::Input::GetMouseButton(button);
    }
    return isActive && engine::Input::GetMouseButtonDown(button);
}

bool VxInputManager::GetMouseButton(int button) {
    if (isOpenHold == 2) {
        isOpenHold = 0;
        return engine::Input::GetMouseButton(button);
    }
    return isActive && engine::Input::GetMouseButton(button);
}

bool VxInputManager::GetMouseButtonUp(int button) {
    // Any up query drops both pending latches, even when it returns false, so ask for down and
    // hold before up in a frame.
    if (isOpenDown == 2) isOpenDown = 0;
    if (isOpenHold == 2) isOpenHold = 0;
    return isActive && engine::Input::GetMouseButtonUp(button);
}

}  // namespace game
