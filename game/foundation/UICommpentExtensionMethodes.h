// game/foundation/UICommpentExtensionMethodes.h
#pragma once
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {
class Graphic;
class Image;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace game {

/// Helpers on UI graphics and images: alpha and colour (set or tweened, start values taken at
/// the call) and fitting an image's size to a sprite.
struct UICommpentExtensionMethodes {
    static void SetAlpha(engine::Graphic* g, float a);
    static void SetAlpha(engine::SpriteRenderer* r, float a);
    static engine::Tween FadeTo(engine::Graphic* g, float a, float time);
    static engine::Tween ColorTo(engine::Graphic* g, const engine::Color& color, float time);
    /// From `color` to the colour the graphic has at the call.
    static engine::Tween ColorFrom(engine::Graphic* g, const engine::Color& color, float time);
    /// The float "_Filter" of the graphic's material; nothing for a graphic drawn with the
    /// default material, which every plain graphic shares.
    static void ColorFitler(engine::Graphic* g, float value);

    /// The sprite, and the image's size set to the sprite's size in pixels.
    static void SetSpriteFit(engine::Image* image, std::shared_ptr<engine::Sprite> sprite);
    static void SetSpriteFitWidth(engine::Image* image, std::shared_ptr<engine::Sprite> sprite, float width);
    static void SetSpriteFitHeight(engine::Image* image, std::shared_ptr<engine::Sprite> sprite, float height);
    /// A sprite wider than tall fits the box height, any other the box width.
    static void SetSpriteFitSize(engine::Image* image, std::shared_ptr<engine::Sprite> sprite, const engine::Vector2& box);
    static void CopyFromImage(engine::Image* image, const engine::Image* source);
};

}  // namespace game
