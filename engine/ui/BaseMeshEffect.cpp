// engine/ui/BaseMeshEffect.cpp
#include "engine/ui/BaseMeshEffect.h"

#include "engine/ui/Graphic.h"

namespace engine {

// Finds the Graphic beside the effect and marks its vertices dirty; without one, a refresh does
// nothing.
GP_REGISTER(BaseMeshEffect, "BaseMeshEffect", "Engine.UI.BaseMeshEffect") {}

Graphic* BaseMeshEffect::graphic() const {
    return GetComponent<Graphic>();
}

void BaseMeshEffect::Refresh() {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

}  // namespace engine
