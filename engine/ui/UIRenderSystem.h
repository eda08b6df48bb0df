// engine/ui/UIRenderSystem.h
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/math/Rect.h"
#include "engine/render/Device.h"
#include "engine/render/PropertySheet.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class Material;
class Texture;
struct Color;
struct UIMesh;

/// Draws the screen-space canvases after the cameras, through the render system's
/// post-camera passes: sorting roots by sorting order, each canvas's graphics in hierarchy
/// order. Consecutive graphics that share a material and a texture go into one mesh and
/// one draw. Vertex colours carry the tint and the canvas groups' alpha; graphics under a
/// RectMask2D are cut to its rect on the CPU (so any material clips), and those wholly
/// outside it are skipped. Camera-mode canvases draw through their camera's view-projection
/// on its plane and inside its pixel rect; world-space canvases through every screen camera
/// that sees their layer (cameras that draw into textures are skipped). Without a device it
/// does nothing.
class UIRenderSystem : public FrameSystem {
public:
    /// The current runtime's system (made on first use); null without a runtime.
    static UIRenderSystem* Get();
    /// Before the render system, so the post-camera pass is registered for its frame.
    int Order() const override { return 990; }
    void OnRender() override;

    /// Builds and submits every canvas now (the post-camera pass calls it).
    void Draw();

    struct Stats {
        int drawCalls = 0;
        int graphics = 0;  ///< Graphics drawn.
        int culled = 0;    ///< Skipped: fully clipped or fully transparent.
    };
    const Stats& lastFrame() const { return last_; }

private:
    /// Flushes the open batch when the view changes, then points the device at `viewport`.
    void SetView(const Matrix4x4& viewProjection, const Rect& viewport);
    void DrawGraphics();
    void Append(Graphic* g);
    /// Adds one mesh of the graphic to the batch (a new batch when material or texture
    /// change), tinted by `multiply`, cut to `clip` when given.
    void AppendMesh(Graphic* g, const UIMesh& mesh, Material* material, Texture* texture, const Color& multiply,
                    const Rect* clip);
    void Flush();
    void AppendClipped(const Vertex (&tri)[3], const Rect& clip);

    bool registered_ = false;
    std::vector<Canvas*> roots_;
    std::vector<Graphic*> graphics_;
    Material* batchMaterial_ = nullptr;
    Texture* batchTexture_ = nullptr;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Vertex> scratch_[2];  ///< Polygon buffers of the clipper.
    std::vector<MeshId> meshes_;      ///< One per draw in a frame, reused across frames.
    size_t meshesUsed_ = 0;
    unsigned generation_ = 0;
    PropertySheet block_;
    GameObject* cachedParent_ = nullptr;
    float cachedAlpha_ = 1.0f;
    bool cachedClipped_ = false;
    bool cachedMaskable_ = true;
    Rect cachedClip_;
    Matrix4x4 viewProjection_ = Matrix4x4::Identity();
    Rect viewport_;
    Stats frame_, last_;
};

}  // namespace engine
