// game/ui/VxUISlider.h
#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIValueEvent.h"
#include "game/framework/UIBase.h"

namespace engine {
class RectTransform;
}

namespace game {

class VxLerpRectTransform;
class VxUISlider;
class VxUISliderDragger;

/// The slider's events, each carrying the slider.
using OnValueChange = engine::UIValueEvent<VxUISlider*>;
using OnPressDragger = engine::UIValueEvent<VxUISlider*>;
using OnPressEndDragger = engine::UIValueEvent<VxUISlider*>;

/// A slider whose handle is moved by a rectangle driver between a start and an end position.
/// `Value` lies between minValue and maxValue; `Back` runs the handle the other way.
class VxUISlider : public UIBase {
    GP_OBJECT(VxUISlider, UIBase)

public:
    enum class Direction { Forward = 0, Back = 1 };

    float minValue = 0;
    float maxValue = 1;
    Direction direction = Direction::Forward;
    engine::Ref<VxUISliderDragger> dragger;
    OnValueChange Callback;
    OnPressDragger OnPress;
    OnPressEndDragger OnPressEnd;

    float Value() const { return _Value; }
    /// Stores the value, kept within the slider's range (a value that is not a number gives
    /// the lower end), places the handle and raises Callback.
    void set_Value(float value);
    /// From a fraction of the handle's path: Back turns it round, then Value becomes the
    /// clamped remap of it onto minValue..maxValue. Another direction does nothing.
    void UpdateValue(float p);
    /// While the handle is pressed.
    bool IsMoving() const;

    /// Sets Value to itself once, placing the handle and raising Callback.
    void Start() override;

private:
    void UpdateDragger();
    float _Value = 0;
};

/// The slider's handle: pressed, it follows the finger along the mover's line every frame
/// (also where no window ticks it) and turns its place into the slider's value. The finger is
/// followed in the units of the handle's parent, so it stays under the finger whatever the
/// canvas scale.
class VxUISliderDragger : public UIBase {
    GP_OBJECT(VxUISliderDragger, UIBase)

public:
    engine::Ref<VxUISlider> slider;
    engine::Ref<VxLerpRectTransform> mover;
    engine::Vector2 touchPosition;  ///< The pointer at the press, in the parent's units.
    engine::Vector2 _mPosition;     ///< The handle's anchored position at the press.
    int status = 0;                 ///< 1 while pressed.

    void OnInit() override;
    void OnTouchEvent(UITouchType type, engine::PointerEventData& e) override;
    void Update() override;
    bool WantsUpdate() const override { return true; }

    engine::RectTransform* rect() const { return rect_.get(); }

private:
    /// A screen point in the handle's parent's units; false when it cannot be placed.
    bool ToParent(const engine::Vector2& screen, engine::Vector2& out) const;
    /// Where the pressing pointer is now, in screen pixels.
    bool PointerNow(engine::Vector2& out) const;
    engine::Ref<engine::RectTransform> rect_;
    int pointerId_ = 0;
    bool touch_ = false;
};

}  // namespace game
