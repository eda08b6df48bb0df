/*
 * Installs the current graphics device and issues full-target draws on it. SetDevice swaps the
 * device and bumps a generation counter that meshes and buffers compare with their own, so ids
 * made on an earlier device are dropped and not reused. Blit binds the destination, then submits
 * one draw per requested pass, with the source supplied through a property block, not written into
 * the material.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
/// A quad covering clip space, drawn with identity matrices.
Mesh& FullScreenQuad() {
    static std::shared_ptr<Mesh> quad = [] {
        auto m = Mesh::Quad();
        // Mesh::Quad spans -0.5 to 0.5; doubling gives the -1 to 1 that clip space needs.
        for (auto& v : m->vertices) v = v * 2.0f;
        m->RecalculateBounds();
        return m;
    }();
    return *quad;
}
}  // namespace

void Graphics::SetDevice(std::unique_ptr<Device> device) {
    // Pooled targets belong to the old device; drop them before it goes.
    RenderTexture::ReleaseUnusedTemporaries();
    device_ = std::move(device);
    ++generation_;
}

void Graphics::SetRenderTarget(RenderTexture* target) {
    if (!device_) return;
    if (target)
        device_->SetTarget(target->NativeTarget(), 0, 0, target->width(), target->height());
    else
        device_->SetTarget(0, 0, 0, Screen::width, Screen::height);
}

void Graphics::Blit(RenderTexture* source, RenderTexture* destination, Material* material, int pass) {
    if (!device_) return;
    // Built once, on the first Blit that has a device, so "Hidden/BlitCopy" has to be registered
    // before then.
    static std::shared_ptr<Material> copy = Material::Create("Hidden/BlitCopy");
    Material* m = material ? material : copy.get();
    if (!m || !m->shader()) return;
    SetRenderTarget(destination);
    Mesh& quad = FullScreenQuad();
    // NativeId comes before subMeshRange, because uploading is what fills the ranges.
    MeshId mesh = quad.NativeId();
    Mesh::Range range = quad.subMeshRange(0);
    static PropertySheet block;
    // The block is shared by successive blits, so it is emptied before this source goes in.
    block.Clear();
    block.SetTexture(Material::MainTexId(), source);
    Shader* shader = m->shader();
    // With three passes, -1 runs 0 to 2, while 1 runs only pass 1. A pass number past the end
    // draws nothing, though the target has been switched by then.
    int first = pass < 0 ? 0 : pass, last = pass < 0 ? shader->passCount() - 1 : pass;
    if (first >= shader->passCount()) return;
    for (int p = first; p <= last; ++p) {
        ProgramId program = shader->Program(p);
        if (!program) continue;
        DrawCommand c;
        c.program = program;
        c.mesh = mesh;
        c.firstIndex = range.first;
        c.indexCount = range.count;
        c.state = shader->pass(p).state;
        // A blit covers the whole target whatever the pass says about depth and culling.
        c.state.depthTest = false;
        c.state.depthWrite = false;
        c.state.cull = CullMode::Off;
        c.material = &m->properties;
        c.block = &block;
        c.label = shader->name().c_str();
        c.pass = p;
        device_->Draw(c);
    }
}

}  // namespace engine
