// game/ui/VxUISlider.cpp
#include "game/ui/VxUISlider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/MathTools.h"
#include "game/foundation/VxLerpRectTransform.h"

namespace game {

// Links a number in a range to a handle on a line, in both directions. Setting the value places
// the handle through the mover and raises Callback. While the handle is pressed, the dragger moves
// it by the pointer's travel each frame, reads its place as a fraction of the line and sends that
// through UpdateValue into set_Value, which places the handle again from the clamped value.
GP_REGISTER(VxUISlider, "VxUISlider", "Game.UI.VxUISlider") {
    t.Field("minValue", &VxUISlider::minValue)
        .Field("maxValue", &VxUISlider::maxValue)
        .Field("_Value", &VxUISlider::_Value)
        .Field("direction", &VxUISlider::direction)
        .Field("dragger", &VxUISlider::dragger)
        .Field("Callback", &VxUISlider::Callback)
        .Field("OnPress", &VxUISlider::OnPress)
        .Field("OnPressEnd", &VxUISlider::OnPressEnd);
}

GP_REGISTER(VxUISliderDragger, "VxUISliderDragger", "Game.UI.VxUISliderDragger") {
    t.Field("slider", &VxUISliderDragger::slider).Field("mover", &VxUISliderDragger::mover);
}

void VxUISlider::Start() {
    set_Value(_Value);
}

void VxUISlider::set_Value(float value) {
    // The ends may be given in reverse, while std::clamp needs them in order: a range of 10 to 0
    // clamps to 0..10.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // NaN would pass through the clamp unchanged. Both infinities land on the lower end too.
    if (!std::isfinite(value)) value = lo;
    _Value = std::clamp(value, lo, hi);
    UpdateDragger();
    // Raised even when the value is unchanged, which Start depends on; a held handle therefore
    // raises it every frame it is followed.
    Callback.Invoke(this);
}

void VxUISlider::UpdateValue(float p) {
    // On a range of 0 to 100 a fraction of 0.25 gives 25 forward, but 75 with Back.
    if (direction == Direction::Back)
        p = 1 - p;
    else if (direction != Direction::Forward)
        return;
    set_Value(MathTools::Lerp(0, 1, minValue, maxValue, p));
}

bool VxUISlider::IsMoving() const {
    const VxUISliderDragger* d = dragger.get();
    return d && d->status == 1;
}

void VxUISlider::UpdateDragger() {
    // The inverse of UpdateValue, and the two must stay so or the handle would leave the finger:
    // 75 of 0 to 100 gives 0.75, which Back turns into 0.25.
    float p = MathTools::Lerp(minValue, maxValue, 0, 1, _Value);
    if (direction == Direction::Back)
        p = 1 - p;
    else if (direction != Direction::Forward)
        return;
    if (VxUISliderDragger* d = dragger.get())
        if (VxLerpRectTransform* m = d->mover.get()) m->Lerp(p, false, true);
}

void VxUISliderDragger::OnInit() {
    rect_ = dynamic_cast<engine::RectTransform*>(transform());
}

bool VxUISliderDragger::ToParent(const engine::Vector2& screen, engine::Vector2& out) const {
    engine::RectTransform* own = rect_.get();
    auto* parent = own ? dynamic_cast<engine::RectTransform*>(own->parent()) : nullptr;
    if (!parent) return false;
    engine::Canvas* canvas = nullptr;
    // Walks up from the handle itself and stops at the nearest enabled canvas.
    for (engine::GameObject* o = gameObject(); o && !canvas; o = o->parentObject())
        if (auto* c = o->GetComponent<engine::Canvas>(); c && c->enabled()) canvas = c;
    engine::Vector2 layout;
    if (!canvas || !canvas->ScreenToCanvasPoint(screen, layout)) return false;
    // The anchored position is measured in the parent's units as well, so Update can add pointer
    // travel to it directly.
    out = parent->WorldToLocal(layout);
    return true;
}

bool VxUISliderDragger::PointerNow(engine::Vector2& out) const {
    if (touch_) {
        // Matches the finger by id, so a second finger cannot take over the handle. Once the
        // finger is gone this returns false and Update leaves the handle where it is.
        for (const engine::Touch& t : engine::Input::touches())
            if (t.fingerId == pointerId_) {
                out = t.position;
                return true;
            }
        return false;
    }
    const engine::Vector3 m = engine::Input::mousePosition();
    out = {m.x, m.y};
    return true;
}

void VxUISliderDragger::OnTouchEvent(UITouchType type, engine::PointerEventData& e) {
    VxUISlider* s = slider.get();
    switch (type) {
        case UITouchType::Press:
            pointerId_ = e.pointerId;
            // Decides for the whole press whether PointerNow follows a finger or the mouse.
            touch_ = engine::Input::touchCount() > 0;
            if (!ToParent(e.position, touchPosition)) touchPosition = e.position;
            // Kept with the pointer's place so that the handle moves by the travel since the press
            // and does not jump to centre itself under the finger.
            _mPosition = rect_ ? rect_->anchoredPosition() : engine::Vector2();
            status = 1;
            if (s) s->OnPress.Invoke(s);
            break;
        case UITouchType::Up:
            status = 0;
            if (s) s->OnPressEnd.Invoke(s);
            break;
        case UITouchType::Click:
            break;
    }
}

void VxUISliderDragger::Update() {
    if (status != 1) return;
    engine::RectTransform* own = rect_.get();
    VxLerpRectTransform* m = mover.get();
    VxUISlider* s = slider.get();
    // The line needs both its ends, entries 0 and 1 of moveData.
    if (!own || !m || !s || m->moveData.size() < 2) return;
    engine::Vector2 screen, pointer;
    if (!PointerNow(screen)) return;
    if (!ToParent(screen, pointer)) pointer = screen;
    // Pressed at (50, 0) with the handle at (40, 0), a pointer now at (70, 0) puts the handle at
    // (60, 0).
    own->set_anchoredPosition(pointer - touchPosition + _mPosition);
    // Back from the handle's place to a fraction of the mover's line; a zero span gives 0.
    const engine::Vector2 a = m->moveData[0], b = m->moveData[1], at = own->anchoredPosition();
    float fraction = 0;
    // The x axis decides whenever the ends differ in x; y is used only for a vertical line. From x
    // = -100 to 100, a handle at 50 gives 0.75, and one dragged past an end stays at 0 or 1.
    if (a.x != b.x)
        fraction = std::clamp((at.x - a.x) / (b.x - a.x), 0.0f, 1.0f);
    else if (a.y != b.y)
        fraction = std::clamp((at.y - a.y) / (b.y - a.y), 0.0f, 1.0f);
    s->UpdateValue(fraction);
}

}  // namespace game
