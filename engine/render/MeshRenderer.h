// engine/render/MeshRenderer.h
#pragma once
#include "engine/render/Renderer.h"

namespace engine {

class MeshFilter;

/// Draws the mesh of the MeshFilter on its object, sub-mesh i with material i.
class MeshRenderer : public Renderer {
    GP_OBJECT(MeshRenderer, Renderer)
public:
    Bounds bounds() const override;
    Mesh* renderMesh() override;
    void Awake() override;

private:
    MeshFilter* filter() const;
};

}  // namespace engine
