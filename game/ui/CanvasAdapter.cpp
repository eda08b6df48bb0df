// game/ui/CanvasAdapter.cpp
#include "game/ui/CanvasAdapter.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/framework/FrameworkMain.h"

namespace game {

GP_REGISTER(CanvasAdapter, "CanvasAdapter", "Game.UI.CanvasAdapter") {}
GP_REGISTER(UICameraAdapter, "UICameraAdapter", "Game.UI.UICameraAdapter") {
    t.Field("uiCamera", &UICameraAdapter::uiCamera);
}
GP_REGISTER(VxAutoLayout_Hor, "VxAutoLayout_Hor", "Game.UI.VxAutoLayout_Hor") {}

engine::Vector2 DesignScreenSize() {
    if (const FrameworkMain* main = FrameworkMain::instance.get()) return main->screenSize;
    return {1080, 1920};
}

// With the design 1080 x 1920 (ratio 1.78), a 1536 x 2048 screen has ratio 1.33 and gives 1, while
// a 1080 x 2400 screen has 2.22 and gives 0. Equal ratios also give 0.
float CanvasAdapter::MatchFor(engine::Vector2 screen, engine::Vector2 design) {
    // Both widths are divisors below, so a zero or negative one falls back to matching the width.
    if (screen.x <= 0 || design.x <= 0) return 0;
    return screen.y / screen.x < design.y / design.x ? 1.0f : 0.0f;
}

void CanvasAdapter::Awake() {
    std::vector<engine::Canvas*> canvases = gameObject()->GetComponentsInChildren<engine::Canvas>(true);
    if (canvases.empty()) return;
    // The scaler must sit on the same object as the first canvas found; without one the canvas
    // keeps its settings.
    auto* scaler = canvases.front()->GetComponent<engine::CanvasScaler>();
    if (!scaler) return;
    const engine::Vector2 design = DesignScreenSize();
    scaler->referenceResolution = design;
    scaler->matchWidthOrHeight = MatchFor(
        {static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)}, design);
    // Runs last, once the reference size and the match value are both in place.
    scaler->Handle();
}

void UICameraAdapter::Awake() {
    uiCamera = GetComponent<engine::Camera>();
    // The halving is done in integers before the cast, so a height of 1921 gives 960, not 960.5.
    // Without a camera on the object, uiCamera stays null and nothing is set.
    if (engine::Camera* camera = uiCamera.get()) camera->orthographicSize = static_cast<float>(engine::Screen::height / 2);
}

}  // namespace game
