// engine/ui/Canvas.cpp
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIRenderSystem.h"
#include "engine/ui/UISystem.h"

namespace engine {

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
    if (value > 0.0f) scaleFactor_ = value;
}

bool Canvas::isRootCanvas() const {
    Transform* p = transform() ? transform()->parent() : nullptr;
    return !p || !p->gameObject()->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    for (Transform* p = transform()->parent(); p; p = p->parent())
        if (auto* up = p->gameObject()->GetComponent<Canvas>(); up && up->enabled()) c = up;
    return const_cast<Canvas*>(c);
}

void Canvas::UpdateRootRect() {
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    auto* rt = rectTransform();
    if (!rt) return;
    Vector2 screen = Vector2(static_cast<float>(Screen::width), static_cast<float>(Screen::height));
    float s = scaleFactor_;
    rt->Set({0, 0}, {0, 0}, screen * 0.5f, screen / s, {0.5f, 0.5f});
    Vector3 scale{s, s, s};
    if (!(rt->localScale() == scale)) rt->set_localScale(scale);
    Vector3 pos{screen.x * 0.5f, screen.y * 0.5f, 0};
    if (!(rt->localPosition() == pos)) rt->set_localPosition(pos);
    if (!(rt->localRotation() == Quaternion::Identity())) rt->set_localRotation(Quaternion::Identity());
}

namespace {
void Collect(const Transform* t, std::vector<Graphic*>& out, bool top) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    if (!top)
        if (auto* c = go->GetComponent<Canvas>(); c && c->enabled() && c->overrideSorting) return;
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
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

}  // namespace engine
