// engine/ui/CanvasScaler.h
#pragma once
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

/// Sets its canvas's scale factor from the screen size.
class CanvasScaler : public UIBehaviour {
    GP_OBJECT(CanvasScaler, UIBehaviour)

public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1.0f;  ///< Used by ConstantPixelSize.
    Vector2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    /// 0 matches the width, 1 the height, between blends the two (clamped to 0..1).
    float matchWidthOrHeight = 0.0f;
    float referencePixelsPerUnit = 100.0f;
    float defaultSpriteDPI = 96.0f;  ///< ConstantPhysicalSize: the DPI a sprite is drawn at.

    /// The factor for a screen of this size.
    float ComputeScaleFactor(const Vector2& screen, float dpi) const;
    /// Writes the factor for the current screen into the canvas on this object.
    void Handle();

    void OnEnable() override { Handle(); }
};

}  // namespace engine
