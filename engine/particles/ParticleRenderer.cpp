/*
 * Draws the particles of a ParticleSystem as camera-facing quads packed into one mesh.
 * PrepareForRender reads the live particles, grows the mesh when needed and writes four
 * world-space vertices per particle, which the vertex shader spreads along the camera's right and
 * up. bounds and renderMesh report what the last PrepareForRender stored, so it has to run before
 * them. The texture goes through the property block, leaving the material as it is.
 */
#include "engine/particles/ParticleRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/RenderFields.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

GP_REGISTER(ParticleRenderer, "ParticleRenderer", "Engine.ParticleRenderer") {
    t.Field("texture", &ParticleRenderer::texture);
}

namespace {

// The camera's world right and up are the first two rows of the view-projection (scaled by
// the projection, which the normalisation removes), for orthographic and perspective alike.
const std::string kParticleVertex = std::string(kStandardVertexInputs) + R"(
uniform vec4 _MainTex_ST;
out vec2 v_uv;
out vec4 v_color;
void main() {
    vec3 right = normalize(vec3(gp_MatrixVP[0][0], gp_MatrixVP[1][0], gp_MatrixVP[2][0]));
    vec3 up = normalize(vec3(gp_MatrixVP[0][1], gp_MatrixVP[1][1], gp_MatrixVP[2][1]));
    vec3 world = a_position + right * a_normal.x + up * a_normal.y;
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = gp_MatrixVP * vec4(world, 1.0);
}
)";

// With _SoftRound on, alpha fades from full at r = 0.5 to zero at r = 1, the middle of a quad's
// edge; r = 0.75 gives half.
const char* const kParticleFragment = R"(
precision mediump float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _SoftRound;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
void main() {
    float r = length(v_uv * 2.0 - 1.0);
    float mask = _SoftRound > 0.5 ? 1.0 - smoothstep(0.5, 1.0, r) : 1.0;
    vec4 c = texture(_MainTex, v_uv) * v_color * _Color;
    fragColor = vec4(c.rgb, c.a * mask);
}
)";

int SoftRoundId() {
    static const int id = ShaderProperty::ToId("_SoftRound");
    return id;
}

// Offsets of half a unit make a particle's size the full side of its quad. The order must match
// kCornerUv and the triangle indices in Grow.
constexpr Vector2 kCorners[4] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
constexpr Vector2 kCornerUv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

}  // namespace

// Built and registered on the first call; later calls return the same pointer.
Shader* ParticleShader() {
    static Shader* const shader = [] {
        constexpr RenderState kAdditive{BlendMode::Additive, true, false, CullMode::Off};
        auto s = std::make_unique<Shader>(ParticleRenderer::kShaderName,
                                          std::vector<ShaderPass>{{kParticleVertex, kParticleFragment, kAdditive}},
                                          RenderQueue::Transparent);
        s->defaults.SetColor(Material::ColorId(), Color::White());
        s->defaults.SetFloat(SoftRoundId(), 1.0f);
        return Shader::Register(std::move(s));
    }();
    return shader;
}

// A material assigned beforehand is kept.
void ParticleRenderer::Awake() {
    if (sharedMaterials.empty()) set_sharedMaterial(std::make_shared<Material>(ParticleShader()));
    mesh_.dynamic = true;
}

// From a capacity of 100, a need of 101 gives 200 and a need of 500 gives 500.
void ParticleRenderer::Grow(int quads) {
    // Keep room for twice the need so a rising count does not rebuild every frame.
    capacity_ = std::max(quads, capacity_ * 2);
    const auto vertexCount = static_cast<size_t>(capacity_) * 4;
    mesh_.vertices.assign(vertexCount, Vector3::Zero());
    mesh_.normals.assign(vertexCount, Vector3::Zero());
    mesh_.uv.resize(vertexCount);
    mesh_.colors.resize(vertexCount);
    std::vector<std::uint32_t> tris;
    tris.reserve(static_cast<size_t>(capacity_) * 6);
    // UVs and indices depend only on the slot, so they are filled here and not per frame. Slot 1
    // gets triangles 4, 5, 6 and 4, 6, 7.
    for (std::uint32_t q = 0; q < static_cast<std::uint32_t>(capacity_); ++q) {
        const std::uint32_t a = q * 4;
        for (int c = 0; c < 4; ++c) mesh_.uv[a + static_cast<std::uint32_t>(c)] = kCornerUv[c];
        tris.insert(tris.end(), {a, a + 1, a + 2, a, a + 2, a + 3});
    }
    mesh_.SetTriangles(std::move(tris));
}

void ParticleRenderer::PrepareForRender() {
    const ParticleSystem* system = GetComponent<ParticleSystem>();
    const int previous = live_;
    live_ = system ? system->particleCount() : 0;
    if (live_ == 0) {
        bounds_ = Bounds(transform()->position(), Vector3::Zero());
        return;
    }
    // Must come before the writes below, which index straight into the arrays. They rely on
    // particleCount() matching particles().size().
    if (live_ > capacity_) Grow(live_);

    const Matrix4x4 toWorld = system->localToWorld();
    Vector3 lo, hi;
    float largest = 0;
    const auto& particles = system->particles();
    for (size_t i = 0; i < particles.size(); ++i) {
        const Particle& p = particles[i];
        const Vector3 centre = toWorld.MultiplyPoint3x4(p.position);
        // A non-finite size becomes zero, which hides the quad and keeps the bounds finite.
        const float size = std::isfinite(p.size) ? std::fabs(p.size) : 0.0f;
        const Color32 colour(p.color);
        for (size_t c = 0; c < 4; ++c) {
            const size_t v = i * 4 + c;
            // All four corners sit at the centre; the normal carries the corner offset that the
            // vertex shader applies.
            mesh_.vertices[v] = centre;
            mesh_.normals[v] = {kCorners[c].x * size, kCorners[c].y * size, 0};
            mesh_.colors[v] = colour;
        }
        // The first particle seeds the box; starting from the zero vector would stretch it to the
        // world origin.
        lo = i == 0 ? centre : Vector3::Min(lo, centre);
        hi = i == 0 ? centre : Vector3::Max(hi, centre);
        largest = std::max(largest, size);
    }
    // Quads left over from a busier frame collapse to a point and draw nothing.
    for (size_t v = particles.size() * 4; v < static_cast<size_t>(std::max(previous, 0)) * 4; ++v)
        mesh_.normals[v] = Vector3::Zero();
    // A quad turned towards any camera stays within half its diagonal of its centre.
    const Vector3 pad = Vector3::One() * (largest * 0.7072f);
    // For a largest size of 2 the pad is 1.4144, just over the half diagonal of 1.4142.
    bounds_.SetMinMax(lo - pad, hi + pad);
    mesh_.MarkChanged();

    // The flag gets the block written once even when there is no texture, a case the pointer
    // comparison alone could miss.
    if (!textureApplied_ || appliedTexture_ != texture.get()) ApplyTexture();
}

void ParticleRenderer::ApplyTexture() {
    // Written into the renderer's block only when the texture changes, keeping other values.
    MaterialPropertyBlock block = propertyBlock();
    block.SetTexture(Material::MainTexId(), texture);
    // Without a texture the quad is drawn as a soft disc; with one, the texture's own alpha shapes
    // it.
    block.SetFloat(SoftRoundId(), texture ? 0.0f : 1.0f);
    SetPropertyBlock(block);
    appliedTexture_ = texture.get();
    textureApplied_ = true;
}

Bounds ParticleRenderer::bounds() const {
    return bounds_;
}

// Null when the last PrepareForRender found no live particles or no system.
Mesh* ParticleRenderer::renderMesh() {
    return live_ > 0 ? &mesh_ : nullptr;
}

}  // namespace engine
