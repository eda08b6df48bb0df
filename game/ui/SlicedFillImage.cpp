// game/ui/SlicedFillImage.cpp
#include "game/ui/SlicedFillImage.h"

namespace game {

GP_REGISTER(SlicedFillImage, "SlicedFillImage", "Game.UI.SlicedFillImage") {}

void SlicedFillImage::OnPopulateMesh(engine::VertexHelper& vh) {
    // The base mesh stands when the check below returns early; for a sliced sprite it is cleared
    // and replaced further down.
    Image::OnPopulateMesh(vh);
    const auto& sprite = overrideSprite();
    if (!sprite || type() != Type::Sliced) return;

    engine::Rect r = GetPixelAdjustedRect();
    engine::Vector4 outer = sprite->outerUV(), inner = sprite->innerUV();
    engine::Vector4 border = AdjustedBorder(r);  // left, bottom, right, top in rect units
    const float left = border.x, right = border.z;

    const float f = fillAmount();
    // The share of the width that both caps take together: caps of 20 and 20 in a width of 100
    // give 0.4.
    const float k = (left + right) / r.width;
    float p[4] = {0, 0, 0, 0};
    float u[4] = {0, 0, 0, outer.z};
    if (f < k) {
        // Shorter than both caps: each cap a wide, showing only the outer part of its edge.
        float a = f * 0.5f * r.width;
        // In that example a fill of 0.2 gives a = 10 and edges at 0, 10, 10 and 20, so the middle
        // piece has no width.
        p[1] = a, p[2] = a, p[3] = 2 * a;
        float spriteWidth = sprite->rect().width;
        u[1] = spriteWidth > 0 ? f * r.width * 0.5f / spriteWidth : 0;
        u[2] = 1 - u[1];
    } else {
        // A fill of 0.7 puts the edges at 0, 20, 50 and 70. At exactly 0.4 they are 0, 20, 20 and
        // 40, so the middle grows from nothing.
        p[1] = left, p[2] = r.width * f - right, p[3] = r.width * f;
        u[1] = inner.x, u[2] = inner.z;
    }

    vh.Clear();
    engine::Color32 c = vertexColor();
    const float y0 = r.y, y1 = r.y + r.height;
    for (int i = 0; i < 3; ++i) {
        float x0 = r.x + p[i], x1 = r.x + p[i + 1];
        // Indexes count from the start of the whole mesh, so each piece offsets its triangles by
        // the vertices already added.
        int first = vh.currentVertCount();
        vh.AddVert({x0, y0, 0}, c, {u[i], 0, 0, 0});
        vh.AddVert({x0, y1, 0}, c, {u[i], 1, 0, 0});
        vh.AddVert({x1, y1, 0}, c, {u[i + 1], 1, 0, 0});
        vh.AddVert({x1, y0, 0}, c, {u[i + 1], 0, 0, 0});
        vh.AddTriangle(first, first + 1, first + 2);
        vh.AddTriangle(first + 2, first + 3, first);
    }
}

}  // namespace game
