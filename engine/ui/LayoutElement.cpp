// engine/ui/LayoutElement.cpp
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Registers the serialised fields of two layout components and gives the bodies that queue a
// rebuild or resize a rect. Both reach the layout through LayoutRebuilder. The fitter's own work
// happens later, when a rebuild calls Fit once for each axis.
GP_REGISTER(LayoutElement, "LayoutElement", "Engine.UI.LayoutElement") {
    t.Field("ignoreLayout", &LayoutElement::ignoreLayout_);
    t.Field("minWidth", &LayoutElement::minWidth_);
    t.Field("minHeight", &LayoutElement::minHeight_);
    t.Field("preferredWidth", &LayoutElement::preferredWidth_);
    t.Field("preferredHeight", &LayoutElement::preferredHeight_);
    t.Field("flexibleWidth", &LayoutElement::flexibleWidth_);
    t.Field("flexibleHeight", &LayoutElement::flexibleHeight_);
    t.Field("layoutPriority", &LayoutElement::layoutPriority_);
}

GP_REGISTER(ContentSizeFitter, "ContentSizeFitter", "Engine.UI.ContentSizeFitter") {
    t.Field("horizontalFit", &ContentSizeFitter::horizontalFit);
    t.Field("verticalFit", &ContentSizeFitter::verticalFit);
}

// Has no active check, unlike the fitter's version, because OnDisable calls it too and the parent
// group must then lay out without these overrides.
void LayoutElement::SetDirty() {
    if (rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::SetDirty() {
    if (isActiveAndEnabled() && rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// Runs after that axis has been calculated, so the sizes read here are current.
void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rt = rectTransform();
    if (mode == FitMode::Unconstrained || !rt) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                          : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

}  // namespace engine
