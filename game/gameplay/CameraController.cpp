/*
 * Drives a camera rig from a stored offset, and moves objects along point paths. A preset switch
 * changes the offset, at once or through tweens, and LateUpdate turns that offset into a position
 * while status is 1, so the rig keeps following a moving target during a blend. Rotation and field
 * of view are written directly by the switch. Switch requests arrive by direct call or through the
 * notification channel, which the rig listens to from Start until OnDestroy.
 */
#include "game/gameplay/CameraController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/data/GameHelper.h"
#include "game/foundation/TransformExtensionMethods.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/VxDebug.h"

namespace game {

GP_REGISTER(CameraData, "CameraData", "CameraData") {
    t.Field("position", &CameraData::position)
        .Field("rotation", &CameraData::rotation)
        .Field("fieldOfView", &CameraData::fieldOfView);
}

GP_REGISTER(CameraController, "CameraController", "CameraController") {
    t.Field("autoFollow", &CameraController::autoFollow)
        .Field("target", &CameraController::target)
        .Field("lookAtTarget", &CameraController::lookAtTarget)
        .Field("freezon", &CameraController::freezon)
        .Field("isSmoothFollow", &CameraController::isSmoothFollow)
        .Field("isLocal", &CameraController::isLocal)
        .Field("isFieldFit", &CameraController::isFieldFit)
        .Field("smoothTime", &CameraController::smoothTime)
        .Field("camera", &CameraController::camera)
        .Field("currentId", &CameraController::currentId)
        .Field("cameraDatas", &CameraController::cameraDatas);
}

GP_REGISTER(CameraTrack, "CameraTrack", "CameraTrack") {
    t.Field("autoBegin", &CameraTrack::autoBegin)
        .Field("isBack", &CameraTrack::isBack)
        .Field("isVirtual", &CameraTrack::isVirtual)
        .Field("time", &CameraTrack::time)
        .Field("startEvent", &CameraTrack::startEvent)
        .Field("endEvent", &CameraTrack::endEvent)
        .Field("trackData", &CameraTrack::trackData)
        .Field("offset", &CameraTrack::offset);
}

void CameraController::Start() {
    if (!camera) camera = gameObject()->GetComponent<engine::Camera>();
    // The starting offset comes from how the rig and target are placed: a rig at (0, 10, -5) and a
    // target at (0, 0, 5) give (0, 10, -10).
    if (target) distance = transform()->position() - target->position();
    // The fit is written back into the camera and every preset, so it must run once only; a second
    // pass would fit values already fitted.
    if (isFieldFit) {
        if (camera) camera->fieldOfView = GameHelper::CalcCamerafieldOfView(camera->fieldOfView);
        for (CameraData& data : cameraDatas) data.fieldOfView = GameHelper::CalcCamerafieldOfView(data.fieldOfView);
    }
    if (isLocal) ConvertToLocal();
    ChangeTo(currentId, false, 0.8f);
    if (autoFollow) status = 1;
    NotifacitionManager::AddObserver(NotifyType::Msg_CameraController, {this, &CameraController::OnCameraCmd});
    subscribed_ = true;
}

void CameraController::OnDestroy() {
    // OnDestroy can come without Start having run; the flag keeps removal paired with a
    // registration.
    if (subscribed_)
        NotifacitionManager::RemoveObserver(NotifyType::Msg_CameraController, {this, &CameraController::OnCameraCmd});
    subscribed_ = false;
}

void CameraController::OnCameraCmd(NotifyEvent& e) {
    // Other commands on this channel are ignored. The integer carries the preset id and the float
    // the blend time in seconds.
    if (e.Cmd == kChangeTo) ChangeTo(e.ParamsInt, true, e.ParamsFloat);
}

// Goes through the channel, so the caller needs no reference to a rig; the handler always asks for
// an animated switch.
void CameraController::ChangeTo(int id, float seconds) {
    NotifacitionManager::Post(NotifyType::Msg_CameraController, NotifySender(), kChangeTo, id, seconds);
}

void CameraController::ChangeTo(int id, bool animated, float seconds, std::function<void()> callback) {
    if (id == currentId) {
        if (callback) callback();
        return;
    }
    if (id < 0 || id >= static_cast<int>(cameraDatas.size())) {
        VxDebug::Warnning("CameraController: no preset " + std::to_string(id) + " among " +
                          std::to_string(cameraDatas.size()));
        if (callback) callback();
        return;
    }
    // Set before the blend starts, so asking for the same preset again midway returns early and
    // does not restart the tweens.
    currentId = id;
    SwitchTo(cameraDatas[static_cast<size_t>(id)], animated, seconds, std::move(callback));
}

void CameraController::SwitchTo(const CameraData& data, bool animated, float seconds,
                                std::function<void()> callback) {
    if (!animated) {
        // Only the offset changes here; the rig itself moves at the next Logic step, provided
        // status is 1.
        distance = data.position;
        transform()->set_localEulerAngles(data.rotation);
        return;
    }
    // All tweens of a switch carry this component as their target, so one call stops an unfinished
    // blend that would otherwise keep writing the same values as the new one.
    engine::Tweens::Kill(this);
    percent = 0;
    // The blend starts from the present offset, even one left midway by a stopped switch. From (0,
    // 10, 0) to (0, 20, 0), percent 0.25 gives (0, 12.5, 0).
    distance_start = distance;
    distance_end = data.position;
    engine::Tweens::To([this] { return percent; },
                       [this](float p) {
                           percent = p;
                           distance = distance_start + (distance_end - distance_start) * engine::Mathf::Clamp01(p);
                       },
                       1.0f, seconds)
        .SetTarget(this)
        .SetUpdate(true);
    if (engine::Camera* cam = camera.get())
        engine::Tweens::To([cam] { return cam->fieldOfView; }, [cam](float f) { cam->fieldOfView = f; },
                           data.fieldOfView, seconds)
            .SetTarget(this)
            .SetUpdate(true);
    // The callback hangs on the rotation tween because that one is made even when there is no
    // camera; all the tweens share the same duration.
    engine::DOLocalRotateQuaternion(transform(), engine::Quaternion::Euler(data.rotation), seconds)
        .SetTarget(this)
        .SetUpdate(true)
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        });
}

// Brings each angle into the range from 0 up to 360. fmod keeps the sign, hence the correction:
// -390 becomes -30 and then 330, while 725 becomes 5.
engine::Vector3 CameraController::Positive(const engine::Vector3& euler) {
    auto wrap = [](float a) {
        a = std::fmod(a, 360.0f);
        return a < 0 ? a + 360.0f : a;
    };
    return {wrap(euler.x), wrap(euler.y), wrap(euler.z)};
}

void CameraController::Record(CameraData& data, const engine::Transform& from, const engine::Vector3& offset,
                              float fieldOfView) const {
    // A field of view of zero or less means "use the camera's", with 60 when there is no camera.
    data.fieldOfView = fieldOfView > 0 ? fieldOfView : (camera ? camera->fieldOfView : 60.0f);
    // Stored relative to the target, or to the world origin without one, which is the same base
    // Logic adds back.
    data.position = offset + (from.position() - (target ? target->position() : engine::Vector3()));
    data.rotation =
        Positive(TransformExtensionMethods::WorldToLocalRotationInParent(transform(), from.rotation()).EulerAngles());
}

void CameraController::AddData(const engine::Transform& from, const engine::Vector3& offset, float fieldOfView) {
    CameraData data;
    Record(data, from, offset, fieldOfView);
    cameraDatas.push_back(data);
}

// Records the present pose as an offset and starts following from it, so the rig does not jump to
// a preset. currentId is left as it was.
void CameraController::BeginWithCurrent() {
    CameraData data;
    Record(data, *transform(), engine::Vector3(), -1);
    SwitchTo(data, false, 0, nullptr);
    status = 1;
}

engine::Vector3 CameraController::GetPositionById(int id) const {
    // An unknown id yields the target's own position, as if the offset were zero, or the origin
    // without a target.
    if (id < 0 || id >= static_cast<int>(cameraDatas.size())) return target ? target->position() : engine::Vector3();
    return (target ? target->position() : engine::Vector3()) + cameraDatas[static_cast<size_t>(id)].position;
}

engine::Vector3 CameraController::GetRotationById(int id) const {
    if (id < 0 || id >= static_cast<int>(cameraDatas.size())) return {};
    return cameraDatas[static_cast<size_t>(id)].rotation;
}

void CameraController::ConvertToLocal() {
    isLocal = true;
    engine::Transform* t = target.get();
    if (!t) return;
    for (CameraData& data : cameraDatas)
        data.rotation = Positive(
            TransformExtensionMethods::WorldToLocalRotationInParent(t, engine::Quaternion::Euler(data.rotation))
                .EulerAngles());
    // As a child of the target the rig is carried along by it, so Logic then only writes the local
    // offset.
    transform()->SetParent(t, true);
}

void CameraController::ConvertToWorld() {
    if (!isLocal) return;
    isLocal = false;
    // Presets held in the target's frame are turned by its present rotation: with a half turn
    // about the vertical axis, the offset (0, 5, -10) becomes (0, 5, 10). Later turns of the
    // target no longer affect them.
    const engine::Quaternion turn = target ? target->rotation() : engine::Quaternion::Identity();
    for (CameraData& data : cameraDatas) {
        data.rotation = (turn * engine::Quaternion::Euler(data.rotation)).EulerAngles();
        data.position = turn * data.position;
    }
    transform()->SetParent(nullptr, true);
    const int old = currentId;
    // Clearing the id first is needed because ChangeTo returns early for the current preset and
    // would not apply the converted values.
    currentId = -1;
    ChangeTo(old, false, 0.8f);
}

// Following runs in the late phase, after ordinary updates have had their chance to move the
// target.
void CameraController::LateUpdate() {
    if (status == 1) Logic(engine::Time::deltaTime);
}

void CameraController::Logic(float dt) {
    engine::Transform* t = transform();
    // In local mode the freeze, look-at and smoothing settings have no effect.
    if (isLocal) {
        t->set_localPosition(distance);
        return;
    }
    if (lookAtTarget) t->LookAt(lookAtTarget->position());
    const engine::Vector3 current = t->position();
    updatePos = (target ? target->position() : engine::Vector3()) + distance;
    if (freezon.x == 0) updatePos.x = current.x;
    if (freezon.y == 0) updatePos.y = current.y;
    if (freezon.z == 0) updatePos.z = current.z;
    if (!isSmoothFollow) {
        t->set_position(updatePos);
        return;
    }
    // SmoothDamp aims at the halfway point: at x 0 with 10 wanted, this step heads for 5.
    // smoothSpeed carries the velocity of each axis from one frame to the next and must persist
    // between calls.
    updatePos = current + (updatePos - current) * 0.5f;
    t->set_position({engine::Mathf::SmoothDamp(current.x, updatePos.x, smoothSpeed.x, smoothTime, dt),
                     engine::Mathf::SmoothDamp(current.y, updatePos.y, smoothSpeed.y, smoothTime, dt),
                     engine::Mathf::SmoothDamp(current.z, updatePos.z, smoothSpeed.z, smoothTime, dt)});
}

void CameraTrack::Start() {
    // Fires when the component starts, whether or not autoBegin sets the move going.
    startEvent.Invoke();
    if (autoBegin) Begin();
}

void CameraTrack::Begin(std::function<void()> callback) {
    for (engine::Vector3& p : trackData) p += offset;
    // Appended after the shift, so the return point is the object's exact position at this call,
    // without the offset.
    if (isBack) trackData.push_back(transform()->position());
    // Reached only with isBack off and no points. The order matches a finished move: the callback
    // first, then endEvent.
    if (trackData.empty()) {
        if (callback) callback();
        endEvent.Invoke();
        return;
    }
    engine::DOPath(transform(), trackData, time, engine::PathType::Linear)
        .SetEase(engine::Ease::Linear)
        .SetTarget(this)
        .OnComplete([this, callback = std::move(callback)] {
            if (callback) callback();
            endEvent.Invoke();
        });
}

}  // namespace game
