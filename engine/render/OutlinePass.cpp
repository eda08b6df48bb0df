/*
 * Draws a mesh a second time as a flat-coloured hull, grown in screen space by the vertex shader.
 * OutlinePass::Draw checks the renderer and its Outline, writes colour, width and viewport into
 * one reused material, then sends a single command to the device. SetViewport must have run for
 * the current target, because the shader turns pixels into clip units with it.
 */
#include "engine/render/OutlinePass.h"

#include <cmath>

#include "engine/animation/Outline.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

// Pushes each vertex along its screen direction from the projected pivot; w scales the pixel
// offset back into clip space. A pivot behind the camera leaves the hull where it is.
const std::string kOutlineVertex = std::string(kStandardVertexInputs) + R"(
uniform float _OutlineWidth;
uniform vec4 _OutlineViewport;
void main() {
    vec4 clip = gp_MatrixMVP * vec4(a_position, 1.0);
    vec4 centre = gp_MatrixMVP * vec4(0.0, 0.0, 0.0, 1.0);
    vec2 viewport = max(_OutlineViewport.xy, vec2(1.0));
    vec2 d = centre.w > 0.0 && clip.w > 0.0 ? (clip.xy / clip.w - centre.xy / centre.w) * viewport : vec2(0.0);
    float len = length(d);
    vec2 dir = len > 1e-4 ? d / len : vec2(0.0);
    clip.xy += dir * (_OutlineWidth * 2.0) / viewport * clip.w;
    gl_Position = clip;
}
)";

const char* const kOutlineFragment = R"(
precision mediump float;
uniform vec4 _OutlineColor;
out vec4 fragColor;
void main() { fragColor = _OutlineColor; }
)";

// The id is looked up once and kept, so later draws skip the string search.
int ColorId() {
    static const int id = ShaderProperty::ToId("_OutlineColor");
    return id;
}
int WidthId() {
    static const int id = ShaderProperty::ToId("_OutlineWidth");
    return id;
}
int ViewportId() {
    static const int id = ShaderProperty::ToId("_OutlineViewport");
    return id;
}

}  // namespace

Shader* OutlineShader() {
    static Shader* const shader = [] {
        // Back faces only, so the model's own front faces hide the hull inside its silhouette.
        constexpr RenderState kHull{BlendMode::Opaque, true, true, CullMode::Front};
        // Registration runs once, on the first call; ownership goes to Register and the static
        // keeps only a plain pointer.
        return Shader::Register(std::make_unique<Shader>(
            OutlinePass::kShaderName, std::vector<ShaderPass>{{kOutlineVertex, kOutlineFragment, kHull}},
            RenderQueue::Geometry));
    }();
    return shader;
}

int OutlinePass::Draw(Renderer& renderer, Mesh& mesh, int subMesh, const Matrix4x4& viewProjection) {
    if (!dynamic_cast<MeshRenderer*>(&renderer)) return 0;
    const Outline* outline = renderer.GetComponent<Outline>();
    // An infinite or NaN width would spread into every vertex position of the hull.
    if (!outline || !outline->visible() || !std::isfinite(outline->width)) return 0;
    Device* device = Graphics::device();
    Shader* shader = OutlineShader();
    // With no device or no usable program the id is 0, and the caller is told that no draw was
    // made.
    const ProgramId program = device ? shader->Program(0) : 0;
    if (!program) return 0;
    if (!material_) material_ = std::make_unique<Material>(shader);
    material_->properties.SetColor(ColorId(), outline->color);
    // The width is in pixels: on a target 800 wide, 3 becomes 3 * 2 / 800 = 0.0075 in device
    // coordinates, which span 2 units from -1 to 1.
    material_->properties.SetFloat(WidthId(), outline->width);
    material_->properties.SetVector(ViewportId(), viewport_);

    const Mesh::Range range = mesh.subMeshRange(subMesh);
    DrawCommand c;
    c.program = program;
    c.mesh = mesh.NativeId();
    c.firstIndex = range.first;
    c.indexCount = range.count;
    c.state = shader->pass(0).state;
    c.objectToWorld = renderer.renderMatrix();
    c.viewProjection = viewProjection;
    // The command only points at the shared property sheet, whose values the next outline
    // overwrites, so a device that keeps them must copy them during Draw.
    c.material = &material_->properties;
    c.label = shader->name().c_str();
    device->Draw(c);
    return 1;
}

}  // namespace engine
