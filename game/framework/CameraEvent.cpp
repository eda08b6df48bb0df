#include "game/framework/CameraEvent.h"

#include "engine/tween/TransformTweens.h"
#include "game/framework/NotifacitionManager.h"

namespace game {

GP_REGISTER(CameraEvent, "CameraEvent", "CameraEvent") {}

void CameraEvent::Awake() {
    camera = engine::Camera::main();
    NotifacitionManager::AddObserver(NotifyType::Msg_Camera, {this, &CameraEvent::Msg});
    listening_ = true;
}

void CameraEvent::OnDestroy() {
    if (listening_) NotifacitionManager::RemoveObserver(NotifyType::Msg_Camera, {this, &CameraEvent::Msg});
    listening_ = false;
    shake_.Kill(true);
}

void CameraEvent::Msg(NotifyEvent& e) {
    if (e.Cmd != kShake) return;
    engine::Camera* cam = camera.get();
    if (!cam) return;
    // A shake ends where it began; finishing a running one first keeps a second shake from
    // starting off-centre and leaving the camera there.
    shake_.Kill(true);
    shake_ = engine::DOShakePosition(cam->transform(), 0.5f, 1.0f, 10, 90.0f, true);
}

}  // namespace game
