// engine/ui/CanvasScaler.cpp
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/render/Screen.h"

namespace engine {

// Works out how many screen pixels one canvas unit covers and hands the result to the root canvas
// on the same object. ComputeScaleFactor only calculates. Handle feeds it the current screen and
// stores a changed factor before asking for a new layout, because the canvas sizes its rect from
// the stored factor.
GP_REGISTER(CanvasScaler, "CanvasScaler", "Engine.UI.CanvasScaler") {
    t.Field("uiScaleMode", &CanvasScaler::uiScaleMode);
    t.Field("scaleFactor", &CanvasScaler::scaleFactor);
    t.Field("referenceResolution", &CanvasScaler::referenceResolution);
    t.Field("screenMatchMode", &CanvasScaler::screenMatchMode);
    t.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    t.Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
    t.Field("defaultSpriteDPI", &CanvasScaler::defaultSpriteDPI);
}

float CanvasScaler::ComputeScaleFactor(const Vector2& screen, float dpi) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            return scaleFactor;
        case ScaleMode::ConstantPhysicalSize:
            return dpi > 0 && defaultSpriteDPI > 0 ? dpi / defaultSpriteDPI : 1.0f;
        case ScaleMode::ScaleWithScreenSize:
            break;
    }
    // The ratios below divide by the reference size and go through logarithms, so both sizes must
    // be positive.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1.0f;
    float rw = screen.x / referenceResolution.x;
    float rh = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        // A 2160 by 1920 screen with a 1080 by 1920 reference has ratios 2 and 1; the smaller
        // keeps the canvas at least as large as the reference.
        case ScreenMatchMode::Expand:
            return std::min(rw, rh);
        case ScreenMatchMode::Shrink:
            return std::max(rw, rh);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blend in log space, so that halving and doubling weigh the same.
    float m = Mathf::Clamp01(matchWidthOrHeight);
    // Ratios 2 and 0.5 at m 0.5 become 1 and -1, whose mean 0 gives a factor of 1; a plain average
    // would give 1.25.
    return std::exp2(std::log2(rw) * (1.0f - m) + std::log2(rh) * m);
}

void CanvasScaler::Handle() {
    auto* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas()) return;
    float f = ComputeScaleFactor(Vector2(static_cast<float>(Screen::width), static_cast<float>(Screen::height)), Screen::dpi);
    canvas->referencePixelsPerUnit = referencePixelsPerUnit;
    if (f != canvas->scaleFactor()) {
        canvas->set_scaleFactor(f);
        canvas->UpdateRootRect();
    }
}

}  // namespace engine
