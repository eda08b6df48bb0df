// game/ui/GradientAlpha.cpp
#include "game/ui/GradientAlpha.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "game/ui/UiEffectListPool.h"
#include "game/ui/UiEffectProperty.h"

namespace game::UiEffect {

using engine::Mathf;

GP_REGISTER(GradientAlpha, "GradientAlpha", "UiEffect.GradientAlpha") {
    t.Field("m_alphaTop", &GradientAlpha::m_alphaTop);
    t.Field("m_alphaBottom", &GradientAlpha::m_alphaBottom);
    t.Field("m_alphaLeft", &GradientAlpha::m_alphaLeft);
    t.Field("m_alphaRight", &GradientAlpha::m_alphaRight);
    t.Field("m_gradientOffsetVertical", &GradientAlpha::m_gradientOffsetVertical);
    t.Field("m_gradientOffsetHorizontal", &GradientAlpha::m_gradientOffsetHorizontal);
    t.Field("m_splitTextGradient", &GradientAlpha::m_splitTextGradient);
}

// Clamps before comparing, so setting 1.5 on an alpha already at 1 counts as no change and skips
// Refresh.
#define GP_ALPHA_SETTER(Name, Member, Lo, Hi)                                           \
    void GradientAlpha::set_##Name(float v) {                                           \
        if (UiEffectProperty::Set(Member, std::clamp(v, Lo, Hi))) Refresh();            \
    }
// Alphas run from 0 to 1. Offsets run from -1 to 1 because either end already flattens the
// gradient: at 1 each vertex takes the top or right alpha, at -1 the bottom or left.
GP_ALPHA_SETTER(alphaTop, m_alphaTop, 0.0f, 1.0f)
GP_ALPHA_SETTER(alphaBottom, m_alphaBottom, 0.0f, 1.0f)
GP_ALPHA_SETTER(alphaLeft, m_alphaLeft, 0.0f, 1.0f)
GP_ALPHA_SETTER(alphaRight, m_alphaRight, 0.0f, 1.0f)
GP_ALPHA_SETTER(gradientOffsetVertical, m_gradientOffsetVertical, -1.0f, 1.0f)
GP_ALPHA_SETTER(gradientOffsetHorizontal, m_gradientOffsetHorizontal, -1.0f, 1.0f)
#undef GP_ALPHA_SETTER

void GradientAlpha::set_splitTextGradient(bool v) {
    if (UiEffectProperty::Set(m_splitTextGradient, v)) Refresh();
}

// Multiplies each vertex's alpha by two linear ramps, one up the height and one across the width,
// placed by the vertex's position within its bounds.
void GradientAlpha::ModifyMesh(engine::VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    RewriteTriangleStream(vh, [this](std::vector<engine::UIVertex>& stream) {
        const size_t n = stream.size();
        // These live outside the loop because they are computed at the first vertex of a group and
        // reused for the rest of it.
        float minX = 0, minY = 0, w = 0, h = 0;
        for (size_t i = 0; i < n; ++i) {
            // Without splitting this is true once, at i = 0. With it the bounds are renewed at 0,
            // 6, 12 and so on; a stream of 8 vertices has groups 0 to 5 and 6 to 7.
            if (i == 0 || (m_splitTextGradient && i % ONE_TEXT_VERTEX == 0)) {
                // The bounds of the whole mesh, or of this character (the last group may be short).
                const size_t end = m_splitTextGradient ? std::min(i + ONE_TEXT_VERTEX, n) : n;
                float maxX = stream[i].position.x, maxY = stream[i].position.y;
                minX = maxX, minY = maxY;
                // Starts at the second vertex, since the first one seeded both the minimum and the
                // maximum.
                for (size_t k = i + 1; k < end; ++k) {
                    minX = std::min(minX, stream[k].position.x), maxX = std::max(maxX, stream[k].position.x);
                    minY = std::min(minY, stream[k].position.y), maxY = std::max(maxY, stream[k].position.y);
                }
                w = maxX - minX, h = maxY - minY;
            }
            engine::UIVertex& v = stream[i];
            // For bounds from y 10 to 30, a vertex at 15 lies at 0.25, and an offset of 0.5 moves
            // it to 0.75. Bounds without height would divide by zero, so such vertices count as
            // lying at the bottom before the offset; the line below treats zero width as the left
            // edge.
            const float ty = Mathf::Clamp01((h > 0 ? (v.position.y - minY) / h : 0.0f) + m_gradientOffsetVertical);
            const float tx = Mathf::Clamp01((w > 0 ? (v.position.x - minX) / w : 0.0f) + m_gradientOffsetHorizontal);
            // With bottom 0 and top 1, the position 0.75 gives a factor of 0.75.
            const float vertical = m_alphaBottom + (m_alphaTop - m_alphaBottom) * ty;
            // The two factors multiply, so a zero in either hides the vertex. An alpha of 255 with
            // factors 0.75 and 0.5 becomes 95.625, stored as 95.
            const float horizontal = m_alphaLeft + (m_alphaRight - m_alphaLeft) * tx;
            // Truncated, not rounded.
            v.color.a = static_cast<std::uint8_t>(Mathf::Clamp01(v.color.a / 255.0f * vertical * horizontal) * 255.0f);
        }
    });
}

}  // namespace game::UiEffect
