// engine/ui/Slider.cpp
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Keeps a number within a range, shows it through the anchors of the fill and handle, and lets the
// pointer change it. A press or drag goes through UpdateDrag, which turns the screen point into a
// 0..1 share of the click rect, then through set_normalizedValue to Set. Set clamps, moves the
// visuals and then notifies, so listeners see the fill and handle already in place.
GP_REGISTER(Slider, "Slider", "Engine.UI.Slider") {
    t.Field("fillRect", &Slider::fillRect);
    t.Field("handleRect", &Slider::handleRect);
    t.Field("direction", &Slider::direction_);
    t.Field("minValue", &Slider::minValue_);
    t.Field("maxValue", &Slider::maxValue_);
    t.Field("wholeNumbers", &Slider::wholeNumbers_);
    t.Field("value", &Slider::value_);
    t.Field("onValueChanged", &Slider::onValueChanged);
}

void Slider::set_direction(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::set_minValue(float v) {
    minValue_ = v;
    Set(value_, true);
    // Set returns early when the clamped value is unchanged, yet the handle still has to move:
    // value 5 in 0..10 sits at 0.5, but at 0 once the minimum becomes 5.
    UpdateVisuals();
}

void Slider::set_maxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::set_wholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // The bounds are sorted because minValue_ may be larger than maxValue_. NaN and both
    // infinities become the lower bound.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    if (!std::isfinite(v)) v = lo;
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

float Slider::value() const {
    // Clamped on reading too, since the registered field writes value_ directly and OnEnable may
    // not have run yet.
    return ClampValue(value_);
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value());
}

void Slider::set_normalizedValue(float v) {
    set_value(Mathf::Lerp(minValue_, maxValue_, v));
}

void Slider::Set(float v, bool notify) {
    float old = value_;
    value_ = ClampValue(v);
    if (value_ == old) return;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    value_ = ClampValue(value_);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect.get()) {
        Vector2 mn = fill->anchorMin(), mx = fill->anchorMax();
        if (reversed()) {
            (a == 0 ? mn.x : mn.y) = 1.0f - n;
            (a == 0 ? mx.x : mx.y) = 1.0f;
        } else {
            (a == 0 ? mn.x : mn.y) = 0.0f;
            (a == 0 ? mx.x : mx.y) = n;
        }
        fill->set_anchorMin(mn);
        fill->set_anchorMax(mx);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 mn = handle->anchorMin(), mx = handle->anchorMax();
        float at = reversed() ? 1.0f - n : n;
        (a == 0 ? mn.x : mn.y) = at;
        (a == 0 ? mx.x : mx.y) = at;
        handle->set_anchorMin(mn);
        handle->set_anchorMax(mx);
    }
}

RectTransform* Slider::ClickRect() const {
    if (RectTransform* h = handleRect.get())
        if (auto* p = dynamic_cast<RectTransform*>(h->parent())) return p;
    if (RectTransform* f = fillRect.get())
        if (auto* p = dynamic_cast<RectTransform*>(f->parent())) return p;
    return rectTransform();
}

void Slider::UpdateDrag(const Vector2& screen) {
    RectTransform* area = ClickRect();
    if (!area) return;
    Rect r = area->rect();
    float length = axis() == 0 ? r.width : r.height;
    // A rect without length along the axis would make the division below meaningless, so the value
    // stays as it is.
    if (length <= 0) return;
    Vector2 local = area->WorldToLocal(screen) - offset_;
    // With r.x = -50 and a length of 200, a local x of 0 gives 50 / 200 = 0.25, or 0.75 when
    // reversed. The rect's own origin is subtracted because it need not be 0.
    float t = axis() == 0 ? (local.x - r.x) / length : (local.y - r.y) / length;
    t = Mathf::Clamp01(t);
    set_normalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (e.button != 0 || !isActiveAndEnabled() || !IsInteractable()) return;
    Selectable::OnPointerDown(e);
    offset_ = {};
    RectTransform* handle = handleRect.get();
    RectTransform* area = ClickRect();
    if (handle && area && handle->ContainsWorldPoint(e.position)) {
        // A press on the handle leaves the value alone and stores the grab offset. If the centre
        // is at local x 40 and the press at 43, the offset is 3, and UpdateDrag subtracts it from
        // later drag points.
        Vector3 c = handle->TransformPoint(Vector3(handle->rect().center().x, handle->rect().center().y, 0));
        offset_ = area->WorldToLocal(e.position) - area->WorldToLocal({c.x, c.y});
    } else {
        UpdateDrag(e.position);
    }
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button != 0 || !isActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(e.position);
}

}  // namespace engine
