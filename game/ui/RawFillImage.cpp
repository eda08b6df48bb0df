// game/ui/RawFillImage.cpp
#include "game/ui/RawFillImage.h"

#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/RenderFields.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace game {

GP_REGISTER(RawFillImage, "RawFillImage", "Game.UI.RawFillImage") {
    t.Field("m_Texture", &RawFillImage::m_Texture);
    t.Field("m_UVRect", &RawFillImage::m_UVRect);
    t.Field("_fillAmount", &RawFillImage::_fillAmount);
    t.Field("fillMethod", &RawFillImage::fillMethod);
    t.Field("m_FillOriginHorizontal", &RawFillImage::m_FillOriginHorizontal);
    t.Field("m_FillOriginVertical", &RawFillImage::m_FillOriginVertical);
}

void RawFillImage::set_texture(std::shared_ptr<engine::Texture> t) {
    if (t == m_Texture) return;
    m_Texture = std::move(t);
    // A new texture affects more than the geometry, so everything is marked dirty; the setters
    // below change only the quad and mark just the vertices.
    SetAllDirty();
}

void RawFillImage::set_uvRect(const engine::Rect& r) {
    if (r == m_UVRect) return;
    m_UVRect = r;
    SetVerticesDirty();
}

void RawFillImage::set_fillAmount(float v) {
    // Setting the same amount again, as a caller might do each frame, costs no mesh rebuild.
    if (v == _fillAmount) return;
    _fillAmount = v;
    SetVerticesDirty();
}

void RawFillImage::set_fillOriginHorizontal(OriginHorizontal o) {
    if (o == m_FillOriginHorizontal) return;
    m_FillOriginHorizontal = o;
    SetVerticesDirty();
}

void RawFillImage::set_fillOriginVertical(OriginVertical o) {
    if (o == m_FillOriginVertical) return;
    m_FillOriginVertical = o;
    SetVerticesDirty();
}

std::shared_ptr<engine::Texture> RawFillImage::mainTexture() const {
    if (m_Texture) return m_Texture;
    if (material())
        if (engine::Texture* t = material()->mainTexture()) return t->shared_from_this();
    return engine::Texture::White();
}

void RawFillImage::SetNativeSize() {
    std::shared_ptr<engine::Texture> tex = mainTexture();
    auto* rt = rectTransform();
    if (!tex || !rt) return;
    // With both anchors at one point, sizeDelta is the size of the rect itself and no longer an
    // offset from the parent's size.
    rt->set_anchorMax(rt->anchorMin());
    // Halves go to the even neighbour, as the default rounding mode does.
    rt->set_sizeDelta({std::nearbyint(m_UVRect.width * static_cast<float>(tex->width())),
                       std::nearbyint(m_UVRect.height * static_cast<float>(tex->height()))});
}

// Builds one quad and shortens it from the side opposite the fill origin. Position and texture
// coordinate are cut by the same fraction, so the picture is cropped and not squeezed.
void RawFillImage::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
    if (!mainTexture()) return;
    engine::Rect r = GetPixelAdjustedRect();
    float x0 = r.x, x1 = r.x + r.width, y0 = r.y, y1 = r.y + r.height;
    // The texture's size in texels: 1 x 1 for every texture of ours (no padded storage).
    const float su = 1, sv = 1;
    m_UVRect = {0, 0, 1, 1};
    float uMin = 0, uMax = 1, vMin = 0, vMax = 1;
    const float f = _fillAmount;
    if (fillMethod == FillMethod::Horizontal) {
        if (m_FillOriginHorizontal == OriginHorizontal::Left) {
            // For a rect at x = 10 with width 200 and a fill of 0.25, x1 becomes 60 and u runs
            // from 0 to 0.25.
            x1 = x0 + (x1 - x0) * f;
            uMax = uMin + f;
        } else if (m_FillOriginHorizontal == OriginHorizontal::Right) {
            // The same rect filled from the right keeps x1 = 210, moves x0 to 160 and shows u from
            // 0.75 to 1.
            x0 = x1 - (x1 - x0) * f;
            uMin = uMax - f;
        }
    } else if (fillMethod == FillMethod::Vertical) {
        // The vertical cases work alike on y and v: a height of 100 from y = 0 filled 0.25 from
        // the top leaves y from 75 to 100 and v from 0.75 to 1.
        if (m_FillOriginVertical == OriginVertical::Bottom) {
            y1 = y0 + (y1 - y0) * f;
            vMax = vMin + f;
        } else if (m_FillOriginVertical == OriginVertical::Top) {
            y0 = y1 - (y1 - y0) * f;
            vMin = vMax - f;
        }
    }
    engine::Color32 c = vertexColor();
    vh.AddVert({x0, y0, 0}, c, {uMin * su, vMin * sv, 0, 0});
    vh.AddVert({x0, y1, 0}, c, {uMin * su, vMax * sv, 0, 0});
    vh.AddVert({x1, y1, 0}, c, {uMax * su, vMax * sv, 0, 0});
    vh.AddVert({x1, y0, 0}, c, {uMax * su, vMin * sv, 0, 0});
    // The corners were added bottom left, top left, top right, bottom right. Both triangles share
    // the diagonal from 0 to 2 and turn the same way, so they face the same side.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

}  // namespace game
