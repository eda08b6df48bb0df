/*
 * Carries out the engine's device calls with OpenGL 3.3 or later. Create checks the context and
 * sets the fixed state; resources are then kept in maps from engine ids to GL names, and calls
 * with an unknown id do nothing or fall back to a default. Draw ties them together: it applies the
 * render state, sets the program's uniforms, binds the mesh and its instance streams, then issues
 * the call. The render state is cached, so code that changes it directly must keep the cache in
 * step. The context must be current for all of this, destruction included.
 */
#include "engine/render/gl/GlDevice.h"

#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/PropertySheet.h"
#include "engine/render/Texture.h"

namespace engine::gl {

namespace {
// Attribute locations of the per-instance streams. They fill the gap between the vertex attributes
// 0 to 3 and 8 to 11 set in CreateMesh, and shaders must declare the same numbers.
constexpr GLuint kInstancePosition = 4, kInstanceColor = 5, kInstanceScale = 6, kInstanceRotation = 7;

// The most specific value wins: the draw's property block, then its material, then the globals.
// Null when none of them has the property.
const PropertySheet::Entry* Lookup(const DrawCommand& c, int id) {
    if (c.block)
        if (auto* e = c.block->Find(id)) return e;
    if (c.material)
        if (auto* e = c.material->Find(id)) return e;
    return PropertySheet::Globals().Find(id);
}

// The stem must not be empty: "_MainTex_ST" gives "_MainTex", but "_ST" alone fails. `stem` is
// written only on success.
bool EndsWith(const std::string& s, const char* suffix, std::string& stem) {
    size_t n = std::strlen(suffix);
    if (s.size() <= n || s.compare(s.size() - n, n, suffix) != 0) return false;
    stem = s.substr(0, s.size() - n);
    return true;
}
}  // namespace

std::unique_ptr<GlDevice> GlDevice::Create(GlFunctions::GetProc getProc, std::string& error) {
    GlFunctions f;
    std::string missing;
    if (!f.Load(getProc, missing)) {
        error = "OpenGL entry points missing: " + missing;
        return nullptr;
    }
    GLint major = 0, minor = 0;
    f.GetIntegerv(GL_MAJOR_VERSION, &major);
    f.GetIntegerv(GL_MINOR_VERSION, &minor);
    // Major and minor become one number: 3.3 gives 33 and passes, 3.2 gives 32 and is refused.
    if (major * 10 + minor < 33) {
        error =
            "OpenGL 3.3 is needed, the context has " + std::to_string(major) + "." + std::to_string(minor);
        return nullptr;
    }
    std::unique_ptr<GlDevice> device(new GlDevice(f));
    const auto* renderer = reinterpret_cast<const char*>(f.GetString(GL_RENDERER));
    device->renderer_ = renderer ? renderer : "";
    // Indirect draws are core from 4.0 and an extension before.
    bool indirect = major >= 4;
    GLint extensions = 0;
    f.GetIntegerv(GL_NUM_EXTENSIONS, &extensions);
    for (GLint i = 0; i < extensions && !indirect; ++i) {
        const auto* ext = reinterpret_cast<const char*>(f.GetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (ext && std::strcmp(ext, "GL_ARB_draw_indirect") == 0) indirect = true;
    }
    // Needs both the reported support and a loaded entry point. Otherwise UpdateBuffer keeps a
    // copy of the arguments in memory and Draw reads them from there.
    device->indirect_ = indirect && f.DrawElementsIndirect != nullptr;

    const std::uint8_t white[4] = {255, 255, 255, 255};
    // Bound by SetUniforms for any sampler that has no usable texture, so an unset texture leaves
    // a multiplied colour unchanged.
    f.GenTextures(1, &device->whiteTexture_);
    f.BindTexture(GL_TEXTURE_2D, device->whiteTexture_);
    f.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps; with level 0 alone the texture would be
    // incomplete and would not sample as white.
    f.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    f.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Our meshes wind clockwise seen from the front (left-handed world).
    f.FrontFace(GL_CW);
    // Fragments at equal depth pass, so geometry drawn again at the same depth still shows.
    f.DepthFunc(GL_LEQUAL);
    return device;
}

GlDevice::~GlDevice() {
    for (auto& [id, t] : textures_) gl_.DeleteTextures(1, &t.name);
    // A target's colour texture is not deleted here, because it belongs to the texture map emptied
    // above.
    for (auto& [id, t] : targets_) {
        gl_.DeleteFramebuffers(1, &t.framebuffer);
        if (t.depth) gl_.DeleteRenderbuffers(1, &t.depth);
    }
    for (auto& [id, m] : meshes_) {
        gl_.DeleteVertexArrays(1, &m.vao);
        gl_.DeleteBuffers(1, &m.vbo);
        gl_.DeleteBuffers(1, &m.ibo);
    }
    for (auto& [id, b] : buffers_) gl_.DeleteBuffers(1, &b.name);
    for (auto& [id, p] : programs_) gl_.DeleteProgram(p.name);
    gl_.DeleteTextures(1, &whiteTexture_);
}

TextureId GlDevice::CreateTexture(int width, int height, TextureFormat format, FilterMode filter,
                                  TextureWrapMode wrap, const void* pixels) {
    TextureInfo info{0, width, height, format};
    gl_.GenTextures(1, &info.name);
    gl_.ActiveTexture(GL_TEXTURE0);
    gl_.BindTexture(GL_TEXTURE_2D, info.name);
    // Rows are tightly packed. The default alignment of 4 would read a 5-pixel R8 row as 8 bytes
    // and skew the image.
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (format == TextureFormat::R8) {
        gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
        // A one-channel texture samples as white with that channel as alpha (glyphs, masks).
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    } else {
        gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
    // The minifying filter gets the same value, without a mipmap mode, because only level 0 is
    // uploaded.
    GLint f = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint w = wrap == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
    // Textures, targets, meshes, buffers and programs draw their ids from this one counter.
    TextureId id = nextId_++;
    textures_.emplace(id, info);
    return id;
}

// Replaces a rectangle of an existing texture. `pixels` holds just that rectangle, in the format
// the texture was created with: one byte per pixel for R8, four otherwise.
void GlDevice::UpdateTexture(TextureId texture, int x, int y, int width, int height, const void* pixels) {
    auto it = textures_.find(texture);
    if (it == textures_.end() || !pixels) return;
    gl_.ActiveTexture(GL_TEXTURE0);
    gl_.BindTexture(GL_TEXTURE_2D, it->second.name);
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    bool r8 = it->second.format == TextureFormat::R8;
    gl_.TexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, r8 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void GlDevice::DestroyTexture(TextureId texture) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    gl_.DeleteTextures(1, &it->second.name);
    textures_.erase(it);
}

// Makes a framebuffer that draws into an existing texture, which must stay alive as long as the
// target is used. `width` and `height` size only the depth buffer, so pass the texture's own size.
// Returns 0 when the texture is unknown or the framebuffer is incomplete.
TargetId GlDevice::CreateTarget(TextureId color, int width, int height, bool depth) {
    auto tex = textures_.find(color);
    if (tex == textures_.end()) return 0;
    TargetInfo info;
    gl_.GenFramebuffers(1, &info.framebuffer);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, info.framebuffer);
    gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex->second.name, 0);
    if (depth) {
        gl_.GenRenderbuffers(1, &info.depth);
        gl_.BindRenderbuffer(GL_RENDERBUFFER, info.depth);
        // Depth and stencil share one renderbuffer, attached at the combined point.
        gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, info.depth);
    }
    GLenum status = gl_.CheckFramebufferStatus(GL_FRAMEBUFFER);
    // The default framebuffer is left bound on success and failure alike, so call SetTarget before
    // drawing again.
    gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("OpenGL: render target incomplete (" + std::to_string(status) + ")");
        gl_.DeleteFramebuffers(1, &info.framebuffer);
        if (info.depth) gl_.DeleteRenderbuffers(1, &info.depth);
        return 0;
    }
    TargetId id = nextId_++;
    targets_.emplace(id, info);
    return id;
}

void GlDevice::DestroyTarget(TargetId target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    gl_.DeleteFramebuffers(1, &it->second.framebuffer);
    // A target made without depth has 0 here.
    if (it->second.depth) gl_.DeleteRenderbuffers(1, &it->second.depth);
    targets_.erase(it);
}

// Sets up the vertex layout once; the vertex array object remembers it along with the index
// buffer. The buffers have no storage until UpdateMesh fills them.
MeshId GlDevice::CreateMesh() {
    MeshInfo m;
    gl_.GenVertexArrays(1, &m.vao);
    gl_.GenBuffers(1, &m.vbo);
    gl_.GenBuffers(1, &m.ibo);
    gl_.BindVertexArray(m.vao);
    gl_.BindBuffer(GL_ARRAY_BUFFER, m.vbo);
    // This binding is stored in the vertex array object, so it must come after BindVertexArray.
    // UpdateMesh and Draw rely on it and never bind the index buffer themselves.
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    gl_.EnableVertexAttribArray(0);
    gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(offsetof(Vertex, position)));
    gl_.EnableVertexAttribArray(1);
    gl_.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(offsetof(Vertex, normal)));
    gl_.EnableVertexAttribArray(2);
    gl_.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    gl_.EnableVertexAttribArray(3);
    // GL_TRUE normalises the bytes: 255 reaches the shader as 1.0 and 51 as 0.2.
    gl_.VertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                            reinterpret_cast<void*>(offsetof(Vertex, color)));
    gl_.EnableVertexAttribArray(8);
    gl_.VertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv1)));
    gl_.EnableVertexAttribArray(9);
    gl_.VertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv2)));
    gl_.EnableVertexAttribArray(10);
    gl_.VertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv3)));
    gl_.EnableVertexAttribArray(11);
    gl_.VertexAttribPointer(11, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, tangent)));
    // Unbound so that later attribute or index buffer calls cannot alter this mesh.
    gl_.BindVertexArray(0);
    MeshId id = nextId_++;
    meshes_.emplace(id, m);
    return id;
}

// Replaces the whole contents, so the counts may differ from the last call. `dynamic` changes only
// the usage hint, not the result.
void GlDevice::UpdateMesh(MeshId mesh, const Vertex* vertices, int vertexCount, const std::uint32_t* indices,
                          int indexCount, bool dynamic) {
    auto it = meshes_.find(mesh);
    if (it == meshes_.end()) return;
    GLenum usage = dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    gl_.BindVertexArray(it->second.vao);
    gl_.BindBuffer(GL_ARRAY_BUFFER, it->second.vbo);
    gl_.BufferData(GL_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(sizeof(Vertex) * static_cast<size_t>(vertexCount)), vertices,
                   usage);
    // Goes to the mesh's own index buffer, which binding the vertex array object brought back.
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(sizeof(std::uint32_t) * static_cast<size_t>(indexCount)), indices,
                   usage);
    gl_.BindVertexArray(0);
}

void GlDevice::DestroyMesh(MeshId mesh) {
    auto it = meshes_.find(mesh);
    if (it == meshes_.end()) return;
    gl_.DeleteVertexArrays(1, &it->second.vao);
    gl_.DeleteBuffers(1, &it->second.vbo);
    gl_.DeleteBuffers(1, &it->second.ibo);
    meshes_.erase(it);
}

// Reserves a name only; the storage comes with the first UpdateBuffer.
BufferId GlDevice::CreateBuffer() {
    BufferInfo b;
    gl_.GenBuffers(1, &b.name);
    BufferId id = nextId_++;
    buffers_.emplace(id, std::move(b));
    return id;
}

void GlDevice::UpdateBuffer(BufferId buffer, const void* data, std::size_t bytes) {
    auto it = buffers_.find(buffer);
    if (it == buffers_.end()) return;
    // The binding point does not fix a buffer's role: the same buffer can later serve as an
    // instance stream or as indirect arguments.
    gl_.BindBuffer(GL_ARRAY_BUFFER, it->second.name);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_DYNAMIC_DRAW);
    gl_.BindBuffer(GL_ARRAY_BUFFER, 0);
    // Without indirect draws, Draw needs the arguments in memory. The size test skips larger
    // buffers, such as long instance streams, which cannot be a single argument record.
    if (!indirect_ && bytes <= sizeof(IndirectArgs)) {
        auto* p = static_cast<const std::uint8_t*>(data);
        it->second.copy.assign(p, p + bytes);
    }
}

void GlDevice::DestroyBuffer(BufferId buffer) {
    auto it = buffers_.find(buffer);
    if (it == buffers_.end()) return;
    gl_.DeleteBuffers(1, &it->second.name);
    buffers_.erase(it);
}

// Compiles both stages, links them and records the uniforms. Returns 0 on failure, with `error`
// starting with the stage that failed: vertex, fragment or link.
ProgramId GlDevice::CreateProgram(const std::string& vertex, const std::string& fragment,
                                  std::string& error) {
    auto compile = [&](GLenum kind, const std::string& body) -> GLuint {
        // The version line must come first in a GLSL source, so the bodies passed in must not have
        // one of their own.
        std::string source = "#version 330 core\n" + body;
        const char* text = source.c_str();
        GLuint s = gl_.CreateShader(kind);
        gl_.ShaderSource(s, 1, &text, nullptr);
        gl_.CompileShader(s);
        GLint ok = 0;
        gl_.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            char log[1024] = {};
            gl_.GetShaderInfoLog(s, sizeof log, nullptr, log);
            error = std::string(kind == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + log;
            gl_.DeleteShader(s);
            return 0;
        }
        return s;
    };
    GLuint vs = compile(GL_VERTEX_SHADER, vertex);
    if (!vs) return 0;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragment);
    if (!fs) {
        // The vertex shader has no program to own it yet, so it is released by hand.
        gl_.DeleteShader(vs);
        return 0;
    }
    ProgramInfo p;
    p.name = gl_.CreateProgram();
    gl_.AttachShader(p.name, vs);
    gl_.AttachShader(p.name, fs);
    gl_.LinkProgram(p.name);
    // While attached, a shader is only marked for deletion; GL frees it together with the program.
    gl_.DeleteShader(vs);
    gl_.DeleteShader(fs);
    GLint ok = 0;
    gl_.GetProgramiv(p.name, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        gl_.GetProgramInfoLog(p.name, sizeof log, nullptr, log);
        error = std::string("link: ") + log;
        gl_.DeleteProgram(p.name);
        return 0;
    }
    // Every active uniform is bound to a shader property once, here, so draws only walk a list.
    gl_.UseProgram(p.name);
    GLint count = 0;
    gl_.GetProgramiv(p.name, GL_ACTIVE_UNIFORMS, &count);
    int unit = 0;
    for (GLint i = 0; i < count; ++i) {
        char nameBuf[128] = {};
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        gl_.GetActiveUniform(p.name, static_cast<GLuint>(i), sizeof nameBuf, &length, &size, &type, nameBuf);
        std::string uname(nameBuf, static_cast<size_t>(length));
        GLint location = gl_.GetUniformLocation(p.name, uname.c_str());
        // Active uniforms without a location, such as members of uniform blocks, cannot be set one
        // by one.
        if (location < 0) continue;
        // The three matrices come from the draw command, not from shader properties, so they get
        // their own fields and stay out of the list.
        if (uname == "gp_ObjectToWorld") {
            p.objectToWorld = location;
            continue;
        }
        if (uname == "gp_MatrixVP") {
            p.viewProjection = location;
            continue;
        }
        if (uname == "gp_MatrixMVP") {
            p.mvp = location;
            continue;
        }
        Uniform u{ShaderProperty::ToId(uname), location, type, -1};
        std::string stem;
        if (type == GL_SAMPLER_2D) {
            // Samplers take units in the order GL reports them: the first gets 0, the second 1.
            // The unit is stored in the program, which must be in use here, so draws only bind
            // textures.
            u.unit = unit++;
            gl_.Uniform1i(location, u.unit);
        } else if (EndsWith(uname, "_ST", stem)) {
            // "_MainTex_ST" stores the id of "_MainTex", so the value is read from that texture's
            // entry. The texel size below works the same way.
            u.scaleOffsetOf = ShaderProperty::ToId(stem);
        } else if (EndsWith(uname, "_TexelSize", stem)) {
            u.texelSizeOf = ShaderProperty::ToId(stem);
        }
        p.uniforms.push_back(u);
    }
    gl_.UseProgram(0);
    ProgramId id = nextId_++;
    programs_.emplace(id, std::move(p));
    return id;
}

void GlDevice::DestroyProgram(ProgramId program) {
    auto it = programs_.find(program);
    if (it == programs_.end()) return;
    gl_.DeleteProgram(it->second.name);
    programs_.erase(it);
}

// Target 0 means the default framebuffer, and an unknown id falls back to it too. The scissor
// rectangle is only stored here; Clear switches the test on to stay inside this area.
void GlDevice::SetTarget(TargetId target, int x, int y, int width, int height) {
    GLuint fb = 0;
    if (target) {
        auto it = targets_.find(target);
        if (it != targets_.end()) fb = it->second.framebuffer;
    }
    gl_.BindFramebuffer(GL_FRAMEBUFFER, fb);
    gl_.Viewport(x, y, width, height);
    gl_.Scissor(x, y, width, height);
}

void GlDevice::Clear(unsigned flags, const Color& color, float depth) {
    GLbitfield bits = 0;
    if (flags & ClearColor) bits |= GL_COLOR_BUFFER_BIT;
    if (flags & ClearDepth) bits |= GL_DEPTH_BUFFER_BIT;
    if (!bits) return;
    // Clears honour the write masks and the scissor (the camera's viewport).
    gl_.DepthMask(GL_TRUE);
    // Keeps the cache true to GL. If the last state had depth writes off, the next ApplyState now
    // sees a difference and turns them off again.
    state_.depthWrite = true;
    gl_.Enable(GL_SCISSOR_TEST);
    gl_.ClearColor(color.r, color.g, color.b, color.a);
    gl_.ClearDepth(depth);
    gl_.Clear(bits);
    // Draws run without the scissor test; only clears need it, since the viewport does not limit
    // them.
    gl_.Disable(GL_SCISSOR_TEST);
}

void GlDevice::ApplyState(const RenderState& s) {
    // Skips the GL calls when nothing changed. Until the first call the cached values do not
    // describe the context, so `stateKnown_` forces one full pass.
    if (stateKnown_ && s == state_) return;
    if (s.blend == BlendMode::Opaque) {
        gl_.Disable(GL_BLEND);
    } else {
        gl_.Enable(GL_BLEND);
        switch (s.blend) {
            case BlendMode::Alpha:
                // Alpha has its own factors so that coverage builds up: 0.5 over 0.5 gives 0.5 +
                // 0.5 * 0.5 = 0.75. With the colour factors it would give 0.25 + 0.25 = 0.5.
                gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                break;
            case BlendMode::Premultiplied:
                // The source colour already contains its alpha, so it is added unscaled.
                gl_.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                break;
            case BlendMode::Additive:
                gl_.BlendFunc(GL_SRC_ALPHA, GL_ONE);
                break;
            case BlendMode::InvertDestination:
                // The result is source * (1 - destination): a white source turns 0.2 into 0.8, and
                // a black one gives 0.
                gl_.BlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ZERO);
                break;
            case BlendMode::Opaque:
                break;
        }
    }
    if (s.depthTest)
        gl_.Enable(GL_DEPTH_TEST);
    else
        gl_.Disable(GL_DEPTH_TEST);
    gl_.DepthMask(s.depthWrite ? GL_TRUE : GL_FALSE);
    if (s.cull == CullMode::Off) {
        gl_.Disable(GL_CULL_FACE);
    } else {
        gl_.Enable(GL_CULL_FACE);
        // Front and back follow the clockwise winding set in Create.
        gl_.CullFace(s.cull == CullMode::Back ? GL_BACK : GL_FRONT);
    }
    state_ = s;
    stateKnown_ = true;
}

// Points the instance attributes at their buffers, or at constants where a stream is absent. The
// settings go into the bound vertex array object, so Draw calls this after binding the mesh, and
// on each draw, to clear streams left by an earlier instanced one.
void GlDevice::BindInstances(const InstanceBuffers* in) {
    auto bind = [&](GLuint attribute, BufferId buffer, GLint components, float x, float y, float z, float w) {
        auto it = buffer ? buffers_.find(buffer) : buffers_.end();
        if (it == buffers_.end()) {
            gl_.DisableVertexAttribArray(attribute);
            // With its array disabled, the attribute reads this constant for each vertex. The
            // constant belongs to the context, not to the vertex array object.
            gl_.VertexAttrib4f(attribute, x, y, z, w);
            return;
        }
        gl_.BindBuffer(GL_ARRAY_BUFFER, it->second.name);
        gl_.EnableVertexAttribArray(attribute);
        // Stride 0 means tightly packed values, so a position stream is three floats per instance.
        // The call also captures the buffer bound just above.
        gl_.VertexAttribPointer(attribute, components, GL_FLOAT, GL_FALSE, 0, nullptr);
        // Advances once per instance instead of once per vertex.
        gl_.VertexAttribDivisor(attribute, 1);
    };
    // The defaults are a zero position, white, a scale of one and the rotation (0, 0, 0, 1).
    bind(kInstancePosition, in ? in->position : 0, 3, 0, 0, 0, 1);
    bind(kInstanceColor, in ? in->color : 0, 4, 1, 1, 1, 1);
    bind(kInstanceScale, in ? in->scale : 0, 3, 1, 1, 1, 1);
    bind(kInstanceRotation, in ? in->rotation : 0, 4, 0, 0, 0, 1);
}

// Needs the program in use, since uniform calls act on the current one. Locations below 0 mark
// matrices the shader does not use.
void GlDevice::SetUniforms(const ProgramInfo& p, const DrawCommand& c) {
    if (p.objectToWorld >= 0) gl_.UniformMatrix4fv(p.objectToWorld, 1, GL_FALSE, c.objectToWorld.m);
    if (p.viewProjection >= 0) gl_.UniformMatrix4fv(p.viewProjection, 1, GL_FALSE, c.viewProjection.m);
    if (p.mvp >= 0) {
        // The object matrix stands on the right, so it applies first: local to world, then to clip
        // space.
        Matrix4x4 mvp = c.viewProjection * c.objectToWorld;
        gl_.UniformMatrix4fv(p.mvp, 1, GL_FALSE, mvp.m);
    }
    // Upload first: an upload binds on unit 0 and would replace a texture bound there already.
    for (const Uniform& u : p.uniforms)
        if (u.unit >= 0)
            if (const auto* e = Lookup(c, u.property); e && e->type == PropertyType::Texture && e->texture)
                e->texture->NativeId();
    for (const Uniform& u : p.uniforms) {
        if (u.unit >= 0) {
            const auto* e = Lookup(c, u.property);
            GLuint name = whiteTexture_;
            if (e && e->type == PropertyType::Texture && e->texture) {
                // NativeId gives an engine id, which the map turns into the GL name. An id of 0 or
                // an unknown one keeps the white texture.
                auto it = textures_.find(e->texture->NativeId());
                if (it != textures_.end()) name = it->second.name;
            }
            gl_.ActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(u.unit));
            gl_.BindTexture(GL_TEXTURE_2D, name);
            continue;
        }
        Vector4 v;
        if (u.scaleOffsetOf >= 0) {
            const auto* e = Lookup(c, u.scaleOffsetOf);
            // With no entry, the scale is 1 and the offset 0, which leaves texture coordinates
            // unchanged.
            v = e ? e->textureST : Vector4(1, 1, 0, 0);
        } else if (u.texelSizeOf >= 0) {
            const auto* e = Lookup(c, u.texelSizeOf);
            Texture* t = e ? e->texture.get() : nullptr;
            float w = t ? static_cast<float>(t->width()) : 1.0f,
                  h = t ? static_cast<float>(t->height()) : 1.0f;
            // A 256x128 texture gives (1/256, 1/128, 256, 128); without one all four values are 1.
            v = {1.0f / w, 1.0f / h, w, h};
        } else if (const auto* e = Lookup(c, u.property)) {
            v = e->value;
        }
        switch (u.type) {
            case GL_FLOAT:
                gl_.Uniform1f(u.location, v.x);
                break;
            case GL_INT:
            case GL_BOOL:
                // Property values are floats, so integers and booleans are truncated: 2.9 becomes
                // 2.
                gl_.Uniform1i(u.location, static_cast<GLint>(v.x));
                break;
            case GL_FLOAT_VEC2:
                gl_.Uniform2f(u.location, v.x, v.y);
                break;
            case GL_FLOAT_VEC3:
                gl_.Uniform3f(u.location, v.x, v.y, v.z);
                break;
            case GL_FLOAT_VEC4:
                gl_.Uniform4f(u.location, v.x, v.y, v.z, v.w);
                break;
            // Other types, such as matrices and arrays of them, are not set from properties.
            default:
                break;
        }
    }
}

// Draws one command, or nothing when its program or mesh is unknown. Uniforms need the program in
// use and instance streams need the mesh bound, which fixes the order of the steps.
void GlDevice::Draw(const DrawCommand& c) {
    auto prog = programs_.find(c.program);
    auto mesh = meshes_.find(c.mesh);
    if (prog == programs_.end() || mesh == meshes_.end()) return;
    ApplyState(c.state);
    gl_.UseProgram(prog->second.name);
    SetUniforms(prog->second, c);
    gl_.BindVertexArray(mesh->second.vao);
    BindInstances(c.instances);
    if (c.indirectArgs) {
        auto args = buffers_.find(c.indirectArgs);
        if (args == buffers_.end()) return;
        if (indirect_) {
            gl_.BindBuffer(GL_DRAW_INDIRECT_BUFFER, args->second.name);
            // With an indirect buffer bound, the null pointer is a byte offset: the arguments
            // start at 0.
            gl_.DrawElementsIndirect(GL_TRIANGLES, GL_UNSIGNED_INT, nullptr);
            gl_.BindBuffer(GL_DRAW_INDIRECT_BUFFER, 0);
        } else if (args->second.copy.size() >= sizeof(IndirectArgs)) {
            // Without indirect draws, the counts come from the copy UpdateBuffer kept. Copying the
            // bytes into a local record avoids any alignment demand on the vector's storage.
            IndirectArgs a;
            std::memcpy(&a, args->second.copy.data(), sizeof a);
            gl_.DrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(a.indexCount), GL_UNSIGNED_INT,
                                      reinterpret_cast<void*>(static_cast<uintptr_t>(a.firstIndex) * 4),
                                      static_cast<GLsizei>(a.instanceCount));
        }
    } else if (c.instanceCount > 1 || c.instances) {
        // The index offset is in bytes and an index takes four, so firstIndex 6 becomes 24.
        // Instance streams select this branch even for a single instance.
        gl_.DrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                                  reinterpret_cast<void*>(static_cast<uintptr_t>(c.firstIndex) * 4),
                                  c.instanceCount);
    } else {
        gl_.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                         reinterpret_cast<void*>(static_cast<uintptr_t>(c.firstIndex) * 4));
    }
    gl_.BindVertexArray(0);
}

// Reads from the framebuffer bound for reading, normally the last SetTarget. `rgba` must have room
// for width * height * 4 bytes, 16 for a 2x2 area, and the bottom row comes first.
void GlDevice::ReadPixels(int x, int y, int width, int height, std::uint8_t* rgba) {
    gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl_.ReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

}  // namespace engine::gl
