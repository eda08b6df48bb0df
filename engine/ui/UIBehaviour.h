// engine/ui/UIBehaviour.h
#pragma once
#include "engine/core/Component.h"

namespace engine {

class RectTransform;

/// Base of the UI components: the hooks the UI layer calls besides the lifecycle.
class UIBehaviour : public Component {
    GP_OBJECT(UIBehaviour, Component)

public:
    /// The object's RectTransform, or null when it has a plain Transform.
    RectTransform* rectTransform() const;

    /// The size, pivot or anchors of this object's rect changed.
    virtual void OnRectTransformDimensionsChange() {}
    /// The object (or an ancestor) moved to another parent.
    virtual void OnTransformParentChanged() {}
    /// A canvas group on this object or above changed.
    virtual void OnCanvasGroupChanged() {}

    bool WantsUpdate() const override { return false; }
};

}  // namespace engine
