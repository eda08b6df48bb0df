// engine/ui/RectTransform.h
#pragma once
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

/// A Transform that places a rectangle inside its parent's rectangle.
///
/// The anchors (normalised points of the parent rect) give the reference corners; the
/// size is the anchors' span plus `sizeDelta`; `anchoredPosition` is the offset of the
/// pivot from its anchor reference point. The local position's x and y follow from them
/// and from the parent's rect, which is recomputed as the parent changes. Units are canvas
/// units with y up; `rect()` is in local space, relative to the pivot.
class RectTransform : public Transform {
    GP_OBJECT(RectTransform, Transform)

public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    const Vector2& anchorMin() const { return anchorMin_; }
    void set_anchorMin(const Vector2& v);
    const Vector2& anchorMax() const { return anchorMax_; }
    void set_anchorMax(const Vector2& v);
    const Vector2& anchoredPosition() const { return anchoredPosition_; }
    void set_anchoredPosition(const Vector2& v);
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void set_sizeDelta(const Vector2& v);
    const Vector2& pivot() const { return pivot_; }
    /// Moves the pivot within the rect; the anchored position is kept, so the rect moves around it.
    void set_pivot(const Vector2& v);
    /// Sets anchors, position, size and pivot together, with one update.
    void Set(const Vector2& anchorMin, const Vector2& anchorMax, const Vector2& anchoredPosition,
             const Vector2& sizeDelta, const Vector2& pivot);

    /// Offsets of the lower-left and upper-right corners from their anchors.
    Vector2 offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
    void set_offsetMin(const Vector2& v);
    Vector2 offsetMax() const {
        return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
    }
    void set_offsetMax(const Vector2& v);

    /// The rectangle in local space: (-pivot × size, size).
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    /// Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors the rect to one parent edge, `inset` units in, `size` wide along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// Corners in local / world space: bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;
    /// Whether a world point (z ignored) falls into the rect, in the rect's plane. A rect
    /// flat on screen (a zero scale) contains none.
    bool ContainsWorldPoint(const Vector2& world) const;
    /// A world point (z ignored) in this rect's local space; false, leaving `local` alone,
    /// when the rect is flat on screen.
    bool TryWorldToLocal(const Vector2& world, Vector2& local) const;
    /// A world point (z ignored) in this rect's local space; the origin for a flat rect.
    Vector2 WorldToLocal(const Vector2& world) const;

    /// Re-applies the placement to this rect and every child (after fields were set directly).
    void ForceUpdateRectTransforms();

    void Awake() override { ForceUpdateRectTransforms(); }

protected:
    void OnTransformChanged() override;
    void OnTransformParentChanged() override;

private:
    /// The parent's rect, or an empty rect at the origin for a rect without a rect parent.
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parent) const;
    /// Writes the local position from the placement, then tells this object's UI
    /// components and updates the children when the size changed.
    void Apply(bool sizeChanged);
    void NotifyDimensions();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 applied_;  ///< The local x, y last written, to tell our writes from others'.
    bool applying_ = false;
};

}  // namespace engine
