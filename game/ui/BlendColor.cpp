// game/ui/BlendColor.cpp
#include "game/ui/BlendColor.h"

#include "game/ui/UiEffectListPool.h"
#include "game/ui/UiEffectProperty.h"

namespace game::UiEffect {

GP_REGISTER(BlendColor, "BlendColor", "UiEffect.BlendColor") {
    t.Field("m_blendMode", &BlendColor::m_blendMode);
    t.Field("m_color", &BlendColor::m_color);
}

void BlendColor::set_blendMode(BlendMode mode) {
    // Setting the same mode again returns before Refresh, so repeated calls cost no redraw.
    if (mode == m_blendMode) return;
    m_blendMode = mode;
    Refresh();
}

void BlendColor::set_color(const engine::Color& c) {
    if (UiEffectProperty::Set(m_color, c)) Refresh();
}

// Recolours each vertex of the triangle stream from its own current colour. With Multiply, a
// vertex red of 0.8 and a component red of 0.5 give 0.4.
void BlendColor::ModifyMesh(engine::VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    RewriteTriangleStream(vh, [this](std::vector<engine::UIVertex>& stream) {
        const engine::Color& m = m_color;
        for (engine::UIVertex& v : stream) {
            const engine::Color c(v.color);
            engine::Color out;
            switch (m_blendMode) {
                case BlendMode::Multiply: out = {c.r * m.r, c.g * m.g, c.b * m.b}; break;
                case BlendMode::Additive: out = {c.r + m.r, c.g + m.g, c.b + m.b}; break;
                case BlendMode::Subtractive: out = {c.r - m.r, c.g - m.g, c.b - m.b}; break;
                case BlendMode::Override: out = m; break;
                // A mode outside the four named ones leaves the vertex untouched; the continue
                // moves on to the next vertex, skipping the write below.
                default: continue;
            }
            // The blend works on red, green and blue, and Override copies the alpha of m_color
            // too, so the vertex's own alpha is saved before the write and put back after it.
            const std::uint8_t alpha = v.color.a;
            v.color = engine::Color32(out);
            v.color.a = alpha;
        }
    });
}

}  // namespace game::UiEffect
