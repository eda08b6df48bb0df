// engine/render/RenderSystem.h
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"
#include "engine/render/Device.h"
#include "engine/render/Mesh.h"
#include "engine/render/OutlinePass.h"
#include "engine/render/PropertySheet.h"

namespace engine {

class Camera;
class GraphicsBuffer;
class ImageEffect;
class Material;
class Renderer;
class RenderTexture;

/// Draws the frame in the render phase: every enabled camera by depth (opaque queues front
/// to back, transparent ones back to front, lines after them), its image effects, then the
/// passes registered to run after the cameras (the UI). Without a device it does nothing.
class RenderSystem : public FrameSystem {
public:
    /// The current runtime's render system; null when there is no runtime.
    static RenderSystem* Current();

    int Order() const override { return 1000; }
    void OnRender() override;

    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    const std::vector<Camera*>& cameras() const { return cameras_; }
    void AddRenderer(Renderer* renderer);
    void RemoveRenderer(Renderer* renderer);

    /// Runs `draw` after every camera each frame, in ascending `order` (ties: first added
    /// first). Returns a handle for RemovePostCameraPass.
    int AddPostCameraPass(int order, std::function<void()> draw);
    void RemovePostCameraPass(int handle);

    /// Draws `mesh` with instance data from the material's buffers and counts from `args`
    /// (five unsigned ints) in every camera of this frame that sees `bounds`.
    void DrawMeshInstancedIndirect(Mesh* mesh, int subMesh, Material* material, const Bounds& bounds,
                                   GraphicsBuffer* args, int layer = 0);

    /// Renders one camera now.
    void RenderCamera(Camera& camera);

    /// What the last frame drew.
    struct Stats {
        int drawCalls = 0;
        int batchedRenderers = 0;  ///< Renderers merged into a shared draw.
        int visibleRenderers = 0;
        int cameras = 0;
    };
    const Stats& lastFrame() const { return last_; }

private:
    struct Item {
        Renderer* renderer = nullptr;
        Material* material = nullptr;
        int subMesh = 0;
        int queue = 0;
        float distance = 0;
        int sortingOrder = 0;
        int indirect = -1;  ///< Index into indirect_ for instanced draws.
        std::uint32_t order = 0;
    };
    struct IndirectDraw {
        Mesh* mesh;
        int subMesh;
        Material* material;
        Bounds bounds;
        GraphicsBuffer* args;
        int layer;
    };
    struct PostPass {
        int order;
        int handle;
        std::function<void()> draw;
    };

    void Collect(Camera& camera, const Matrix4x4& viewProjection);
    void Submit(const Matrix4x4& viewProjection);
    void DrawMaterial(Material* material, MeshId mesh, Mesh::Range range, const Matrix4x4& objectToWorld,
                      const Matrix4x4& viewProjection, const PropertySheet* block,
                      const InstanceBuffers* instances, BufferId indirectArgs);
    void FlushBatch(const Matrix4x4& viewProjection);
    void RunImageEffects(Camera& camera, RenderTexture* rendered);

    std::vector<Camera*> cameras_;
    std::vector<Camera*> sortedCameras_;
    std::vector<Renderer*> renderers_;
    std::vector<Item> items_;
    std::vector<IndirectDraw> indirect_;
    std::vector<ImageEffect*> effects_;
    std::vector<PostPass> postPasses_;
    int nextHandle_ = 1;

    // The open batch: renderers sharing a material and texture, merged into one mesh.
    Material* batchMaterial_ = nullptr;
    Texture* batchTexture_ = nullptr;
    int batchCount_ = 0;
    std::vector<Vertex> batchVertices_;
    std::vector<std::uint32_t> batchIndices_;
    std::vector<MeshId> batchMeshes_;  ///< One per batch in a frame, reused across frames.
    size_t batchMeshUsed_ = 0;
    unsigned batchGeneration_ = 0;
    PropertySheet scratchBlock_;
    OutlinePass outline_;  ///< Outlines of mesh renderers, drawn before each mesh.

    Stats frame_, last_;
};

}  // namespace engine
