// engine/ui/Canvas.cpp
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIRenderSystem.h"
#include "engine/ui/UISystem.h"

namespace engine {

// Places screen-space canvases over the screen or their camera's pixel rect, converts points
// between screen and layout, and gathers what is drawn in which order. Enabling a canvas adds it
// to one shared list, which SortedRoots filters and sorts, while CollectGraphics lists the
// graphics of one canvas's tree. Both point conversions start from the outermost canvas and use
// the same plane matrix, one of them inverted, so they have to change together.
GP_REGISTER(Canvas, "Canvas", "Engine.UI.Canvas") {
    t.Field("renderMode", &Canvas::renderMode);
    t.Field("sortingOrder", &Canvas::sortingOrder);
    t.Field("overrideSorting", &Canvas::overrideSorting);
    t.Field("pixelPerfect", &Canvas::pixelPerfect);
    t.Field("planeDistance", &Canvas::planeDistance);
    t.Field("additionalShaderChannels", &Canvas::additionalShaderChannels);
    t.Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit);
    t.Field("worldCamera", &Canvas::worldCamera);
}

namespace {
// Holds plain pointers without ownership, so OnDisable has to take a canvas out before it is
// destroyed.
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> list;
    return list;
}
}  // namespace

const std::vector<Canvas*>& Canvas::allCanvases() {
    return Enabled();
}

void Canvas::OnEnable() {
    // A canvas on screen needs pointer events and UI updates in this runtime.
    EventSystem::Get();
    UISystem::Get();
    UIRenderSystem::Get();
    Enabled().push_back(this);
    UpdateRootRect();
}

void Canvas::OnDisable() {
    std::erase(Enabled(), this);
}

void Canvas::set_scaleFactor(float value) {
    // The test also rejects NaN; UpdateRootRect divides by this factor, so it has to stay above
    // zero.
    if (value > 0.0f) scaleFactor_ = value;
}

bool Canvas::isRootCanvas() const {
    Transform* p = transform() ? transform()->parent() : nullptr;
    // The search starts at the parent, because from its own object the canvas would find itself.
    return !p || !p->gameObject()->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    // Climbs to the top without stopping at the first match, so the outermost enabled canvas wins;
    // disabled ones are passed over.
    for (Transform* p = transform()->parent(); p; p = p->parent())
        if (auto* up = p->gameObject()->GetComponent<Canvas>(); up && up->enabled()) c = up;
    return const_cast<Canvas*>(c);
}

void Canvas::UpdateRootRect() {
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    auto* rt = rectTransform();
    if (!rt) return;
    Rect area(0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height));
    if (Camera* cam = renderCamera()) area = cam->pixelRect();
    Vector2 screen{area.width, area.height};
    float s = scaleFactor_;
    Vector2 centre{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
    // Dividing the size and scaling it back covers the same pixels: a 1080 by 1920 screen at
    // factor 2 gives a 540 by 960 rect drawn at scale 2.
    rt->Set({0, 0}, {0, 0}, centre, screen / s, {0.5f, 0.5f});
    Vector3 scale{s, s, s};
    if (!(rt->localScale() == scale)) rt->set_localScale(scale);
    Vector3 pos{centre.x, centre.y, 0};
    if (!(rt->localPosition() == pos)) rt->set_localPosition(pos);
    if (!(rt->localRotation() == Quaternion::Identity())) rt->set_localRotation(Quaternion::Identity());
}

Camera* Canvas::renderCamera() const {
    if (renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
    auto* cam = dynamic_cast<Camera*>(worldCamera.get());
    return cam && cam->isActiveAndEnabled() ? cam : nullptr;
}

Matrix4x4 Canvas::PlaneToWorld(const Camera& camera) const {
    Rect px = camera.pixelRect();
    float d = planeDistance;
    float halfHeight = camera.orthographic ? camera.orthographicSize : d * std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    // With orthographicSize 5 and a rect 1000 pixels high, k is 0.01, so a point 500 pixels above
    // the centre lands 5 units up.
    float k = px.height > 0 ? 2.0f * halfHeight / px.height : 0.0f;  // world units per pixel on the plane
    Vector3 centre{px.x + px.width * 0.5f, px.y + px.height * 0.5f, 0};
    const Transform* t = camera.transform();
    // Read from right to left: the rect's centre moves to the origin, pixels become world units,
    // the plane moves d forward, and the camera's pose places it, without the camera's scale.
    return Matrix4x4::TRS(t->position(), t->rotation(), Vector3::One()) * Matrix4x4::Translate({0, 0, d}) *
           Matrix4x4::Scale({k, k, k}) * Matrix4x4::Translate(centre * -1.0f);
}

bool Canvas::ScreenToCanvasPoint(const Vector2& screen, Vector2& out) const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::WorldSpace) return false;
    Camera* cam = root->renderCamera();
    if (!cam) {
        out = screen;
        return true;
    }
    if (!cam->pixelRect().Contains(screen)) return false;
    // The camera's ray through the point, met with the canvas plane (z = 0 in layout space).
    Ray ray = cam->ScreenPointToRay({screen.x, screen.y, 0});
    Matrix4x4 toLayout = root->PlaneToWorld(*cam).Inverse();
    Vector3 o = toLayout.MultiplyPoint3x4(ray.origin);
    Vector3 dir = toLayout.MultiplyVector(ray.direction);
    // A ray nearly parallel to the plane has no usable hit, and the division below would blow up.
    if (std::abs(dir.z) < 1e-6f) return false;
    float along = -o.z / dir.z;
    if (along < 0) return false;
    out = {o.x + dir.x * along, o.y + dir.y * along};
    return true;
}

bool Canvas::CanvasToScreenPoint(const Vector2& layout, Vector2& out) const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::WorldSpace) return false;
    Camera* cam = root->renderCamera();
    if (!cam) {
        out = layout;
        return true;
    }
    Vector3 world = root->PlaneToWorld(*cam).MultiplyPoint3x4({layout.x, layout.y, 0});
    Vector3 screen = cam->WorldToScreenPoint(world);
    if (screen.z <= 0) return false;
    out = {screen.x, screen.y};
    return true;
}

namespace {
void Collect(const Transform* t, std::vector<Graphic*>& out, bool top) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    // The starting canvas is exempt, or one that overrides sorting would list nothing of its own.
    if (!top)
        if (auto* c = go->GetComponent<Canvas>(); c && c->enabled() && c->overrideSorting) return;
    // An object's graphics go in before its children's, so children draw over their parent.
    for (const auto& comp : go->components())
        if (auto* g = dynamic_cast<Graphic*>(comp.get()); g && g->enabled()) out.push_back(g);
    for (const Transform* child : t->children()) Collect(child, out, false);
}
}  // namespace

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const {
    out.clear();
    if (transform()) Collect(transform(), out, true);
}

void Canvas::SortedRoots(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : Enabled())
        if (c->isSortingRoot() && c->gameObject()->activeInHierarchy()) out.push_back(c);
    // Stable, so equal orders keep the enable order: A with 1, B with 0 and C with 1 come out as
    // B, A, C.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

}  // namespace engine
