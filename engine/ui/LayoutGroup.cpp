// engine/ui/LayoutGroup.cpp
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

// Collects a group's children, sums their sizes into totals, then divides the group's rect among
// them. A rebuild runs this one axis at a time: the calculate step fills the totals, and the set
// step reads them back to place the children. The child list is gathered only in the horizontal
// calculation, and the later steps share it, so that calculation must come first. Between
// rebuilds, a signature of the children reveals changes that should queue another.
GP_REGISTER(LayoutGroup, "LayoutGroup", "Engine.UI.LayoutGroup") {
    t.Field("padding", &LayoutGroup::padding);
    t.Field("childAlignment", &LayoutGroup::childAlignment);
}

GP_REGISTER(HorizontalOrVerticalLayoutGroup, "HorizontalOrVerticalLayoutGroup",
            "Engine.UI.HorizontalOrVerticalLayoutGroup") {
    t.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing);
    t.Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth);
    t.Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
    t.Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth);
    t.Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
    t.Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
}

GP_REGISTER(HorizontalLayoutGroup, "HorizontalLayoutGroup", "Engine.UI.HorizontalLayoutGroup") {}
GP_REGISTER(VerticalLayoutGroup, "VerticalLayoutGroup", "Engine.UI.VerticalLayoutGroup") {}

LayoutGroup::~LayoutGroup() = default;
HorizontalOrVerticalLayoutGroup::~HorizontalOrVerticalLayoutGroup() = default;

// The list is rebuilt from nothing each time, leaving out inactive children and those that ask to
// be ignored. It holds plain pointers, so it is good only for the rebuild under way.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    if (!rect()) return;
    for (Transform* c : rect()->children()) {
        auto* rc = dynamic_cast<RectTransform*>(c);
        if (rc && rc->gameObject()->activeInHierarchy() && !LayoutUtility::IgnoresLayout(rc))
            rectChildren_.push_back(rc);
    }
}

// The group is handed to the UI system's watch even when it is inactive and no rebuild is queued.
void LayoutGroup::SetDirty() {
    if (isActiveAndEnabled() && rect()) LayoutRebuilder::MarkLayoutForRebuild(rect());
    if (UISystem* ui = UISystem::Get()) ui->WatchGroup(this);
}

// Skips the active check that SetDirty makes, so the rebuild is queued even as the group goes
// inactive.
void LayoutGroup::OnDisable() {
    if (rect()) LayoutRebuilder::MarkLayoutForRebuild(rect());
}

// Each value is mixed into the running hash in turn, so swapping two children changes the result
// as well as adding, removing or resizing one. Children that ignore layout are counted too.
std::uint64_t LayoutGroup::ChildrenSignature() const {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    if (!rect()) return h;
    for (Transform* c : rect()->children()) {
        auto* rc = dynamic_cast<RectTransform*>(c);
        if (!rc || !rc->gameObject()->activeInHierarchy()) continue;
        mix(reinterpret_cast<std::uintptr_t>(rc));
        Vector2 s = rc->sizeDelta();
        mix(std::hash<float>{}(s.x));
        mix(std::hash<float>{}(s.y));
    }
    return h;
}

void LayoutGroup::CheckChildren() {
    std::uint64_t s = ChildrenSignature();
    if (s != signature_) {
        // Stored before queuing, so one change queues one rebuild. Sizes the group writes into its
        // children also alter the signature and can cause a further rebuild until they settle.
        signature_ = s;
        if (isActiveAndEnabled() && rect()) LayoutRebuilder::MarkLayoutForRebuild(rect());
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// In a rect 200 wide with 10 of padding on each side, centred content of 100 leaves a surplus of
// 80 and starts at 10 + 40 = 50. Content too large makes the surplus negative, which moves a
// centred or far-aligned start back.
float LayoutGroup::GetStartOffset(int axis, float required) const {
    float requiredSpace =
        required + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float available = rect()->rect().size()[axis];
    float surplus = available - requiredSpace;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const {
    if (!child) return;
    // Whole vectors are read and one component replaced, so the other axis keeps its size and
    // position.
    Vector2 sd = child->sizeDelta();
    sd[axis] = size;
    Vector2 ap = child->anchoredPosition();
    Vector2 pv = child->pivot();
    // `pos` grows downwards but anchored y grows upwards, hence the negation. With pos 10, size 40
    // and pivot 0.5, x becomes 30 and y becomes -30.
    ap[axis] = axis == 0 ? pos + size * pv[axis] : -pos - size * (1.0f - pv[axis]);
    child->Set({0, 1}, {0, 1}, ap, sd, pv);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) const {
    if (child) SetChildAlongAxis(child, axis, pos, child->sizeDelta()[axis]);
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Must run first, since CalcAlongAxis walks the child list it fills.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

// A child whose size is not controlled counts at its present size and cannot stretch, unless
// `expand` raises its flexible share to at least 1.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool control, bool expand,
                                                    float& min, float& pref, float& flex) const {
    if (!control) {
        min = child->sizeDelta()[axis];
        pref = min;
        flex = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        pref = LayoutUtility::GetPreferredSize(child, axis);
        flex = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (expand) flex = std::max(flex, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPref = combinedPadding, totalFlex = 0;
    // True on the axis across the row or column, where children overlap in extent and the largest
    // one decides; along the row or column their sizes add up.
    bool alongOther = isVertical != (axis == 1);
    const auto& kids = rectChildren();
    for (RectTransform* child : kids) {
        float min, pref, flex;
        GetChildSizes(child, axis, control, expand, min, pref, flex);
        if (alongOther) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPref = std::max(pref + combinedPadding, totalPref);
            totalFlex = std::max(flex, totalFlex);
        } else {
            totalMin += min + spacing;
            totalPref += pref + spacing;
            totalFlex += flex;
        }
    }
    // The loop adds spacing after every child, so the last one is taken off: three children of 50
    // with spacing 10 make 170, not 180.
    if (!alongOther && !kids.empty()) {
        totalMin -= spacing;
        totalPref -= spacing;
    }
    totalPref = std::max(totalMin, totalPref);
    SetLayoutInputForAxis(totalMin, totalPref, totalFlex, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = rect()->rect().size()[axis];
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOther = isVertical != (axis == 1);
    const auto& kids = rectChildren();
    int n = static_cast<int>(kids.size());
    auto at = [&](int i) { return kids[static_cast<size_t>(reverseArrangement ? n - 1 - i : i)]; };
    if (alongOther) {
        float inner = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
        for (int i = 0; i < n; ++i) {
            RectTransform* child = at(i);
            float min, pref, flex;
            GetChildSizes(child, axis, control, expand, min, pref, flex);
            // With size 200, padding 20 in total, min 50 and preferred 100, a flexible child gets
            // the full 180 and an inflexible one stops at 100.
            float required = Mathf::Clamp(inner, min, flex > 0 ? size : pref);
            float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its size and is aligned within the space it would have been
                // given.
                float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexMultiplier = 0;
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        // With nothing to stretch, the whole block is shifted by the alignment. Padding is
        // subtracted because GetStartOffset adds it again.
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(
                axis, GetTotalPreferredSize(axis) -
                          static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()));
        else
            flexMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // Says how far the children grow from minimum to preferred: size 150 between totals of 100 and
    // 200 gives 0.5, so a child with min 40 and preferred 80 gets 60. Equal totals are skipped to
    // avoid dividing by zero.
    float minMaxLerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (int i = 0; i < n; ++i) {
        RectTransform* child = at(i);
        float min, pref, flex;
        GetChildSizes(child, axis, control, expand, min, pref, flex);
        // The flexible part is nonzero only when there is surplus: 60 left over among a total flex
        // of 3 gives a child with flex 2 another 40.
        float childSize = Mathf::LerpUnclamped(min, pref, minMaxLerp) + flex * flexMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        pos += childSize + spacing;
    }
}

}  // namespace engine
