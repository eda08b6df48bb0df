// game/ui/UIRoundedClip.cpp
#include "game/ui/UIRoundedClip.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/MeshEffectHelper.h"

namespace game::UiEffect {

using engine::Mathf;
using engine::Vector2;

GP_REGISTER(UIRoundedClip, "UIRoundedClip", "UiEffect.UIRoundedClip") {
    t.Field("CornerSegments", &UIRoundedClip::CornerSegments);
    t.Field("TopLeftRadius", &UIRoundedClip::TopLeftRadius);
    t.Field("TopRightRadius", &UIRoundedClip::TopRightRadius);
    t.Field("BottomLeftRadius", &UIRoundedClip::BottomLeftRadius);
    t.Field("BottomRightRadius", &UIRoundedClip::BottomRightRadius);
}

void UIRoundedClip::ModifyMesh(engine::VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    engine::Graphic* g = graphic();
    verColor = g ? g->color() : engine::Color::White();
    vh.Clear();
    // The rect's own size and centre: right for stretched anchors and any pivot.
    const engine::Rect rect = rectTransform() ? rectTransform()->rect() : engine::Rect{};
    const float w = rect.width, h = rect.height;
    const Vector2 origin = rect.center();
    halfWidth = w / 2;
    halfHeight = h / 2;
    const int segments = std::max(CornerSegments, 0);

    // Positions relative to the centre; the stored v counts from the bottom.
    auto add = [&](Vector2 p) {
        float u = halfWidth != 0 ? Mathf::Clamp01((p.x + halfWidth) / w) : 0.0f;
        float v = halfHeight != 0 ? Mathf::Clamp01((p.y + halfHeight) / h) : 0.0f;
        MeshEffectHelper::AddUIVertex(vh, origin + p, verColor, {u, 1 - v});
    };
    struct Corner {
        float radius;
        Vector2 sign;  ///< Which corner: -1 left or bottom, +1 right or top.
        float startAngle;
        int first = 0, last = 0;
    };
    Corner corners[4] = {{BottomLeftRadius, {-1, -1}, 180},
                         {BottomRightRadius, {1, -1}, 270},
                         {TopRightRadius, {1, 1}, 0},
                         {TopLeftRadius, {-1, 1}, 90}};

    MeshEffectHelper::AddUIVertex(vh, origin, verColor, {0.5f, 0.5f});
    for (Corner& c : corners) {
        const float r = c.radius;
        const Vector2 centre{c.sign.x * (halfWidth - r), c.sign.y * (halfHeight - r)};
        c.first = vh.currentVertCount();
        if (r <= 0) {
            add(centre);
            c.last = c.first;
            continue;
        }
        // A rounded corner needs at least one step: 0 would divide the quarter turn by zero.
        const int steps = std::max(segments, 1);
        for (int k = 0; k <= steps; ++k) {
            float a = (c.startAngle + 90.0f * static_cast<float>(k) / static_cast<float>(steps)) * Mathf::Deg2Rad;
            add(centre + Vector2{std::cos(a), std::sin(a)} * r);
        }
        for (int k = 0; k < steps; ++k) vh.AddTriangle(0, c.first + k + 1, c.first + k);
        c.last = c.first + steps;
    }
    // The edges between the arcs close the fan.
    const Corner &bl = corners[0], &br = corners[1], &tr = corners[2], &tl = corners[3];
    vh.AddTriangle(0, bl.first, tl.last);
    vh.AddTriangle(0, br.first, bl.last);
    vh.AddTriangle(0, tr.first, br.last);
    vh.AddTriangle(0, tl.first, tr.last);
}

}  // namespace game::UiEffect
