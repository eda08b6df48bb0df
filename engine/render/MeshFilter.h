// engine/render/MeshFilter.h
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Holds the mesh that the MeshRenderer on the same object draws.
class MeshFilter : public Component {
    GP_OBJECT(MeshFilter, Component)
public:
    std::shared_ptr<Mesh> sharedMesh;
    /// The mesh, made empty when there is none (so a script can build one in place).
    Mesh* mesh();
    bool WantsUpdate() const override { return false; }
};

}  // namespace engine
