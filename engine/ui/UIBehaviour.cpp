// engine/ui/UIBehaviour.cpp
#include "engine/ui/UIBehaviour.h"

#include "engine/ui/RectTransform.h"

namespace engine {

// Registers the UI base component with no fields and finds its RectTransform by a dynamic cast.
GP_REGISTER(UIBehaviour, "UIBehaviour", "Engine.UI.UIBehaviour") {}

RectTransform* UIBehaviour::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

}  // namespace engine
