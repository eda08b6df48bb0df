// game/ui/GradientColor.cpp
#include "game/ui/GradientColor.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "game/ui/UiEffectListPool.h"
#include "game/ui/UiEffectProperty.h"

namespace game::UiEffect {

using engine::Color;

GP_REGISTER(GradientColor, "GradientColor", "UiEffect.GradientColor") {
    t.Field("m_colorTopLeft", &GradientColor::m_colorTopLeft);
    t.Field("m_colorTopRight", &GradientColor::m_colorTopRight);
    t.Field("m_colorBottomLeft", &GradientColor::m_colorBottomLeft);
    t.Field("m_colorBottomRight", &GradientColor::m_colorBottomRight);
    t.Field("m_gradientOffsetVertical", &GradientColor::m_gradientOffsetVertical);
    t.Field("m_gradientOffsetHorizontal", &GradientColor::m_gradientOffsetHorizontal);
    t.Field("m_splitTextGradient", &GradientColor::m_splitTextGradient);
}

// The four colour setters call Refresh only when UiEffectProperty::Set returns true, so Set's
// result decides whether the mesh is asked to rebuild.
void GradientColor::set_colorTopLeft(const Color& c) {
    if (UiEffectProperty::Set(m_colorTopLeft, c)) Refresh();
}
void GradientColor::set_colorTopRight(const Color& c) {
    if (UiEffectProperty::Set(m_colorTopRight, c)) Refresh();
}
void GradientColor::set_colorBottomLeft(const Color& c) {
    if (UiEffectProperty::Set(m_colorBottomLeft, c)) Refresh();
}
void GradientColor::set_colorBottomRight(const Color& c) {
    if (UiEffectProperty::Set(m_colorBottomRight, c)) Refresh();
}
// The value is clamped before it reaches Set, so 1.5 and 3 both arrive as 1 and the getter never
// returns more than 1 after this call.
void GradientColor::set_gradientOffsetVertical(float v) {
    if (UiEffectProperty::Set(m_gradientOffsetVertical, std::clamp(v, -1.0f, 1.0f))) Refresh();
}
void GradientColor::set_gradientOffsetHorizontal(float v) {
    if (UiEffectProperty::Set(m_gradientOffsetHorizontal, std::clamp(v, -1.0f, 1.0f))) Refresh();
}
void GradientColor::set_splitTextGradient(bool v) {
    if (UiEffectProperty::Set(m_splitTextGradient, v)) Refresh();
}

void GradientColor::ModifyMesh(engine::VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    RewriteTriangleStream(vh, [this](std::vector<engine::UIVertex>& stream) {
        for (engine::UIVertex& v : stream) {
            // The sum is clamped, not wrapped: u 0.9 with an offset of 0.25 gives 1, the
            // right-hand colours. An offset of 1 puts every u from 0 to 1 on the right, and -1
            // puts them all on the left.
            const float tx = engine::Mathf::Clamp01(v.uv0.x + m_gradientOffsetHorizontal);
            const float ty = engine::Mathf::Clamp01(v.uv0.y + m_gradientOffsetVertical);
            // The unclamped lerps are enough because tx and ty are already within 0..1. The blend
            // is bilinear: first across the top and bottom edges by tx, then between those two
            // results by ty, where 0 is the bottom.
            const Color top = Color::LerpUnclamped(m_colorTopLeft, m_colorTopRight, tx);
            const Color bottom = Color::LerpUnclamped(m_colorBottomLeft, m_colorBottomRight, tx);
            // The gradient multiplies the vertex's existing colour, so four white corners leave it
            // as it was. With a white top left, a black top right and uv (0.25, 1), the top edge
            // gives 0.75 and ty 1 takes it whole, so a white vertex ends at 0.75 grey.
            v.color = engine::Color32(Color(v.color) * Color::LerpUnclamped(bottom, top, ty));
        }
    });
}

}  // namespace game::UiEffect
