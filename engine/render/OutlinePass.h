// engine/render/OutlinePass.h
#pragma once
#include <memory>

#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"

namespace engine {

class Mesh;
class Renderer;

/// Draws the outline an enabled Outline asks of a MeshRenderer's object: the mesh's back faces
/// in the outline colour, each vertex pushed `width` pixels away from the object's centre on
/// screen, drawn just before the mesh, whose front faces then cover all but a band outside its
/// silhouette. Convex models around their pivot get a closed band; along an edge the band is
/// `width` pixels where it faces the centre straight on and a little thinner towards corners.
class OutlinePass {
public:
    /// The name of the hull shader: "_OutlineColor", "_OutlineWidth" (pixels),
    /// "_OutlineViewport" (the target's pixel width and height).
    static constexpr const char* kShaderName = "Hidden/Outline";

    /// The pixel size of the camera's target, set before a camera's renderers are drawn.
    void SetViewport(float width, float height) { viewport_ = {width, height, 0, 0}; }
    /// Draws the hull of one sub-mesh when `renderer` is a MeshRenderer with a visible Outline;
    /// returns the draw calls made.
    int Draw(Renderer& renderer, Mesh& mesh, int subMesh, const Matrix4x4& viewProjection);

private:
    std::unique_ptr<Material> material_;  ///< Made on first use; its values change per draw.
    Vector4 viewport_;
};

/// The hull shader, registered on first use.
Shader* OutlineShader();

}  // namespace engine
