// The scene-sprite half of UICommpentExtensionMethodes: the renderer's sprite type and the UI
// sprite type share a name in the engine, so their headers cannot meet in one file.
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/UICommpentExtensionMethodes.h"

namespace game {

void UICommpentExtensionMethodes::SetAlpha(engine::SpriteRenderer* r, float a) {
    r->color.a = a;
}

}  // namespace game
