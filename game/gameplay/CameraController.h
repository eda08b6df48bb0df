// game/gameplay/CameraController.h
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/framework/NotifyEvent.h"

namespace game {

/// One camera preset: an offset from the target, a turn and a field of view.
struct CameraData {
    GP_RECORD(CameraData)
    engine::Vector3 position;
    engine::Vector3 rotation;  ///< Euler angles in degrees.
    float fieldOfView = 60;
};

/// A camera rig that follows a target at an offset (smoothed, per axis frozen, looking at a
/// second target) and switches between presets, at once or animated, on "ChangeTo".
class CameraController : public engine::Component {
    GP_OBJECT(CameraController, engine::Component)

public:
    static constexpr const char* kChangeTo = "ChangeTo";

    bool autoFollow = true;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> lookAtTarget;
    engine::Vector3 freezon{1, 1, 1};  ///< Per axis: non-zero follows, 0 keeps the coordinate.
    bool isSmoothFollow = false;
    bool isLocal = false;
    bool isFieldFit = false;
    float smoothTime = 0.2f;
    engine::Ref<engine::Camera> camera;
    engine::Vector3 distance;
    engine::Vector3 updatePos;
    engine::Vector3 smoothSpeed;
    int currentId = 0;
    int status = 0;  ///< 0 still, 1 following
    std::vector<CameraData> cameraDatas;
    float percent = 0;
    engine::Vector3 distance_start, distance_end;

    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

    /// Posts "ChangeTo" on the rig's channel.
    static void ChangeTo(int id, float seconds);
    /// Switches to preset `id` (at once, or animated over `seconds` of unscaled time); the
    /// current id only calls back. An id without a preset is logged and only calls back.
    void ChangeTo(int id, bool animated, float seconds, std::function<void()> callback = nullptr);
    void Begin() { status = 1; }
    void Stop() { status = 0; }
    void BeginWithCurrent();
    void Record(CameraData& data, const engine::Transform& from, const engine::Vector3& offset, float fieldOfView) const;
    void AddData(const engine::Transform& from, const engine::Vector3& offset, float fieldOfView);
    engine::Vector3 GetPositionById(int id) const;
    engine::Vector3 GetRotationById(int id) const;
    void ConvertToLocal();
    void ConvertToWorld();
    /// One follow step with the game's frame time.
    void Logic(float dt);

private:
    void OnCameraCmd(NotifyEvent& e);
    void SwitchTo(const CameraData& data, bool animated, float seconds, std::function<void()> callback);
    static engine::Vector3 Positive(const engine::Vector3& euler);
    bool subscribed_ = false;
};

/// Moves its object along a list of points over a given time; events at the start and end.
class CameraTrack : public engine::Component {
    GP_OBJECT(CameraTrack, engine::Component)

public:
    static constexpr int kPathResolution = 10;  ///< Straight segments: exact at any resolution.

    bool autoBegin = true;
    bool isBack = true;  ///< Return to the start point.
    bool isVirtual = false;  ///< not read
    float time = 1;
    engine::UIEvent startEvent;
    engine::UIEvent endEvent;
    std::vector<engine::Vector3> trackData;
    engine::Vector3 offset;

    void Start() override;
    bool WantsUpdate() const override { return false; }
    /// Shifts the points by `offset` (the list itself), appends the current position when
    /// returning, and moves along them.
    void Begin(std::function<void()> callback = nullptr);
};

}  // namespace game
