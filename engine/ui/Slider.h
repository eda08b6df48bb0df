// engine/ui/Slider.h
#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIValueEvent.h"

namespace engine {

class RectTransform;

/// A value between minValue and maxValue picked by pressing or dragging along the slider.
/// The fill rect's anchors span from the start to the value; the handle rect's anchors sit
/// at the value. The pointer is read against the handle's parent rect (or the fill's, or
/// the slider's own); a press on the handle keeps the offset to its centre, so it does not jump.
class Slider : public Selectable, public IDragHandler {
    GP_OBJECT(Slider, Selectable)

public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UIValueEvent<float> onValueChanged;

    Direction direction() const { return direction_; }
    void set_direction(Direction d);
    float minValue() const { return minValue_; }
    void set_minValue(float v);
    float maxValue() const { return maxValue_; }
    void set_maxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void set_wholeNumbers(bool v);

    float value() const;
    void set_value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    /// The value as 0..1 between min and max (0 when they are equal).
    float normalizedValue() const;
    void set_normalizedValue(float v);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEnable() override;
    void OnRectTransformDimensionsChange() override { UpdateVisuals(); }

    /// Re-places the fill and handle (after their references were set).
    void UpdateVisuals();

private:
    void Set(float v, bool notify);
    float ClampValue(float v) const;
    int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
    RectTransform* ClickRect() const;
    void UpdateDrag(const Vector2& screen);

    Direction direction_ = Direction::LeftToRight;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Vector2 offset_;  ///< Pointer to handle centre at the press, in the click rect's space.
};

}  // namespace engine
