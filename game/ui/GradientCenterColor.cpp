// game/ui/GradientCenterColor.cpp
#include "game/ui/GradientCenterColor.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace game::UiEffect {

GP_REGISTER(GradientCenterColor, "GradientCenterColor", "UiEffect.GradientCenterColor") {
    t.Field("CenterColor", &GradientCenterColor::CenterColor);
    t.Field("EdgeColor", &GradientCenterColor::EdgeColor);
    t.Field("CenterX", &GradientCenterColor::CenterX);
    t.Field("CenterY", &GradientCenterColor::CenterY);
}

void GradientCenterColor::ModifyMesh(engine::VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    // Without a rect transform a default Rect stands in, so the mesh is still built instead of
    // dereferencing null.
    const engine::Rect r = rectTransform() ? rectTransform()->rect() : engine::Rect{};
    const engine::Color32 edge(EdgeColor), centre(CenterColor);
    // Clearing drops the graphic's own vertices together with their colours. It also makes the new
    // vertices number from 0, which the fixed indices in the triangles below depend on.
    vh.Clear();
    vh.AddVert({r.xMin(), r.yMin(), 0}, edge, {0, 0, 0, 0});
    vh.AddVert({r.xMax(), r.yMin(), 0}, edge, {1, 0, 0, 0});
    vh.AddVert({r.xMax(), r.yMax(), 0}, edge, {1, 1, 0, 0});
    vh.AddVert({r.xMin(), r.yMax(), 0}, edge, {0, 1, 0, 0});
    // The centre is kept on the rect; its uv is the setting as given.
    vh.AddVert({r.xMin() + r.width * engine::Mathf::Clamp01(CenterX), r.yMin() + r.height * engine::Mathf::Clamp01(CenterY), 0},
               centre, {CenterX, CenterY, 0, 0});
    // Vertices 0 to 3 are the corners, counter-clockwise from the bottom left, and 4 is the
    // centre. Each triangle joins one side to the centre, and all four wind clockwise with y up;
    // keep that when changing the order.
    vh.AddTriangle(0, 4, 1);
    vh.AddTriangle(0, 3, 4);
    vh.AddTriangle(3, 2, 4);
    vh.AddTriangle(1, 4, 2);
}

}  // namespace game::UiEffect
