// game/ui/CanvasAdapter.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Camera;
}

namespace game {

/// Fits the first canvas on its object or below it to the screen when it is made: the scaler's
/// reference becomes the design size (1080 × 1920), and it matches the height on screens
/// relatively wider than the design, the width otherwise.
class CanvasAdapter : public engine::Component {
    GP_OBJECT(CanvasAdapter, engine::Component)

public:
    /// 1 (match height) when screen height / width is below design height / width, else 0.
    static float MatchFor(engine::Vector2 screen, engine::Vector2 design);

    void Awake() override;
    bool WantsUpdate() const override { return false; }
};

/// Makes the camera on its object a pixel camera when it is made: its orthographic size is
/// half the screen height in whole pixels, so one world unit is one pixel.
class UICameraAdapter : public engine::Component {
    GP_OBJECT(UICameraAdapter, engine::Component)

public:
    engine::Ref<engine::Camera> uiCamera;

    void Awake() override;
    bool WantsUpdate() const override { return false; }
};

/// A horizontal auto-layout marker that lays nothing out.
class VxAutoLayout_Hor : public engine::Component {
    GP_OBJECT(VxAutoLayout_Hor, engine::Component)

public:
    void Start() override {}
    bool WantsUpdate() const override { return false; }
};

/// The design size: the framework's screen size, 1080 × 1920 without a framework.
engine::Vector2 DesignScreenSize();

}  // namespace game
