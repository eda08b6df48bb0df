// engine/ui/ScrollRect.cpp
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Moves a content rect behind a viewport by changing its anchored position, driven by dragging,
// the wheel, or a normalized position set from code. Limits are measured in the viewport's local
// space: contentBounds gives the content's box there and CalculateOffset the correction that
// brings it back to the view's edges. Drag events place the content directly, while LateUpdate
// estimates the drag velocity, then coasts or springs back after release. It ends by comparing the
// state with the previous frame and raising onValueChanged on a difference.
GP_REGISTER(ScrollRect, "ScrollRect", "Engine.UI.ScrollRect") {
    t.Field("content", &ScrollRect::content);
    t.Field("viewport", &ScrollRect::viewport);
    t.Field("horizontal", &ScrollRect::horizontal);
    t.Field("vertical", &ScrollRect::vertical);
    t.Field("movementType", &ScrollRect::movementType);
    t.Field("elasticity", &ScrollRect::elasticity);
    t.Field("inertia", &ScrollRect::inertia);
    t.Field("decelerationRate", &ScrollRect::decelerationRate);
    t.Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
    t.Field("onValueChanged", &ScrollRect::onValueChanged);
}

namespace {
// Picks a component by index, 0 for x and otherwise y, so the code below can loop over both axes.
float Axis(const Vector2& v, int a) {
    return a == 0 ? v.x : v.y;
}
float& Axis(Vector2& v, int a) {
    return a == 0 ? v.x : v.y;
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return rectTransform();
}

Rect ScrollRect::viewBounds() const {
    RectTransform* v = viewRect();
    return v ? v->rect() : Rect{};
}

Rect ScrollRect::contentBounds() const {
    RectTransform* c = content.get();
    RectTransform* v = viewRect();
    if (!c || !v) return {};
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    // Takes the box around all four corners, since a scaled or rotated content need not keep its
    // corner order in the view's space.
    Vector2 mn = v->WorldToLocal({corners[0].x, corners[0].y}), mx = mn;
    for (int i = 1; i < 4; ++i) {
        Vector2 p = v->WorldToLocal({corners[i].x, corners[i].y});
        mn = Vector2::Min(mn, p);
        mx = Vector2::Max(mx, p);
    }
    Rect view = v->rect();
    // Content smaller than the view is treated as view-sized, grown around its pivot.
    Vector2 size = mx - mn, pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        // With a view of 200, content of 120 and pivot 0.25, 80 units are missing: the minimum
        // drops by 20 and the maximum rises by 60. Small content thus has one resting place, set
        // by its pivot.
        float missing = Axis(view.size(), a) - Axis(size, a);
        if (missing > 0) {
            Axis(mn, a) -= missing * Axis(pivot, a);
            Axis(mx, a) += missing * (1.0f - Axis(pivot, a));
        }
    }
    return Rect::MinMaxRect(mn.x, mn.y, mx.x, mx.y);
}

// Returns the correction needed after the content moves by `delta` from where it is now. It is
// zero on an axis that is disabled or has no gap at either edge; the small tolerance keeps
// rounding noise from counting as a gap.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted || !content) return offset;
    Rect view = viewBounds(), bounds = contentBounds();
    Vector2 mn = bounds.min() + delta, mx = bounds.max() + delta;
    for (int a = 0; a < 2; ++a) {
        if (!(a == 0 ? horizontal : vertical)) continue;
        float vMin = Axis(view.min(), a), vMax = Axis(view.max(), a);
        if (Axis(mn, a) > vMin + 1e-3f)
            Axis(offset, a) = vMin - Axis(mn, a);
        else if (Axis(mx, a) < vMax - 1e-3f)
            Axis(offset, a) = vMax - Axis(mx, a);
    }
    return offset;
}

// Resistance that grows with the pull and stays below the view size. For a stretch of 100 in a
// view of 200, 100 * 0.55 / 200 = 0.275, and (1 - 1 / 1.275) * 200 is about 43. The sign follows
// the stretch.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    // A disabled axis keeps its current value, so callers may compute both components freely.
    if (!horizontal) position.x = c->anchoredPosition().x;
    if (!vertical) position.y = c->anchoredPosition().y;
    if (position.x != c->anchoredPosition().x || position.y != c->anchoredPosition().y)
        c->set_anchoredPosition(position);
}

Vector2 ScrollRect::normalizedPosition() const {
    Vector2 out;
    if (!content) return out;
    Rect view = viewBounds(), bounds = contentBounds();
    for (int a = 0; a < 2; ++a) {
        float hidden = Axis(bounds.size(), a) - Axis(view.size(), a);
        float fromMin = Axis(view.min(), a) - Axis(bounds.min(), a);
        // Content 500 high in a view of 200 hides 300: 0 shows the bottom and 1 the top. When
        // nothing is hidden the division is avoided and the result is 0 or 1.
        Axis(out, a) = hidden <= 1e-3f ? (fromMin > 1e-3f ? 1.0f : 0.0f) : fromMin / hidden;
    }
    return out;
}

void ScrollRect::set_normalizedPosition(const Vector2& v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

// Unlike SetContentAnchoredPosition, this ignores the horizontal and vertical flags. Values
// outside 0 to 1 are not clamped, and a non-finite one is ignored.
void ScrollRect::SetNormalizedPosition(float v, int a) {
    RectTransform* c = content.get();
    if (!c || !std::isfinite(v)) return;
    Rect view = viewBounds(), bounds = contentBounds();
    float hidden = Axis(bounds.size(), a) - Axis(view.size(), a);
    // With the view's minimum at 0, 300 hidden units and v = 0.25, the content's minimum belongs
    // at -75.
    float wantedMin = Axis(view.min(), a) - v * hidden;
    float shift = wantedMin - Axis(bounds.min(), a);
    // A negligible shift returns before the velocity is cleared, so it does not stop a coasting
    // content.
    if (std::abs(shift) < 1e-4f) return;
    Vector2 pos = c->anchoredPosition();
    Axis(pos, a) += shift;
    c->set_anchoredPosition(pos);
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != 0 || !isActiveAndEnabled() || !content) return;
    RectTransform* v = viewRect();
    if (!v) return;
    // Kept in the viewport's space, which does not move with the content being dragged.
    pointerStartLocal_ = v->WorldToLocal(e.position);
    contentStartPosition_ = content->anchoredPosition();
    velocity_ = {};
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != 0 || !isActiveAndEnabled() || !content) return;
    RectTransform* v = viewRect();
    // Measured from the start of the drag rather than added up per event, so the content follows
    // the pointer again once it returns from beyond an edge.
    Vector2 position = contentStartPosition_ + (v->WorldToLocal(e.position) - pointerStartLocal_);
    // CalculateOffset expects a movement relative to the current position, hence the subtraction.
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    // First pulls the content fully back to the edge; for Elastic the loop below then gives back
    // the damped part, so a drag 100 past the edge of a 200 view shows about 43.
    position += offset;
    if (movementType == MovementType::Elastic) {
        Rect view = viewBounds();
        for (int a = 0; a < 2; ++a)
            if (Axis(offset, a) != 0)
                Axis(position, a) -= RubberDelta(Axis(offset, a), Axis(view.size(), a));
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != 0) return;
    // The velocity is kept, so LateUpdate can coast with it.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    // Wheel up shows what lies above: the content moves down. A vertical-only wheel
    // scrolls a horizontal-only rect.
    Vector2 delta = e.scrollDelta;
    // Only the larger component is redirected, so a mainly sideways wheel keeps its own x.
    if (!vertical && horizontal && std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    Vector2 position = content->anchoredPosition() - delta * scrollSensitivity;
    // Elastic content may overshoot here; LateUpdate springs it back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime;
    Vector2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0 && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            float& v = Axis(velocity_, a);
            // The spring takes precedence over inertia while the content is past an edge, and
            // starts from the velocity left by the drag.
            if (movementType == MovementType::Elastic && Axis(offset, a) != 0) {
                float p = Axis(position, a);
                Axis(position, a) =
                    Mathf::SmoothDamp(p, p + Axis(offset, a), v, std::max(elasticity, 1e-4f), dt);
                if (std::abs(v) < 1) v = 0;
            } else if (inertia) {
                // Raising the rate to dt makes the decay independent of the frame rate: a rate of
                // 0.25 halves the velocity over half a second.
                v *= std::pow(decelerationRate, dt);
                if (std::abs(v) < 1) v = 0;
                Axis(position, a) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Stops exactly at the edge and clears the velocity on that axis, or inertia would
            // keep pushing against it.
            Vector2 back = CalculateOffset(position - c->anchoredPosition());
            position += back;
            for (int a = 0; a < 2; ++a)
                if (Axis(back, a) != 0) Axis(velocity_, a) = 0;
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // prevPosition_ still holds last frame's position here, so this must run before Changed
        // overwrites it.
        Vector2 now = (c->anchoredPosition() - prevPosition_) / dt;
        // Blends toward the latest speed to smooth uneven pointer input; at dt = 0.02 the weight
        // is 0.2.
        velocity_ = Vector2::Lerp(velocity_, now, dt * 10);
    }
    if (Changed()) onValueChanged.Invoke(normalizedPosition());
}

// Stores the current state as well as comparing it, so a second call in the same frame would
// report no change.
bool ScrollRect::Changed() {
    RectTransform* c = content.get();
    Rect view = viewBounds(), bounds = contentBounds();
    Vector2 pos = c ? c->anchoredPosition() : Vector2{};
    bool changed = !hasPrev_ || pos != prevPosition_ || !(view == prevViewBounds_) || !(bounds == prevContentBounds_);
    prevPosition_ = pos;
    prevViewBounds_ = view;
    prevContentBounds_ = bounds;
    hasPrev_ = true;
    return changed;
}

void ScrollRect::OnEnable() {
    // Forces the next LateUpdate with a content to raise onValueChanged even if nothing moved.
    hasPrev_ = false;
}

void ScrollRect::OnDisable() {
    // Further OnDrag calls are ignored until a new drag begins, and no old velocity survives to
    // the next enable.
    dragging_ = false;
    velocity_ = {};
}

}  // namespace engine
