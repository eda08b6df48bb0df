// engine/ui/BaseMeshEffect.h
#pragma once
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Graphic;

/// A component beside a Graphic that rewrites its mesh: ModifyMesh is called on every
/// rebuild while the component is active and enabled, in component order. Enabling,
/// disabling or calling Refresh asks the graphic for a rebuild.
class BaseMeshEffect : public UIBehaviour {
    GP_OBJECT(BaseMeshEffect, UIBehaviour)

public:
    virtual void ModifyMesh(VertexHelper& vh) = 0;
    /// The graphic on the same object, or null.
    Graphic* graphic() const;
    /// Marks the graphic's vertices dirty.
    void Refresh();

    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }
};

}  // namespace engine
