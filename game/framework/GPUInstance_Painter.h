// game/framework/GPUInstance_Painter.h
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/render/GraphicsBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/framework/IGPUInstance_Object.h"

namespace game {

/// Whether instances cast shadows. Kept for templates: our renderer draws no shadows.
enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

/// Draws one mesh many times with a single indirect instanced draw, the per-instance data
/// going to the material through buffers (the subclasses choose which). It draws once a
/// frame through GPUInstance::I, once Init has given it its instances.
class GPUInstance_Painter : public engine::Component {
    GP_OBJECT(GPUInstance_Painter, engine::Component)

public:
    /// The bytes of the five indirect arguments.
    static constexpr int kArgsStride = 5 * sizeof(std::uint32_t);

    // Our renderer has neither shadows nor light probes: these two are stored and do nothing.
    bool isReciveShadow = true;
    ShadowCastingMode castingMode = ShadowCastingMode::On;
    std::shared_ptr<engine::Mesh> instanceMesh;
    std::shared_ptr<engine::Material> instanceMaterial;  ///< Reads the instance buffers.
    engine::Vector3 boundsSize{100, 100, 100};           ///< Culling box around the painter.
    int instanceCount = 0;
    /// The instances, kept by their owner for as long as this painter draws them.
    std::vector<IGPUInstance_Object*> renderObj;
    /// Index count, instance count, start index, base vertex, start instance.
    std::array<std::uint32_t, 5> args{};
    int subMeshIndex = 0;
    std::shared_ptr<engine::GraphicsBuffer> argsBuffer;

    /// Takes the instances (their count becomes `instanceCount`), makes fresh buffers (the
    /// earlier ones are released) and fills them.
    void Init(std::span<IGPUInstance_Object* const> objs);
    /// Copies the instances into the buffers and sets the arguments for the sub-mesh drawn.
    void UpdateBuffers();
    void Repaint() { UpdateBuffers(); }
    /// Once a frame: UpdateBuffers, then the draw.
    void Logic();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

protected:
    /// Makes the CPU copies and GPU buffers for `instanceCount` instances.
    virtual void OnBufferInit(std::span<IGPUInstance_Object* const> /*objs*/) {}
    /// Copies the instances into the CPU copies, uploads and binds them.
    virtual void OnBufferUpdate() {}
    /// Lets go of the instance buffers.
    virtual void OnBufferRelease() {}

    /// For OnBufferUpdate: copies one value of each instance (`get` of it; an instance left
    /// null keeps its last value) into `cpu`, uploads that to `buffer` and binds the buffer to
    /// the material under `name`.
    template <class T, class Get>
    void UploadStream(std::vector<T>& cpu, const std::shared_ptr<engine::GraphicsBuffer>& buffer,
                      const char* name, Get get) {
        const size_t n = std::min(cpu.size(), renderObj.size());
        for (size_t i = 0; i < n; ++i)
            if (const IGPUInstance_Object* o = renderObj[i]) cpu[i] = get(*o);
        if (!buffer) return;
        buffer->SetData(cpu.data(), static_cast<int>(n));
        if (instanceMaterial && instanceMaterial->GetBuffer(name) != buffer.get())
            instanceMaterial->SetBuffer(name, buffer);
    }
    /// For OnBufferRelease: drops `buffer`, and the material's hold on it under `name`.
    void ReleaseStream(std::shared_ptr<engine::GraphicsBuffer>& buffer, const char* name) {
        if (buffer && instanceMaterial && instanceMaterial->GetBuffer(name) == buffer.get())
            instanceMaterial->SetBuffer(name, nullptr);
        buffer.reset();
    }

private:
    bool initialised_ = false;
};

}  // namespace game
