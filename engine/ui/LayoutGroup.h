// engine/ui/LayoutGroup.h
#pragma once
#include <cstdint>
#include <vector>

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectTransform;

/// Base of the groups that place their active children (those not ignoring layout).
/// Positions are measured from the top-left corner of the padded rect; a group asks
/// for a rebuild when its children (their number, order, activity or sizes) change.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutController {
    GP_OBJECT(LayoutGroup, UIBehaviour)

public:
    ~LayoutGroup() override;
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    /// Queues this group's layout for the next UI update.
    void SetDirty();
    /// Called by the UI system every frame: SetDirty when the children changed.
    void CheckChildren();

    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }

protected:
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    /// Where content of `requiredSpaceWithoutPadding` starts along an axis, by alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    /// Anchors a child to the top-left and places it `pos` in along the axis (with size).
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const;
    void SetChildAlongAxis(RectTransform* child, int axis, float pos) const;
    RectTransform* rect() const { return rectTransform(); }

private:
    std::uint64_t ChildrenSignature() const;
    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2]{}, totalPreferred_[2]{}, totalFlexible_[2]{};
    std::uint64_t signature_ = 0;
};

/// Lays its children out in a row or a column.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    GP_OBJECT(HorizontalOrVerticalLayoutGroup, LayoutGroup)

public:
    ~HorizontalOrVerticalLayoutGroup() override;
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool reverseArrangement = false;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, bool control, bool expand, float& min, float& pref,
                       float& flex) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    GP_OBJECT(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    GP_OBJECT(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace engine
