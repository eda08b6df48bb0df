/*
 * Limits how often haptic pulses reach the SDK and ties the SDK's setup and release to this
 * component's life.
 */
#include "game/framework/VibrationController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "sdk/haptics/HapticFeedback.h"

namespace game {

GP_REGISTER(VibrationController, "VibrationController", "VibrationController") {
    t.Field("delay", &VibrationController::delay);
}

void VibrationController::Awake() {
    instance = this;
    // Climbs to the topmost object, so the whole hierarchy above this component is kept.
    engine::GameObject* root = gameObject();
    while (root->parentObject()) root = root->parentObject();
    engine::DontDestroyOnLoad(root);
    vibrate = true;
    sdk::HapticFeedback::Init();
}

void VibrationController::OnDestroy() {
    sdk::HapticFeedback::Release();
    if (instance == this) instance.reset();
}

void VibrationController::Impact(HapticTypes _type) {
    if (!vibrate) return;
    float now = static_cast<float>(engine::Time::realtimeSinceStartup);
    // With a delay of 0.15, after a pulse at 10.0 a request at 10.1 is dropped and leaves
    // timestamp alone; one at 10.2 plays.
    if (now - timestamp < delay) return;
    timestamp = now;
    sdk::HapticFeedback::Play(static_cast<sdk::HapticFeedback::Pattern>(static_cast<int>(_type)));
}

}  // namespace game
