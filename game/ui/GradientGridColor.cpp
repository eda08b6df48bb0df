// game/ui/GradientGridColor.cpp
#include "game/ui/GradientGridColor.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace game::UiEffect {

GP_REGISTER(GradientGridColor, "GradientGridColor", "UiEffect.GradientGridColor") {
    t.Field("CenterColor", &GradientGridColor::CenterColor);
    t.Field("EdgeColor", &GradientGridColor::EdgeColor);
    t.Field("ConnerColor", &GradientGridColor::ConnerColor);
    t.Field("CenterX", &GradientGridColor::CenterX);
    t.Field("CenterY", &GradientGridColor::CenterY);
}

namespace {
/// Entry i, or white where content gave fewer than four colours.
engine::Color32 At(const std::vector<engine::Color>& colors, size_t i) {
    return engine::Color32(i < colors.size() ? colors[i] : engine::Color::White());
}
}  // namespace

void GradientGridColor::ModifyMesh(engine::VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    const engine::Rect r = rectTransform() ? rectTransform()->rect() : engine::Rect{};
    // Clamping keeps the centre, and the edge midpoints that share its coordinates, within the
    // rect: a CenterX of 1.5 lands on xMax.
    const float cx = r.xMin() + r.width * engine::Mathf::Clamp01(CenterX);
    const float cy = r.yMin() + r.height * engine::Mathf::Clamp01(CenterY);
    const float v = 1 - CenterY;
    // The vertices added below must number from 0 in exactly this order, since the triangle table
    // refers to them by index: 0 to 3 are the corners, 4 the centre, then 5 left, 6 right, 7 top
    // and 8 bottom.
    vh.Clear();
    vh.AddVert({r.xMin(), r.yMin(), 0}, At(ConnerColor, 0), {0, 0, 0, 0});
    vh.AddVert({r.xMax(), r.yMin(), 0}, At(ConnerColor, 1), {1, 0, 0, 0});
    vh.AddVert({r.xMax(), r.yMax(), 0}, At(ConnerColor, 2), {1, 1, 0, 0});
    vh.AddVert({r.xMin(), r.yMax(), 0}, At(ConnerColor, 3), {0, 1, 0, 0});
    vh.AddVert({cx, cy, 0}, engine::Color32(CenterColor), {CenterX, v, 0, 0});
    vh.AddVert({r.xMin(), cy, 0}, At(EdgeColor, 0), {0, v, 0, 0});
    vh.AddVert({r.xMax(), cy, 0}, At(EdgeColor, 1), {1, v, 0, 0});
    vh.AddVert({cx, r.yMax(), 0}, At(EdgeColor, 2), {CenterX, 1, 0, 0});
    vh.AddVert({cx, r.yMin(), 0}, At(EdgeColor, 3), {CenterX, 0, 0, 0});
    // Each quadrant takes two triangles, and all eight wind counter-clockwise with y up. The
    // bottom-left and top-right quadrants are split from corner to centre, so those corners blend
    // directly into the centre colour. The other two are split between edge midpoints, so corners
    // 1 and 3 blend only with the two edge colours next to them.
    const int triangles[8][3] = {{0, 4, 5}, {0, 8, 4}, {8, 6, 4}, {8, 1, 6},
                                 {5, 7, 3}, {5, 4, 7}, {4, 2, 7}, {4, 6, 2}};
    for (const auto& t : triangles) vh.AddTriangle(t[0], t[1], t[2]);
}

}  // namespace game::UiEffect
