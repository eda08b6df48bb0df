/*
 * Sets or tweens the colour of UI graphics and sizes images to their sprites. The tween helpers
 * read the graphic's colour at the call, and their setters hold a bare pointer to the graphic,
 * which is also given to the tween as its target. The fit helpers work out the size first, then
 * hand the sprite to the image, then write the size through SetSize.
 */
#include "game/foundation/UICommpentExtensionMethodes.h"

#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

using engine::Color;

namespace {
// Null when the image's transform is not a RectTransform; SetSize then leaves the size alone.
engine::RectTransform* Rect(engine::Image* image) {
    return dynamic_cast<engine::RectTransform*>(image->transform());
}
// The sprite's rectangle in pixels, whether the sprite type exposes it as a field or a getter.
template <class S>
engine::Rect SpriteRect(const S& sprite) {
    if constexpr (requires { sprite.rect(); })
        return sprite.rect();
    else
        return sprite.rect;
}
void SetSize(engine::Image* image, const engine::Vector2& size) {
    if (engine::RectTransform* rt = Rect(image)) rt->set_sizeDelta(size);
}
}  // namespace

void UICommpentExtensionMethodes::SetAlpha(engine::Graphic* g, float a) {
    Color c = g->color();
    c.a = a;
    g->set_color(c);
}

// Each step goes through SetAlpha, which rereads the current colour, so a change made to red,
// green or blue during the fade survives. ColorTo and ColorFrom write the whole colour instead.
engine::Tween UICommpentExtensionMethodes::FadeTo(engine::Graphic* g, float a, float time) {
    float start = g->color().a;
    return engine::Tweens::To([start] { return start; }, [g](float v) { SetAlpha(g, v); }, a, time).SetTarget(g);
}

engine::Tween UICommpentExtensionMethodes::ColorTo(engine::Graphic* g, const Color& color, float time) {
    Color start = g->color();
    // The tween runs a plain fraction from 0 to 1 and the setter blends the two captured colours
    // with it.
    return engine::Tweens::To([] { return 0.0f; },
                              [g, start, color](float t) { g->set_color(Color::Lerp(start, color, t)); }, 1.0f, time)
        .SetTarget(g);
}

engine::Tween UICommpentExtensionMethodes::ColorFrom(engine::Graphic* g, const Color& color, float time) {
    // The colour at the call becomes the end value, so a call made halfway through another colour
    // tween ends on that halfway colour.
    Color end = g->color();
    return engine::Tweens::To([] { return 0.0f; },
                              [g, end, color](float t) { g->set_color(Color::Lerp(color, end, t)); }, 1.0f, time)
        .SetTarget(g);
}

void UICommpentExtensionMethodes::ColorFitler(engine::Graphic* g, float value) {
    if (const auto& material = g->material()) {
        material->SetFloat("_Filter", value);
        g->SetMaterialDirty();
    }
}

void UICommpentExtensionMethodes::SetSpriteFit(engine::Image* image, std::shared_ptr<engine::Sprite> sprite) {
    // Measured before the move below, which leaves `sprite` empty. A null sprite gives size zero.
    engine::Vector2 size = sprite ? SpriteRect(*sprite).size() : engine::Vector2::Zero();
    image->set_sprite(std::move(sprite));
    SetSize(image, size);
}

void UICommpentExtensionMethodes::SetSpriteFitWidth(engine::Image* image, std::shared_ptr<engine::Sprite> sprite,
                                                    float width) {
    // Keeps the sprite's proportions: 200 by 100 pixels at width 50 gives height 50 / 200 * 100 =
    // 25. A null sprite keeps the width and gets height 0.
    engine::Vector2 size{width, sprite ? width / SpriteRect(*sprite).width * SpriteRect(*sprite).height : 0.0f};
    image->set_sprite(std::move(sprite));
    SetSize(image, size);
}

void UICommpentExtensionMethodes::SetSpriteFitHeight(engine::Image* image, std::shared_ptr<engine::Sprite> sprite,
                                                     float height) {
    // The same with the axes swapped: 200 by 100 pixels at height 50 gives width 50 / 100 * 200 =
    // 100.
    engine::Vector2 size{sprite ? height / SpriteRect(*sprite).height * SpriteRect(*sprite).width : 0.0f, height};
    image->set_sprite(std::move(sprite));
    SetSize(image, size);
}

void UICommpentExtensionMethodes::SetSpriteFitSize(engine::Image* image, std::shared_ptr<engine::Sprite> sprite,
                                                   const engine::Vector2& box) {
    // Only the sprite's own shape picks the axis, not the box's. In an 80 by 80 box a 200 by 100
    // sprite becomes 160 by 80, so its longer side reaches past the box. Square and null sprites
    // take the width branch.
    if (sprite && SpriteRect(*sprite).width > SpriteRect(*sprite).height)
        SetSpriteFitHeight(image, std::move(sprite), box.y);
    else
        SetSpriteFitWidth(image, std::move(sprite), box.x);
}

void UICommpentExtensionMethodes::CopyFromImage(engine::Image* image, const engine::Image* source) {
    image->set_sprite(source->sprite());
    auto* from = dynamic_cast<const engine::RectTransform*>(source->transform());
    if (from) SetSize(image, from->sizeDelta());
}

}  // namespace game
