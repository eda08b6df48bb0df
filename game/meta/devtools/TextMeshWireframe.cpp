/*
 * Draws the edges of text meshes over the finished picture. Awake registers Render as a
 * post-camera pass and OnDestroy removes it. Each Render empties the vertex and index lists, has
 * DrawText turn the active texts' triangles into thin quads through AddLine, uploads them into one
 * mesh and draws it with the line material. Coordinates run from 0 to 1 across the screen,
 * matching the projection in Render. DrawUIId is a position in texts, so removing or reordering
 * entries would change which text it picks.
 */
#include "game/meta/devtools/TextMeshWireframe.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/ui/Text.h"

namespace game {

GP_REGISTER(TextMeshWireframe, "TextMeshWireframe", "TextMeshWireframe") {
    t.Field("DrawUIId", &TextMeshWireframe::DrawUIId);
}

namespace {
constexpr engine::Color32 kRed{255, 0, 0, 255};
constexpr engine::Color32 kGreen{0, 255, 0, 255};
}  // namespace

void TextMeshWireframe::Awake() {
    I = engine::Ref<TextMeshWireframe>(this);
    if (engine::RenderSystem* rs = engine::RenderSystem::Current()) {
        engine::Ref<TextMeshWireframe> self(this);
        pass_ = rs->AddPostCameraPass(10, [self] {
            if (TextMeshWireframe* wireframe = self.get()) wireframe->Render();
        });
    }
}

void TextMeshWireframe::OnDestroy() {
    // The render system may already be gone at this point, and a pass_ of 0 means that none was
    // registered.
    if (engine::RenderSystem* rs = engine::RenderSystem::Current(); rs && pass_) rs->RemovePostCameraPass(pass_);
    pass_ = 0;
    // A mesh id belongs to the graphics generation it was created in. One from an earlier
    // generation is only forgotten, not destroyed on the current device.
    if (engine::Device* device = engine::Graphics::device(); device && mesh_ && generation_ == engine::Graphics::generation())
        device->DestroyMesh(mesh_);
    mesh_ = 0;
    // A later instance may have taken over I, so it is cleared only while it still points here.
    if (I.get() == this) I = {};
}

void TextMeshWireframe::AddText(engine::Text* text) {
    if (text) texts.emplace_back(text);
}

engine::Material* TextMeshWireframe::LineMaterial() {
    if (!mat) mat = engine::Material::Create("Hidden/Internal-Colored");
    return mat.get();
}

void TextMeshWireframe::AddLine(engine::Vector2 a, engine::Vector2 b, engine::Color32 color, engine::Vector2 pixel) {
    // A thin quad along the edge, its width measured in pixels whatever the screen's shape.
    const float dx = (b.x - a.x) / pixel.x, dy = (b.y - a.y) / pixel.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // An edge whose ends coincide has no direction, and the division by length below would be by
    // zero.
    if (length <= 0) return;
    const float half = kLinePixels / 2;
    // The edge's perpendicular, scaled to half the width in pixels and then turned back into
    // screen fractions on each axis. On a 1000 by 500 screen a level edge gets an offset of 0.75 /
    // 500 = 0.0015 up and down, so it is 1.5 pixels thick.
    const engine::Vector2 side{-dy / length * half * pixel.x, dx / length * half * pixel.y};
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    // The corners go round the quad in order, as the two triangles indexed below require.
    for (const engine::Vector2& p : {a - side, a + side, b + side, b - side}) {
        engine::Vertex v;
        v.position = {p.x, p.y, 0};
        v.color = color;
        vertices_.push_back(v);
    }
    // Two triangles share the diagonal from the first corner to the third; the second quad, with
    // base 4, adds 4, 5, 6 and 4, 6, 7.
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void TextMeshWireframe::DrawText(const engine::Text& text, int index) {
    const auto& mesh = text.mesh();
    const auto& toWorld = text.transform()->localToWorldMatrix();
    // At least 1, so that a screen size of zero can't cause a division by zero.
    const float width = static_cast<float>(std::max(engine::Screen::width, 1));
    const float height = static_cast<float>(std::max(engine::Screen::height, 1));
    const engine::Vector2 pixel{1 / width, 1 / height};
    const auto at = [&](std::uint32_t i) {
        // World units are taken as screen pixels: x = 540 on a screen 1080 wide lands at 0.5.
        const engine::Vector3 world = toWorld.MultiplyPoint3x4(mesh.vertices[i].position);
        return engine::Vector2{world.x / width, world.y / height};
    };
    const auto uv = [&](std::uint32_t i) { return engine::Vector2{mesh.vertices[i].uv0.x, mesh.vertices[i].uv0.y}; };
    const size_t count = mesh.vertices.size();
    // Stops before an incomplete last triangle: with 7 indices, t takes 0 and 3 and the seventh is
    // ignored.
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::uint32_t i0 = mesh.indices[t], i1 = mesh.indices[t + 1], i2 = mesh.indices[t + 2];
        // The lambdas above read vertices without a bounds check, so a triangle with an index past
        // the end is skipped whole.
        if (i0 >= count || i1 >= count || i2 >= count) continue;
        AddLine(at(i0), at(i1), kRed, pixel);
        AddLine(at(i1), at(i2), kRed, pixel);
        AddLine(at(i2), at(i0), kRed, pixel);
        // UVs are used directly as screen positions, so the 0..1 texture square is stretched over
        // the whole screen.
        if (index != DrawUIId) continue;
        AddLine(uv(i0), uv(i1), kGreen, pixel);
        AddLine(uv(i1), uv(i2), kGreen, pixel);
        AddLine(uv(i2), uv(i0), kGreen, pixel);
    }
}

void TextMeshWireframe::Render() {
    vertices_.clear();
    indices_.clear();
    // The list position is passed on even when earlier texts are inactive, so it stays comparable
    // with DrawUIId.
    for (size_t i = 0; i < texts.size(); ++i)
        if (const engine::Text* text = texts[i].get(); text && text->isActiveAndEnabled())
            DrawText(*text, static_cast<int>(i));
    engine::Device* device = engine::Graphics::device();
    engine::Material* material = LineMaterial();
    engine::Shader* shader = material ? material->shader() : nullptr;
    // With no lines to draw, neither a mesh is created nor an upload made.
    if (!device || !shader || indices_.empty()) return;
    // Made on first use and again after the graphics generation changes, since the old id no
    // longer counts then.
    if (!mesh_ || generation_ != engine::Graphics::generation()) {
        mesh_ = device->CreateMesh();
        generation_ = engine::Graphics::generation();
    }
    device->UpdateMesh(mesh_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()), true);
    for (int p = 0; p < shader->passCount(); ++p) {
        const engine::ProgramId program = shader->Program(p);
        // A pass without a program is left out, and the remaining ones are still drawn.
        if (!program) continue;
        engine::DrawCommand c;
        c.program = program;
        c.mesh = mesh_;
        c.indexCount = static_cast<std::uint32_t>(indices_.size());
        c.state = shader->pass(p).state;
        // Maps 0..1 on both axes to the full view; the quads' z of 0 lies between the planes at -1
        // and 1.
        c.viewProjection = engine::Matrix4x4::Ortho(0, 1, 0, 1, -1, 1);
        c.material = &material->properties;
        c.label = shader->name().c_str();
        c.pass = p;
        device->Draw(c);
    }
}

}  // namespace game
