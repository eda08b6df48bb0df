// engine/render/gl/GlDevice.h
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Device.h"
#include "engine/render/gl/GlFunctions.h"

namespace engine::gl {

/// The OpenGL 3.3 core device. Shader bodies are written for GLSL ES 3.0 and get the
/// desktop version line here.
class GlDevice : public Device {
public:
    /// Loads the entry points from the current context; null and an error when the context
    /// is too old or an entry point is missing.
    static std::unique_ptr<GlDevice> Create(GlFunctions::GetProc getProc, std::string& error);
    ~GlDevice() override;

    const char* name() const override { return "OpenGL"; }
    // The flag starts false, so a device reports no indirect support unless setup has raised it.
    bool supportsIndirect() const override { return indirect_; }
    // Returns a reference into the device, so a caller that outlives the device must copy the
    // string.
    const std::string& rendererName() const { return renderer_; }

    TextureId CreateTexture(int width, int height, TextureFormat format, FilterMode filter,
                            TextureWrapMode wrap, const void* pixels) override;
    void UpdateTexture(TextureId texture, int x, int y, int width, int height, const void* pixels) override;
    void DestroyTexture(TextureId texture) override;
    TargetId CreateTarget(TextureId color, int width, int height, bool depth) override;
    void DestroyTarget(TargetId target) override;
    MeshId CreateMesh() override;
    void UpdateMesh(MeshId mesh, const Vertex* vertices, int vertexCount, const std::uint32_t* indices,
                    int indexCount, bool dynamic) override;
    void DestroyMesh(MeshId mesh) override;
    BufferId CreateBuffer() override;
    void UpdateBuffer(BufferId buffer, const void* data, std::size_t bytes) override;
    void DestroyBuffer(BufferId buffer) override;
    ProgramId CreateProgram(const std::string& vertex, const std::string& fragment,
                            std::string& error) override;
    void DestroyProgram(ProgramId program) override;
    void SetTarget(TargetId target, int x, int y, int width, int height) override;
    void Clear(unsigned flags, const Color& color, float depth) override;
    void Draw(const DrawCommand& command) override;
    // The size of the buffer is not passed, so it cannot be checked here against width and height;
    // the caller has to provide the room.
    void ReadPixels(int x, int y, int width, int height, std::uint8_t* rgba) override;

private:
    struct TextureInfo {
        GLuint name = 0;
        int width = 0, height = 0;
        TextureFormat format = TextureFormat::RGBA8;
    };
    // GL never hands out 0 as an object name, so a zero depth can be told from a real attachment.
    struct TargetInfo {
        GLuint framebuffer = 0;
        GLuint depth = 0;
    };
    struct MeshInfo {
        GLuint vao = 0, vbo = 0, ibo = 0;
    };
    struct BufferInfo {
        GLuint name = 0;
        std::vector<std::uint8_t> copy;  ///< Kept for indirect draws without GPU support.
    };
    // The first four fields have no defaults and must be filled in whenever one is built; the last
    // two stay at -1 for a uniform not derived from a texture.
    struct Uniform {
        int property;  ///< Shader property id.
        GLint location;
        GLenum type;
        int unit;                ///< Texture unit for samplers, else -1.
        int scaleOffsetOf = -1;  ///< For "<tex>_ST": the texture's property id.
        int texelSizeOf = -1;    ///< For "<tex>_TexelSize".
    };
    struct ProgramInfo {
        GLuint name = 0;
        // GL ignores a uniform upload to location -1, so a shader that lacks one of these matrices
        // needs no special case.
        GLint objectToWorld = -1, viewProjection = -1, mvp = -1;
        std::vector<Uniform> uniforms;
    };

    // Private, so outside code gets a device through Create, which can report failure. The table
    // is copied, so the caller's one need not outlive this call.
    explicit GlDevice(const GlFunctions& f) : gl_(f) {}
    void ApplyState(const RenderState& state);
    void BindInstances(const InstanceBuffers* instances);
    void SetUniforms(const ProgramInfo& program, const DrawCommand& command);

    GlFunctions gl_;
    std::string renderer_;
    bool indirect_ = false;
    // Keyed by the engine's own ids, not by GL names; those sit inside the info structs.
    // References to entries survive a rehash but not an erase.
    std::unordered_map<TextureId, TextureInfo> textures_;
    std::unordered_map<TargetId, TargetInfo> targets_;
    std::unordered_map<MeshId, MeshInfo> meshes_;
    std::unordered_map<BufferId, BufferInfo> buffers_;
    std::unordered_map<ProgramId, ProgramInfo> programs_;
    // Starting at 1 leaves 0 out of the ids until the 32-bit counter wraps.
    std::uint32_t nextId_ = 1;
    GLuint whiteTexture_ = 0;
    RenderState state_;
    // While false, state_ holds mere defaults that need not match the context, so comparing
    // against it could wrongly skip a GL call.
    bool stateKnown_ = false;
};

}  // namespace engine::gl
