// engine/ui/RectMask2D.cpp
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

GP_REGISTER(RectMask2D, "RectMask2D", "Engine.UI.RectMask2D") {
    t.Field("padding", &RectMask2D::padding);
}

Rect RectMask2D::canvasRect() const {
    auto* rt = rectTransform();
    if (!rt) return {};
    Rect r = rt->rect();
    r = Rect::MinMaxRect(r.xMin() + padding.x, r.yMin() + padding.y, r.xMax() - padding.z,
                         r.yMax() - padding.w);
    Vector3 a = rt->TransformPoint({r.xMin(), r.yMin(), 0});
    Vector3 b = rt->TransformPoint({r.xMax(), r.yMax(), 0});
    return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

void RectMask2D::Dirty() {
    // Clipping is applied at draw time; only the pointers' view of it changes, which
    // needs no bookkeeping. Graphics rebuild so that modifiers reading the clip see it.
    if (!gameObject()) return;
    for (Graphic* g : gameObject()->GetComponentsInChildren<Graphic>(true)) g->SetVerticesDirty();
}

}  // namespace engine
