// engine/render/Device.h
#pragma once
#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class PropertySheet;

/// Handles to objects a device made; 0 is "none" (for targets: the screen).
using TextureId = std::uint32_t;
using TargetId = std::uint32_t;
using MeshId = std::uint32_t;
using ProgramId = std::uint32_t;
using BufferId = std::uint32_t;

enum class TextureFormat { RGBA8, R8 };
enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Clamp, Repeat };
/// How a pass mixes with what is drawn: `InvertDestination` multiplies the source by one
/// minus the destination colour (and drops the destination), so a line stays visible over
/// any background.
enum class BlendMode { Opaque, Alpha, Premultiplied, Additive, InvertDestination };
enum class CullMode { Off, Back, Front };

/// Fixed-function state of one shader pass.
struct RenderState {
    BlendMode blend = BlendMode::Opaque;
    bool depthTest = true;
    bool depthWrite = true;
    CullMode cull = CullMode::Back;
    friend bool operator==(const RenderState&, const RenderState&) = default;
};

/// The one vertex layout every mesh uses: attributes 0..3 in the shaders, 8 for `uv1`, and
/// 9..11 for `uv2`, `uv3` and `tangent`.
struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color32 color{255, 255, 255, 255};
    /// Extra texture data of UI geometry: the second and third texture coordinates' x and y
    /// (the outline shader's texture bounds: min x, min y, max x, max y). Zero elsewhere.
    Vector4 uv1;
    /// The UI's further channels when its canvas asks for them (the whole third and fourth
    /// texture coordinates, and the tangent). Zero elsewhere.
    Vector4 uv2;
    Vector4 uv3;
    Vector4 tangent;
};

/// Per-instance buffers of an instanced draw: attributes 4 (position), 5 (colour), 6 (scale),
/// 7 (rotation) in the shaders; a buffer of 0 leaves the attribute at its default.
struct InstanceBuffers {
    BufferId position = 0;  ///< 3 floats an instance
    BufferId color = 0;     ///< 4 floats
    BufferId scale = 0;     ///< 3 floats
    BufferId rotation = 0;  ///< 4 floats (quaternion x, y, z, w)
};

/// The five unsigned ints of an indirect indexed draw.
struct IndirectArgs {
    std::uint32_t indexCount = 0;
    std::uint32_t instanceCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t baseVertex = 0;
    std::uint32_t baseInstance = 0;
};

/// Everything one draw needs. Property sheets map shader property ids to values; the block
/// (per renderer) overrides the material's.
struct DrawCommand {
    ProgramId program = 0;
    MeshId mesh = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    RenderState state;
    Matrix4x4 objectToWorld = Matrix4x4::Identity();
    Matrix4x4 viewProjection = Matrix4x4::Identity();
    const PropertySheet* material = nullptr;
    const PropertySheet* block = nullptr;
    int instanceCount = 1;
    const InstanceBuffers* instances = nullptr;
    BufferId indirectArgs = 0;  ///< Non-zero: counts come from this buffer (IndirectArgs).
    const char* label = "";     ///< The shader's name, for recordings and debugging.
    int pass = 0;               ///< The shader pass drawn.
};

enum ClearFlags : unsigned { ClearNone = 0, ClearColor = 1, ClearDepth = 2 };

/// A graphics backend. The OpenGL device draws; the recording device keeps a list of calls
/// for tests. Every call is made on the thread that owns the context.
class Device {
public:
    virtual ~Device() = default;
    virtual const char* name() const = 0;
    /// True when indirect draws read their counts on the GPU; otherwise the device reads the
    /// argument buffer back and draws instanced with those counts.
    virtual bool supportsIndirect() const = 0;

    virtual TextureId CreateTexture(int width, int height, TextureFormat format, FilterMode filter,
                                    TextureWrapMode wrap, const void* pixels) = 0;
    /// Replaces a region; pixels are rows bottom-up, tightly packed.
    virtual void UpdateTexture(TextureId texture, int x, int y, int width, int height,
                               const void* pixels) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    /// A framebuffer drawing into `color` (RGBA8), with a depth buffer when asked.
    virtual TargetId CreateTarget(TextureId color, int width, int height, bool depth) = 0;
    virtual void DestroyTarget(TargetId target) = 0;

    virtual MeshId CreateMesh() = 0;
    /// Uploads vertices and 32-bit indices; `dynamic` hints that it changes every frame.
    virtual void UpdateMesh(MeshId mesh, const Vertex* vertices, int vertexCount,
                            const std::uint32_t* indices, int indexCount, bool dynamic) = 0;
    virtual void DestroyMesh(MeshId mesh) = 0;

    virtual BufferId CreateBuffer() = 0;
    virtual void UpdateBuffer(BufferId buffer, const void* data, std::size_t bytes) = 0;
    virtual void DestroyBuffer(BufferId buffer) = 0;

    /// Compiles a program from shader bodies (the device adds the version line); 0 and an
    /// error text when it does not compile.
    virtual ProgramId CreateProgram(const std::string& vertex, const std::string& fragment,
                                    std::string& error) = 0;
    virtual void DestroyProgram(ProgramId program) = 0;

    /// Starts drawing into a target (0: the screen) inside a pixel viewport.
    virtual void SetTarget(TargetId target, int x, int y, int width, int height) = 0;
    virtual void Clear(unsigned flags, const Color& color, float depth = 1.0f) = 0;
    virtual void Draw(const DrawCommand& command) = 0;
    /// Reads RGBA8 pixels of the current target, rows bottom-up.
    virtual void ReadPixels(int x, int y, int width, int height, std::uint8_t* rgba) = 0;
};

}  // namespace engine
