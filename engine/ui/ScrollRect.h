// engine/ui/ScrollRect.h
#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIValueEvent.h"

namespace engine {

class RectTransform;

/// Scrolls a content rect inside a viewport rect by dragging and by the wheel.
///
/// Bounds are compared in the viewport's space. Content smaller than the viewport along
/// an axis counts as viewport-sized there (grown around its pivot), so it cannot scroll
/// on that axis. Elastic movement lets the content be dragged past its edges with growing
/// resistance and springs it back over `elasticity` seconds; Clamped keeps it inside;
/// Unrestricted never pulls it back. After a drag the content keeps its velocity, which
/// decays by `decelerationRate` per second (inertia). onValueChanged carries the
/// normalized position each frame the content or the bounds moved.
class ScrollRect : public UIBehaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    GP_OBJECT(ScrollRect, UIBehaviour)

public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Ref<RectTransform> content;
    /// Null: the scroll rect's own rect is the viewport.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of the velocity left after one second.
    float decelerationRate = 0.135f;
    /// Canvas units per wheel step.
    float scrollSensitivity = 1.0f;
    UIValueEvent<Vector2> onValueChanged;

    /// 0..1 per axis: 0 shows the left / bottom end of the content, 1 the right / top end.
    Vector2 normalizedPosition() const;
    void set_normalizedPosition(const Vector2& v);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void set_horizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void set_verticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

    /// Canvas units per second.
    const Vector2& velocity() const { return velocity_; }
    void set_velocity(const Vector2& v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    RectTransform* viewRect() const;
    /// The viewport's rect and the (grown) content's rect, in the viewport's space.
    Rect viewBounds() const;
    Rect contentBounds() const;

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    bool WantsUpdate() const override { return true; }
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Sets the content's anchored position, on the enabled axes only.
    void SetContentAnchoredPosition(Vector2 position);

private:
    void SetNormalizedPosition(float v, int axis);
    /// How far the content would have to move back to stay inside, after moving by `delta`.
    Vector2 CalculateOffset(const Vector2& delta) const;
    static float RubberDelta(float overStretching, float viewSize);
    bool Changed();

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Vector2 prevPosition_;
    Rect prevContentBounds_, prevViewBounds_;
    bool hasPrev_ = false;
};

}  // namespace engine
