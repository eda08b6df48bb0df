// game/framework/GPUInstance_Painter.cpp
#include "game/framework/GPUInstance_Painter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/render/RenderFields.h"
#include "engine/render/RenderSystem.h"
#include "game/framework/GPUInstance.h"
#include "game/framework/VxDebug.h"

namespace game {

GP_REGISTER(GPUInstance_Painter, "GPUInstance_Painter", "VxFramework.Core.Rendering.GPUInstance_Painter") {
    t.Field("isReciveShadow", &GPUInstance_Painter::isReciveShadow)
        .Field("castingMode", &GPUInstance_Painter::castingMode)
        .Field("instanceMesh", &GPUInstance_Painter::instanceMesh)
        .Field("instanceMaterial", &GPUInstance_Painter::instanceMaterial)
        .Field("boundsSize", &GPUInstance_Painter::boundsSize)
        .Field("subMeshIndex", &GPUInstance_Painter::subMeshIndex);
}

void GPUInstance_Painter::Awake() {
    // One element of 20 bytes, five arguments of 4 bytes each, so UpdateBuffers has a buffer to
    // fill even before Init.
    argsBuffer = std::make_shared<engine::GraphicsBuffer>(1, kArgsStride);
}

void GPUInstance_Painter::OnEnable() {
    // Registration is tried only here, so the host has to be awake first; a painter enabled
    // earlier stays off its list until it is enabled again or added by hand.
    if (GPUInstance* host = GPUInstance::I.get())
        host->AddPainter(this);
    else
        VxDebug::Warnning("GPUInstance_Painter on '" + gameObject()->name() +
                          "': no GPUInstance; nothing is drawn");
}

void GPUInstance_Painter::OnDisable() {
    if (GPUInstance* host = GPUInstance::I.get()) host->RemovePainter(this);
}

void GPUInstance_Painter::OnDestroy() {
    // The material is shared and may outlive this painter, so its hold on the instance buffers is
    // dropped too.
    OnBufferRelease();
    argsBuffer.reset();
}

void GPUInstance_Painter::Init(std::span<IGPUInstance_Object* const> objs) {
    // Set before OnBufferInit, since the subclasses size their arrays and buffers from it.
    instanceCount = static_cast<int>(objs.size());
    // Must come before OnBufferInit: ReleaseStream recognises the material's binding by the old
    // buffer pointers, which the new buffers overwrite.
    OnBufferRelease();  // the buffers of an earlier Init
    OnBufferInit(objs);
    renderObj.assign(objs.begin(), objs.end());
    argsBuffer = std::make_shared<engine::GraphicsBuffer>(1, kArgsStride);
    initialised_ = true;
    UpdateBuffers();
}

void GPUInstance_Painter::UpdateBuffers() {
    engine::Mesh* mesh = instanceMesh.get();
    // The sub-mesh ranges are those of the index buffer the device holds: upload first.
    if (mesh) mesh->NativeId();
    // The clamped value is written back: with 3 sub-meshes, 5 becomes 2 and -1 becomes 0. The
    // inner max keeps the upper limit from dropping below 0 for a mesh without sub-meshes.
    if (mesh) subMeshIndex = std::clamp(subMeshIndex, 0, std::max(mesh->subMeshCount() - 1, 0));
    OnBufferUpdate();
    // Without a usable mesh the arguments stay zero, which asks for no indices and no instances.
    args = {};
    if (mesh && mesh->subMeshCount() > 0) {
        const engine::Mesh::Range range = mesh->subMeshRange(subMeshIndex);
        // One vertex array serves every sub-mesh: the base vertex is always 0.
        args = {range.count, static_cast<std::uint32_t>(instanceCount), range.first, 0, 0};
    }
    if (argsBuffer) argsBuffer->SetData(args.data(), 1);
}

void GPUInstance_Painter::Logic() {
    if (!initialised_) return;
    // Copying again each frame is what makes moved or recoloured instances show without a call to
    // Repaint.
    UpdateBuffers();
    engine::RenderSystem* render = engine::RenderSystem::Current();
    if (!render || !instanceMesh || !instanceMaterial || !argsBuffer) return;
    // The instances' own positions do not widen this box, so boundsSize has to cover them all.
    const engine::Bounds bounds(transform()->position(), boundsSize);
    render->DrawMeshInstancedIndirect(instanceMesh.get(), subMeshIndex, instanceMaterial.get(), bounds,
                                      argsBuffer.get());
}

}  // namespace game
