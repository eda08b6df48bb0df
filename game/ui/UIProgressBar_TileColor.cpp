// game/ui/UIProgressBar_TileColor.cpp
#include "game/ui/UIProgressBar_TileColor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "game/foundation/TransformExtensionMethods.h"
#include "game/foundation/UICommpentExtensionMethodes.h"

namespace game {

// Recolours a row of tiles to match a fraction and animates those newly reached. Awake uses the
// listed tiles, or gathers images from the children, and paints them `normal`. SetPercent repaints
// the whole row, then calls the virtual OnTileAnimation for the tiles between the old `currentId`
// and the new one; the Circle variant adds its pulse there.
GP_REGISTER(UIProgressBar_TileColor, "UIProgressBar_TileColor", "Game.UI.UIProgressBar_TileColor") {
    t.Field("normal", &UIProgressBar_TileColor::normal);
    t.Field("fill", &UIProgressBar_TileColor::fill);
    t.Field("max", &UIProgressBar_TileColor::max);
    t.Field("tiles", &UIProgressBar_TileColor::tiles);
    t.Field("currentId", &UIProgressBar_TileColor::currentId);
}

GP_REGISTER(UIProgressBar_TileColor_Circle, "UIProgressBar_TileColor_Circle",
            "Game.UI.UIProgressBar_TileColor_Circle") {}

void UIProgressBar_TileColor::Awake() {
    if (tiles.empty()) {
        engine::GameObject* self = gameObject();
        for (int i = 0; i < self->childCount(); ++i)
            for (engine::Image* image : self->GetChildObject(i)->GetComponentsInChildren<engine::Image>())
                tiles.emplace_back(image);
    }
    Clear();
}

void UIProgressBar_TileColor::SetPercent(float t) {
    UIProgressBar::SetPercent(t);
    const int n = static_cast<int>(tiles.size());
    const int old = currentId;
    // Clamped before the conversion, so that no fraction gives an index outside the tiles.
    currentId = static_cast<int>(std::floor(n * engine::Mathf::Clamp01(percent)));
    // With 4 tiles and t = 0.5, currentId is 2: tiles 0 and 1 take `fill`, 2 and 3 `normal`. If it
    // was 1 before, only tile 1 is animated.
    for (int i = 0; i < n; ++i)
        if (engine::Image* tile = tiles[static_cast<size_t>(i)].get())
            tile->set_color(currentId == n ? max : i < currentId ? fill : normal);
    if (currentId <= old) return;
    // Runs after the repaint, because the pulse ends on the colour the tile has just been given.
    for (int i = std::max(old, 0); i < currentId; ++i)
        if (engine::Image* tile = tiles[static_cast<size_t>(i)].get()) OnTileAnimation(tile);
}

// Since `currentId` stays, refilling to the same count after a Clear recolours the tiles without
// animating them; SetPercent(0) brings it back to 0.
void UIProgressBar_TileColor::Clear() {
    for (const auto& tile : tiles)
        if (engine::Image* image = tile.get()) image->set_color(normal);
}

void UIProgressBar_TileColor_Circle::OnTileAnimation(engine::Image* tile) {
    constexpr float kSeconds = 0.45f;
    UICommpentExtensionMethodes::ColorFrom(tile, normal, kSeconds);
    TransformExtensionMethods::DOScaleSin(tile->transform(), engine::Vector3::One() * 1.2f, kSeconds);
}

}  // namespace game
