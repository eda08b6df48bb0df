// game/ui/UIGridDraw.cpp
#include "game/ui/UIGridDraw.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "game/ui/CanvasAdapter.h"

namespace game {

// Sizes a grid shader's cells to the screen in Start. The cell size is scaled first, because both
// cell counts are divided by the result; without isFitScreen nothing is touched.
GP_REGISTER(UIGridDraw, "UIGridDraw", "Game.UI.UIGridDraw") {
    t.Field("grid_size", &UIGridDraw::grid_size).Field("isFitScreen", &UIGridDraw::isFitScreen).Field("image", &UIGridDraw::image);
}

void UIGridDraw::Start() {
    if (!isFitScreen) return;
    const float sw = static_cast<float>(engine::Screen::width), sh = static_cast<float>(engine::Screen::height);
    const engine::Vector2 design = DesignScreenSize();
    const float designShort = std::min(design.x, design.y);
    // Overwrites the field. With a design short side of 1080, a 2560 x 1440 screen turns 10 into
    // about 13.33, giving 192 by 108 cells.
    if (designShort > 0) grid_size = grid_size * std::min(sw, sh) / designShort;
    engine::Image* img = image.get();
    engine::Material* material = img ? img->material().get() : nullptr;
    // A cell size of 0 or less would break the divisions below, so it is treated like a missing
    // material.
    if (!material || grid_size <= 0) {
        engine::Log::Warning("UIGridDraw on '" + gameObject()->name() + "': no grid material to size");
        return;
    }
    material->SetInt("_GridParamsX", engine::Mathf::RoundToInt(sw / grid_size));
    material->SetInt("_GridParamsY", engine::Mathf::RoundToInt(sh / grid_size));
    img->SetMaterialDirty();
}

}  // namespace game
