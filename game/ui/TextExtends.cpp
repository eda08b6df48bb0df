// game/ui/TextExtends.cpp
#include "game/ui/TextExtends.h"

#include "engine/render/Material.h"
#include "engine/ui/Text.h"

namespace game {

// Width and colour go through the text's own setters, but softness is written straight to the font
// material, so a text without one still gets the first two.
void TextExtends::Outline(engine::Text& text, float width, const engine::Color& color, float softness) {
    text.set_outlineWidth(width);
    text.set_outlineColor(engine::Color(engine::Color32(color)));
    if (engine::Material* m = text.fontMaterial()) m->SetFloat("_OutlineSoftness", softness);
}

void TextExtends::Underlay(engine::Text& text, const engine::Vector2& offset, const engine::Color& color,
                           float softness) {
    engine::Material* m = text.fontMaterial();
    if (!m) return;
    m->SetFloat("_UnderlayOffsetX", offset.x);
    m->SetFloat("_UnderlayOffsetY", offset.y);
    m->SetColor("_UnderlayColor", color);
    m->SetFloat("_UnderlaySoftness", softness);
    // Reached only when a material was there to write to; marked once, after all four writes.
    text.SetMaterialDirty();
}

}  // namespace game
