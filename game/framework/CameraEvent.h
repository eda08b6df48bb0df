// game/framework/CameraEvent.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/framework/NotifyEvent.h"

namespace game {

/// Shakes the main camera when "Shake" comes on the camera channel of the bus. Listens from
/// creation to destruction.
class CameraEvent : public engine::Component {
    GP_OBJECT(CameraEvent, engine::Component)

public:
    static constexpr const char* kShake = "Shake";

    engine::Ref<engine::Camera> camera;  ///< The main camera, taken when made.

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

    /// The bus listener on Msg_Camera; commands other than "Shake" are ignored.
    void Msg(NotifyEvent& e);

private:
    engine::Tween shake_;
    bool listening_ = false;
};

}  // namespace game
