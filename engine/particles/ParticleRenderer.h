// engine/particles/ParticleRenderer.h
#pragma once
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystem;
class Texture;

/// Draws the live particles of the ParticleSystem on its object as camera-facing quads, each of
/// its particle's size and colour, in the transparent queue.
///
/// The particle module depends on the render module, never the other way round: the renderer
/// is an ordinary Renderer, so the render system needs no knowledge of particles.
///
/// Each frame the quads are rebuilt into one reused mesh: a vertex holds its particle's world
/// centre and its corner offset, and the shader turns the offset along the camera's right and
/// up axes, so one mesh serves every camera. The mesh only grows (to the most particles seen
/// alive); unused quads collapse to a point, so a steady frame allocates nothing.
class ParticleRenderer : public Renderer {
    GP_OBJECT(ParticleRenderer, Renderer)
public:
    /// The name of the particle shader: additive, colour from the particle times "_Color",
    /// "_MainTex" (white when unset) times a soft round mask while "_SoftRound" is above 0.5.
    static constexpr const char* kShaderName = "Particles/Additive";

    /// The sprite of each particle; null draws a soft round dot. Applied through the renderer's
    /// property block ("_MainTex", "_SoftRound").
    std::shared_ptr<Texture> texture;

    Bounds bounds() const override;
    Mesh* renderMesh() override;
    Matrix4x4 renderMatrix() const override { return Matrix4x4::Identity(); }
    void PrepareForRender() override;
    void Awake() override;

    /// Quads built in the last PrepareForRender.
    int quadCount() const { return live_; }

private:
    void Grow(int quads);
    void ApplyTexture();

    Mesh mesh_;
    Bounds bounds_;
    int live_ = 0;
    int capacity_ = 0;  ///< Quads the mesh holds.
    const Texture* appliedTexture_ = nullptr;
    bool textureApplied_ = false;
};

/// The particle shader, registered on first use.
Shader* ParticleShader();

}  // namespace engine
