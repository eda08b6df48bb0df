// engine/ui/Graphic.cpp
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

// Holds the state and geometry of one drawable UI element: its colour, material, mesh, clipping,
// hit test and tint fade. Setters only raise dirty flags and queue the graphic with the UISystem;
// Rebuild later makes the mesh through OnPopulateMesh and the mesh effects, then clears the flags.
// The canvas found above is cached until the graphic is enabled again or reparented. Tint fades
// run separately through TickFade and do not touch the mesh.
GP_REGISTER(Graphic, "Graphic", "Engine.UI.Graphic") {
    t.Field("color", &Graphic::color_);
    t.Field("raycastTarget", &Graphic::raycastTarget);
    t.Field("raycastPadding", &Graphic::raycastPadding);
    t.Field("maskable", &Graphic::maskable);
}

void Graphic::set_color(const Color& c) {
    if (c == color_) return;
    color_ = c;
    // The colour is written into the vertices, so changing it needs a new mesh, unlike the tint.
    SetVerticesDirty();
}

void Graphic::set_material(std::shared_ptr<Material> m) {
    if (m == material_) return;
    material_ = std::move(m);
    SetMaterialDirty();
}

Canvas* Graphic::canvas() const {
    // A null result is cached as well, so a graphic outside a canvas does not walk its ancestors
    // on each call.
    if (!canvasKnown_) {
        canvas_ = nullptr;
        for (const GameObject* o = gameObject(); o && !canvas_; o = o->parentObject())
            if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) canvas_ = c;
        canvasKnown_ = true;
    }
    return canvas_;
}

void Graphic::SetVerticesDirty() {
    // The flag is set even while inactive, but queueing waits: OnEnable marks everything dirty
    // again and queues it then. Without a UISystem, queued_ stays false, so a later call can try
    // again.
    verticesDirty_ = true;
    if (!queued_ && isActiveAndEnabled())
        if (UISystem* ui = UISystem::Get()) {
            ui->QueueGraphic(this);
            queued_ = true;
        }
}

void Graphic::SetMaterialDirty() {
    // Shares the queue and queued_ with the vertices, so changing both in a frame queues the
    // graphic once.
    materialDirty_ = true;
    if (!queued_ && isActiveAndEnabled())
        if (UISystem* ui = UISystem::Get()) {
            ui->QueueGraphic(this);
            queued_ = true;
        }
}

void Graphic::OnEnable() {
    canvasKnown_ = false;
    // Reset so that SetAllDirty really queues the graphic again. Should it be rebuilt twice, the
    // second Rebuild finds clean flags and does no mesh work.
    queued_ = false;
    SetAllDirty();
}

void Graphic::OnDisable() {
    queued_ = false;
}

void Graphic::OnTransformParentChanged() {
    canvasKnown_ = false;
    SetAllDirty();
}

void Graphic::Rebuild() {
    queued_ = false;
    // A change of material alone skips the mesh build and only clears its flag.
    if (verticesDirty_) {
        static thread_local VertexHelper vh;  // shared scratch: its lists keep their capacity
        // The scratch still holds the previous graphic's vertices. It is shared by all graphics on
        // the thread, so no override or effect should keep a reference to it.
        vh.Clear();
        OnPopulateMesh(vh);
        if (gameObject())
            for (const auto& c : gameObject()->components())
                if (auto* effect = dynamic_cast<BaseMeshEffect*>(c.get());
                    effect && effect->isActiveAndEnabled())
                    effect->ModifyMesh(vh);
        if (int dropped = vh.FillMesh(mesh_))
            Log::Warning("UI mesh of '" + gameObject()->name() + "' names missing vertices; " +
                         std::to_string(dropped) + " triangle(s) left out");
        // The empty check is needed because all_of is true for an empty range, which would mark a
        // mesh without vertices as see-through.
        meshSeeThrough_ = !mesh_.vertices.empty() && std::all_of(mesh_.vertices.begin(), mesh_.vertices.end(),
                                                                 [](const UIVertex& v) { return v.color.a == 0; });
        ++rebuildCount_;
    }
    verticesDirty_ = false;
    materialDirty_ = false;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    Rect r = GetPixelAdjustedRect();
    Color32 c = vertexColor();
    vh.AddVert({r.xMin(), r.yMin(), 0}, c, {0, 0, 0, 0});
    vh.AddVert({r.xMin(), r.yMax(), 0}, c, {0, 1, 0, 0});
    vh.AddVert({r.xMax(), r.yMax(), 0}, c, {1, 1, 0, 0});
    vh.AddVert({r.xMax(), r.yMin(), 0}, c, {1, 0, 0, 0});
    // Corners run bottom-left, top-left, top-right, bottom-right; the two triangles share the 0-2
    // diagonal and wind the same way.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

Rect Graphic::GetPixelAdjustedRect() const {
    auto* rt = rectTransform();
    if (!rt) return {};
    Rect r = rt->rect();
    Canvas* c = canvas();
    // A world-space canvas has no fixed pixel grid to snap to, so it keeps the plain rect.
    if (!c || !c->pixelPerfect || c->renderMode == RenderMode::WorldSpace) return r;
    // Snap the corners to whole screen pixels (world units of a screen-space canvas).
    Vector3 a = rt->TransformPoint({r.xMin(), r.yMin(), 0});
    Vector3 b = rt->TransformPoint({r.xMax(), r.yMax(), 0});
    // Each corner rounds on its own, so the size can change: edges at 10.4 and 50.6 become 10 and
    // 51, and the width goes from 40.2 to 41.
    a = {std::round(a.x), std::round(a.y), a.z};
    b = {std::round(b.x), std::round(b.y), b.z};
    Vector3 la = rt->InverseTransformPoint(a);
    Vector3 lb = rt->InverseTransformPoint(b);
    return Rect::MinMaxRect(la.x, la.y, lb.x, lb.y);
}

bool Graphic::GetClipRect(Rect& clip) const {
    if (!maskable) return false;
    bool any = false;
    for (const GameObject* o = gameObject(); o; o = o->parentObject()) {
        auto* m = o->GetComponent<RectMask2D>();
        if (!m || !m->enabled()) continue;
        Rect r = m->canvasRect();
        if (!any) {
            clip = r;
            any = true;
        } else {
            // Nested masks intersect: x ranges 0 to 100 and 60 to 200 leave 60 to 100.
            clip = Rect::MinMaxRect(std::max(clip.xMin(), r.xMin()), std::max(clip.yMin(), r.yMin()),
                                    std::min(clip.xMax(), r.xMax()), std::min(clip.yMax(), r.yMax()));
            // Masks that do not overlap give a negative size: 0 to 50 with 80 to 120 leaves 80 to
            // 50, width -30, which becomes 0.
            if (clip.width < 0) clip.width = 0;
            if (clip.height < 0) clip.height = 0;
        }
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled() && c->isSortingRoot()) break;
    }
    return any;
}

bool Graphic::Raycast(const Vector2& screenPoint) const {
    auto* rt = rectTransform();
    if (!rt) return false;
    Rect clip;
    if (GetClipRect(clip) && !(screenPoint.x >= clip.xMin() && screenPoint.x <= clip.xMax() &&
                               screenPoint.y >= clip.yMin() && screenPoint.y <= clip.yMax()))
        return false;
    Vector2 p;
    if (!rt->TryWorldToLocal(screenPoint, p)) return false;  // scaled to nothing: not there to hit
    Rect r = rt->rect();
    // Edges count as hits. With x from 0 to 100, a left padding of 10 and a right padding of -5,
    // hits run from 10 to 105.
    return p.x >= r.xMin() + raycastPadding.x && p.x <= r.xMax() - raycastPadding.z &&
           p.y >= r.yMin() + raycastPadding.y && p.y <= r.yMax() - raycastPadding.w;
}

void Graphic::CrossFadeColor(const Color& target, float duration, bool useAlpha) {
    Color to = useAlpha ? target : Color(target.r, target.g, target.b, tint_.a);
    // An inactive graphic takes the target at once instead of starting a fade.
    if (duration <= 0.0f || !isActiveAndEnabled()) {
        tint_ = to;
        // Equal times make fading() false, which also stops a fade already running.
        fadeTime_ = fadeDuration_ = 0.0f;
        return;
    }
    // Starting from the current tint keeps a fade that interrupts another from jumping.
    fadeFrom_ = tint_;
    fadeTo_ = to;
    fadeTime_ = 0.0f;
    fadeDuration_ = duration;
    if (!fadeQueued_)
        if (UISystem* ui = UISystem::Get()) {
            ui->QueueFade(this);
            fadeQueued_ = true;
        }
}

void Graphic::TickFade(float dt) {
    if (!fading()) return;
    // Clamped so the last step lands on the target: at 0.2 of 0.3 seconds, a step of 0.2 gives
    // 0.3, the ratio is 1 and fading() turns false.
    fadeTime_ = std::min(fadeTime_ + dt, fadeDuration_);
    tint_ = Color::Lerp(fadeFrom_, fadeTo_, fadeTime_ / fadeDuration_);
}

}  // namespace engine
