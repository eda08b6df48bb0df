// engine/ui/RectTransform.cpp
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

GP_REGISTER(RectTransform, "RectTransform", "Engine.RectTransform") {
    t.Field("anchorMin", &RectTransform::anchorMin_);
    t.Field("anchorMax", &RectTransform::anchorMax_);
    t.Field("anchoredPosition", &RectTransform::anchoredPosition_);
    t.Field("sizeDelta", &RectTransform::sizeDelta_);
    t.Field("pivot", &RectTransform::pivot_);
}

Rect RectTransform::ParentRect() const {
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    return {};
}

Vector2 RectTransform::AnchorReference(const Rect& p) const {
    Vector2 aMin = p.min() + Vector2::Scale(p.size(), anchorMin_);
    Vector2 aMax = p.min() + Vector2::Scale(p.size(), anchorMax_);
    return aMin + Vector2::Scale(aMax - aMin, pivot_);
}

Rect RectTransform::rect() const {
    Rect p = ParentRect();
    Vector2 size = Vector2::Scale(p.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-Vector2::Scale(pivot_, size), size};
}

void RectTransform::Apply(bool sizeChanged) {
    Vector2 xy = AnchorReference(ParentRect()) + anchoredPosition_;
    Vector3 local = localPosition();
    applied_ = xy;
    if (local.x != xy.x || local.y != xy.y) {
        applying_ = true;
        set_localPosition({xy.x, xy.y, local.z});
        applying_ = false;
    }
    if (!sizeChanged) return;
    NotifyDimensions();
    for (Transform* c : children())
        if (auto* rc = dynamic_cast<RectTransform*>(c)) rc->Apply(true);
}

void RectTransform::NotifyDimensions() {
    if (!gameObject()) return;
    for (const auto& c : gameObject()->components())
        if (auto* b = dynamic_cast<UIBehaviour*>(c.get()); b && b->isActiveAndEnabled())
            b->OnRectTransformDimensionsChange();
}

void RectTransform::ForceUpdateRectTransforms() {
    Apply(true);
}

void RectTransform::OnTransformChanged() {
    if (applying_) return;
    Vector3 local = localPosition();
    if (local.x == applied_.x && local.y == applied_.y) return;  // an ancestor moved, or nothing did
    // Someone moved us through the plain Transform API: keep the anchors, follow the position.
    anchoredPosition_ += Vector2(local.x, local.y) - applied_;
    applied_ = {local.x, local.y};
}

void RectTransform::OnTransformParentChanged() {
    // The local position is what SetParent kept (or computed to keep the world pose);
    // the anchored position follows it within the new parent's rect.
    Vector3 local = localPosition();
    anchoredPosition_ = Vector2(local.x, local.y) - AnchorReference(ParentRect());
    applied_ = {local.x, local.y};
    NotifyDimensions();
    // A rect stretched over its parent changes size with it: the children follow their anchors.
    for (Transform* c : children())
        if (auto* rc = dynamic_cast<RectTransform*>(c)) rc->Apply(true);
    if (!gameObject()) return;
    for (const auto& c : gameObject()->components())
        if (auto* b = dynamic_cast<UIBehaviour*>(c.get()); b && b->isActiveAndEnabled())
            b->OnTransformParentChanged();
}

void RectTransform::set_anchorMin(const Vector2& v) {
    if (v == anchorMin_) return;
    anchorMin_ = v;
    Apply(true);
}

void RectTransform::set_anchorMax(const Vector2& v) {
    if (v == anchorMax_) return;
    anchorMax_ = v;
    Apply(true);
}

void RectTransform::set_anchoredPosition(const Vector2& v) {
    if (v == anchoredPosition_) return;
    anchoredPosition_ = v;
    Apply(false);
}

void RectTransform::set_sizeDelta(const Vector2& v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    Apply(true);
}

void RectTransform::set_pivot(const Vector2& v) {
    if (v == pivot_) return;
    pivot_ = v;
    Apply(true);
}

void RectTransform::Set(const Vector2& aMin, const Vector2& aMax, const Vector2& pos, const Vector2& size,
                        const Vector2& pivot) {
    bool sizeChanged = !(aMin == anchorMin_ && aMax == anchorMax_ && size == sizeDelta_ && pivot == pivot_);
    if (!sizeChanged && pos == anchoredPosition_) return;
    anchorMin_ = aMin;
    anchorMax_ = aMax;
    anchoredPosition_ = pos;
    sizeDelta_ = size;
    pivot_ = pivot;
    Apply(sizeChanged);
}

void RectTransform::set_offsetMin(const Vector2& v) {
    Vector2 delta = v - offsetMin();
    sizeDelta_ -= delta;
    anchoredPosition_ += Vector2::Scale(delta, Vector2::One() - pivot_);
    Apply(true);
}

void RectTransform::set_offsetMax(const Vector2& v) {
    Vector2 delta = v - offsetMax();
    sizeDelta_ += delta;
    anchoredPosition_ += Vector2::Scale(delta, pivot_);
    Apply(true);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Rect p = ParentRect();
    Vector2 sd = sizeDelta_;
    sd[i] = size - p.size()[i] * (anchorMax_[i] - anchorMin_[i]);
    set_sizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchor = end ? 1.0f : 0.0f;
    anchorMin_[axis] = anchor;
    anchorMax_[axis] = anchor;
    sizeDelta_[axis] = size;
    anchoredPosition_[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    Apply(true);
}

void RectTransform::GetLocalCorners(Vector3 c[4]) const {
    Rect r = rect();
    c[0] = {r.xMin(), r.yMin(), 0};
    c[1] = {r.xMin(), r.yMax(), 0};
    c[2] = {r.xMax(), r.yMax(), 0};
    c[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 c[4]) const {
    GetLocalCorners(c);
    const Matrix4x4& m = localToWorldMatrix();
    for (int i = 0; i < 4; ++i) c[i] = m.MultiplyPoint3x4(c[i]);
}

bool RectTransform::TryWorldToLocal(const Vector2& world, Vector2& local) const {
    // The view ray (along z) meets the rect's plane where origin + lx * X + ly * Y covers the
    // point in x and y: a 2x2 system over the plane's axes, so tilted rects work too. A rect
    // squashed to a line or a point on screen (a zero scale, edge-on) has no solution; the
    // full inverse of such a transform is singular and would put every point at the origin.
    const Matrix4x4 m = localToWorldMatrix();
    const Vector3 o = m.MultiplyPoint3x4({0, 0, 0});
    const Vector3 x = m.MultiplyVector({1, 0, 0}), y = m.MultiplyVector({0, 1, 0});
    const float det = x.x * y.y - x.y * y.x;
    if (!(Mathf::Abs(det) > 1e-12f)) return false;
    const float dx = world.x - o.x, dy = world.y - o.y;
    local = {(dx * y.y - dy * y.x) / det, (x.x * dy - x.y * dx) / det};
    return true;
}

Vector2 RectTransform::WorldToLocal(const Vector2& world) const {
    Vector2 local;
    return TryWorldToLocal(world, local) ? local : Vector2{};
}

bool RectTransform::ContainsWorldPoint(const Vector2& world) const {
    Vector2 p;
    if (!TryWorldToLocal(world, p)) return false;
    Rect r = rect();
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

}  // namespace engine
