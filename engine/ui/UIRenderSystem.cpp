// engine/ui/UIRenderSystem.cpp
#include "engine/ui/UIRenderSystem.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Texture times vertex colour times the material colour; no depth: the UI lies over the scene.
const char* const kUiFragment = R"(
precision mediump float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, v_uv) * v_color * _Color; }
)";

// The static initializer builds the shader and material on the first call, and later calls return
// the same pointer. Batching relies on this, since AppendMesh compares materials by address.
Material* DefaultMaterial() {
    static std::shared_ptr<Material> material = [] {
        std::string vertex = std::string(kStandardVertexInputs) + R"(
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = gp_MatrixMVP * vec4(a_position, 1.0);
}
)";
        // Culling is off so that an element mirrored by a negative scale, which reverses its
        // winding, still draws.
        RenderState state{BlendMode::Alpha, false, false, CullMode::Off};
        auto shader = std::make_unique<Shader>("UI/Default", std::vector<ShaderPass>{{vertex, kUiFragment, state}},
                                               RenderQueue::Overlay);
        shader->defaults.SetColor(ShaderProperty::ToId("_Color"), Color::White());
        Shader* registered = Shader::Register(std::move(shader));
        return std::make_shared<Material>(registered);
    }();
    return material.get();
}

Vertex Lerp(const Vertex& a, const Vertex& b, float t) {
    // Adding 0.5 before the cast rounds to the nearest byte: from 10 to 21 at t = 0.5 gives 15.5 +
    // 0.5 = 16. The cast alone would give 15.
    auto mix = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t + 0.5f);
    };
    Vertex v;
    v.position = a.position + (b.position - a.position) * t;
    // Copied from a, not mixed, which is exact when both ends share the same normal. The tangent
    // below is treated the same way.
    v.normal = a.normal;
    v.uv = a.uv + (b.uv - a.uv) * t;
    v.uv1 = a.uv1 + (b.uv1 - a.uv1) * t;
    v.uv2 = a.uv2 + (b.uv2 - a.uv2) * t;
    v.uv3 = a.uv3 + (b.uv3 - a.uv3) * t;
    v.tangent = a.tangent;
    v.color = {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
               mix(a.color.a, b.color.a)};
    return v;
}

/// Keeps the part of polygon `in` on the inner side of one clip edge (axis 0: x, 1: y;
/// keepAbove: coordinate >= limit).
void ClipEdge(const std::vector<Vertex>& in, std::vector<Vertex>& out, int axis, float limit, bool keepAbove) {
    out.clear();
    auto inside = [&](const Vertex& v) {
        float c = axis == 0 ? v.position.x : v.position.y;
        return keepAbove ? c >= limit : c <= limit;
    };
    // Walks the edges including the closing one, keeping inside vertices and adding a point at
    // each crossing. Cutting (0,0), (10,0), (0,10) at x <= 6 gives (0,0), (6,0), (6,4), (0,10). An
    // empty polygon skips the loop, so the modulo never sees a zero size.
    for (size_t i = 0; i < in.size(); ++i) {
        const Vertex& a = in[i];
        const Vertex& b = in[(i + 1) % in.size()];
        bool ia = inside(a), ib = inside(b);
        if (ia) out.push_back(a);
        if (ia != ib) {
            float ca = axis == 0 ? a.position.x : a.position.y, cb = axis == 0 ? b.position.x : b.position.y;
            // The ends lie on different sides of the limit, so ca and cb differ and the division
            // is not by zero. From x = 0 to 10 with limit 6, t is 0.6.
            out.push_back(Lerp(a, b, (limit - ca) / (cb - ca)));
        }
    }
}

}  // namespace

UIRenderSystem* UIRenderSystem::Get() {
    return Runtime::Exists() ? &Runtime::Get().System<UIRenderSystem>() : nullptr;
}

void UIRenderSystem::OnRender() {
    // Until both a device and a render system exist this tries again on each call; after that the
    // flag keeps the pass from being added twice.
    if (registered_ || !Graphics::hasDevice()) return;
    if (RenderSystem* rs = RenderSystem::Current()) {
        // The pass finds this system through the runtime, so it never calls a destroyed one.
        rs->AddPostCameraPass(0, [] {
            if (!Runtime::Exists()) return;
            if (auto* ui = Runtime::Get().FindSystem<UIRenderSystem>()) ui->Draw();
        });
        registered_ = true;
    }
}

void UIRenderSystem::Draw() {
    Device* device = Graphics::device();
    if (!device) return;
    // Mesh ids are kept between frames only while the generation number stays the same. After a
    // change Flush creates new ones as it needs them.
    if (generation_ != Graphics::generation()) {
        meshes_.clear();
        generation_ = Graphics::generation();
    }
    frame_ = {};
    // Starting the count again lets Flush refill the meshes of the previous frame from the first
    // one.
    meshesUsed_ = 0;
    cachedParent_ = nullptr;
    device->Clear(ClearDepth, Color::Black());  // materials that test depth must not meet the scene's
    const Rect screen(0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height));
    const Matrix4x4 overlay = Matrix4x4::Ortho(0, screen.width, 0, screen.height, -1000.0f, 1000.0f);
    // These are assigned without SetView, so no SetTarget call is made: the device is expected to
    // cover the whole screen already when Draw starts.
    viewport_ = screen;
    viewProjection_ = overlay;
    RenderSystem* rs = RenderSystem::Current();
    Canvas::SortedRoots(roots_);
    for (Canvas* c : roots_) {
        if (!c->isActiveAndEnabled()) continue;
        // c itself may sit below another canvas, so the mode, layer and camera are read from its
        // root canvas.
        Canvas* root = c->rootCanvas();
        c->CollectGraphics(graphics_);
        if (root->renderMode == RenderMode::WorldSpace) {
            if (!rs) continue;
            // The mask keeps the shift within 0 to 31; layer 5 gives bit value 32.
            const int layerBit = 1 << (root->gameObject()->layer() & 31);
            for (Camera* cam : rs->cameras()) {
                if (!cam->isActiveAndEnabled() || cam->targetTexture || !(cam->cullingMask & layerBit)) continue;
                // The same collected graphics are appended again for each camera that qualifies,
                // under that camera's view.
                SetView(cam->projectionMatrix() * cam->worldToCameraMatrix(), cam->pixelRect());
                DrawGraphics();
            }
        } else if (Camera* cam = root->renderCamera(); cam && !cam->targetTexture) {
            // The product applies right to left: canvas coordinates go onto the camera's plane in
            // the world, then into camera space, then through the projection. A camera with a
            // target texture matches neither this branch nor the next, so its canvas is not drawn.
            SetView(cam->projectionMatrix() * cam->worldToCameraMatrix() * root->PlaneToWorld(*cam), cam->pixelRect());
            DrawGraphics();
        } else if (!cam) {
            SetView(overlay, screen);
            DrawGraphics();
        }
    }
    // The last batch is still open here. SetView would flush it only when the view differs, and
    // after an overlay canvas it does not.
    Flush();
    SetView(overlay, screen);  // later passes expect the whole screen
    last_ = frame_;
}

void UIRenderSystem::SetView(const Matrix4x4& viewProjection, const Rect& viewport) {
    // An unchanged view leaves the batch open, so neighbouring canvases with the same view can
    // share a draw.
    if (viewProjection == viewProjection_ && viewport == viewport_) return;
    // Must come before the new values are stored, because Flush draws with viewProjection_ and
    // into the current target.
    Flush();
    viewProjection_ = viewProjection;
    viewport_ = viewport;
    Graphics::device()->SetTarget(0, static_cast<int>(viewport.x), static_cast<int>(viewport.y),
                                  static_cast<int>(viewport.width), static_cast<int>(viewport.height));
}

void UIRenderSystem::DrawGraphics() {
    // Forces a fresh alpha and mask lookup for the first graphic of each list.
    cachedParent_ = nullptr;
    for (Graphic* g : graphics_) Append(g);
}

void UIRenderSystem::Append(Graphic* g) {
    const UIMesh& mesh = g->mesh();
    const UIMesh* second = g->secondaryMesh();
    const bool hasSecond = second && !second->indices.empty();
    if (!g->isActiveAndEnabled()) return;
    // A clear mesh under the plain material draws nothing; other materials may draw from
    // more than the vertex colour, so they keep their draw.
    const bool hasFirst = !mesh.indices.empty() && !(g->meshSeeThrough() && !g->materialForRendering());
    if (!hasFirst && !hasSecond) {
        // Only a graphic that has geometry but would show nothing counts as culled; one with no
        // indices at all is not counted.
        if (!mesh.indices.empty()) ++frame_.culled;
        return;
    }
    // Siblings share their groups' alpha and their masks: look them up once per parent
    // (graphics with a group or mask of their own are looked up alone).
    GameObject* go = g->gameObject();
    GameObject* parent = go->parentObject();
    bool own = go->GetComponent<CanvasGroup>() || go->GetComponent<RectMask2D>();
    // A graphic with its own group or mask stores null as the cached parent, so its next sibling
    // looks the values up again. maskable is part of the key because the clip rect is asked of the
    // graphic itself.
    if (own || !parent || parent != cachedParent_ || g->maskable != cachedMaskable_) {
        cachedMaskable_ = g->maskable;
        cachedAlpha_ = CanvasGroup::EffectiveAlpha(go);
        cachedClipped_ = g->GetClipRect(cachedClip_);
        cachedParent_ = own ? nullptr : parent;
    }
    float alpha = cachedAlpha_;
    Color tint = g->tintColor();
    if (alpha <= 0 || tint.a <= 0) {
        ++frame_.culled;
        return;
    }
    Rect clip = cachedClip_;
    bool clipped = g->maskable && cachedClipped_;
    if (clipped) {
        Vector3 corners[4];
        // Without a RectTransform there are no bounds to test, and the triangles are still cut
        // later.
        if (auto* rt = g->rectTransform()) {
            rt->GetWorldCorners(corners);
            // Over all four corners: a turned rect's first and third corners need not be its
            // lowest and highest (a quarter turn swaps them), and the mask would cull it.
            float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
            for (const Vector3& c : corners) {
                x0 = std::min(x0, c.x), y0 = std::min(y0, c.y);
                x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
            }
            Rect bounds = Rect::MinMaxRect(x0, y0, x1, y1);
            // Touching edges count as outside because they share no area: bounds ending at x = 100
            // are skipped for a clip that starts at 100.
            if (bounds.xMax() <= clip.xMin() || bounds.xMin() >= clip.xMax() || bounds.yMax() <= clip.yMin() ||
                bounds.yMin() >= clip.yMax()) {
                ++frame_.culled;
                return;
            }
        }
    }
    ++frame_.graphics;
    Material* material = g->materialForRendering();
    if (!material) material = DefaultMaterial();
    std::shared_ptr<Texture> texture = g->mainTexture();
    // The group alpha scales only the alpha channel, so a tint alpha of 0.5 under a group at 0.5
    // gives 0.25.
    const Color multiply{tint.r, tint.g, tint.b, tint.a * alpha};
    if (hasFirst) AppendMesh(g, mesh, material, texture.get(), multiply, clipped ? &clip : nullptr);
    // The second mesh (a text's inline sprites) draws over the first with the plain UI
    // material on its own texture.
    if (hasSecond) {
        std::shared_ptr<Texture> secondTexture = g->secondaryTexture();
        AppendMesh(g, *second, DefaultMaterial(), secondTexture.get(), multiply, clipped ? &clip : nullptr);
    }
}

void UIRenderSystem::AppendMesh(Graphic* g, const UIMesh& mesh, Material* material, Texture* texture,
                                const Color& multiply, const Rect* clip) {
    // White leaves the vertex colour unchanged when the shader multiplies by the texture.
    Texture* tex = texture ? texture : Texture::White().get();
    // The old batch is flushed before the fields change, since Flush draws with them. Flush also
    // sets batchMaterial_ to null, so the first mesh after it always opens a batch here.
    if (material != batchMaterial_ || tex != batchTexture_) {
        Flush();
        batchMaterial_ = material;
        batchTexture_ = tex;
    }
    // Vertices are moved to their transformed positions on the CPU, which lets graphics with
    // different transforms share one mesh and one draw.
    const Matrix4x4& m = g->transform()->localToWorldMatrix();
    const Canvas* canvas = g->canvas();
    const int channels = canvas ? canvas->additionalShaderChannels : ChannelsNone;
    auto toVertex = [&](const UIVertex& u) {
        Vertex v;
        v.position = m.MultiplyPoint3x4(u.position);
        v.uv = {u.uv0.x, u.uv0.y};
        // Only the channels the canvas asks for reach the shader; the rest stay zero.
        if (channels & ChannelNormal) v.normal = u.normal;
        if (channels & ChannelTangent) v.tangent = u.tangent;
        // uv1 carries the second and third coordinates' x and y (what the outline shader reads).
        if (channels & ChannelTexCoord1) v.uv1.x = u.uv1.x, v.uv1.y = u.uv1.y;
        if (channels & ChannelTexCoord2) v.uv1.z = u.uv2.x, v.uv1.w = u.uv2.y, v.uv2 = u.uv2;
        if (channels & ChannelTexCoord3) v.uv3 = u.uv3;
        // With a white multiplier the bytes are copied as they are, without a trip through floats.
        v.color = multiply == Color::White() ? u.color : Color32(Color(u.color) * multiply);
        return v;
    };
    if (!clip) {
        // Indices are relative to their own mesh, so they are shifted past the vertices already in
        // the batch: with 4 present, index 2 becomes 6.
        auto base = static_cast<std::uint32_t>(vertices_.size());
        for (const UIVertex& u : mesh.vertices) vertices_.push_back(toVertex(u));
        for (std::uint32_t i : mesh.indices) indices_.push_back(base + i);
        return;
    }
    // Each triangle is cut alone and gets its own vertices. The bound ignores an incomplete
    // triangle at the end: 7 indices give two triangles.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vertex tri[3] = {toVertex(mesh.vertices[mesh.indices[i]]), toVertex(mesh.vertices[mesh.indices[i + 1]]),
                         toVertex(mesh.vertices[mesh.indices[i + 2]])};
        AppendClipped(tri, *clip);
    }
}

// Cuts one triangle against the four sides of the rect, with each pass reading the buffer the one
// before it wrote. Four passes, an even number, leave the result in a, so adding or dropping a
// pass changes which buffer to read.
void UIRenderSystem::AppendClipped(const Vertex (&tri)[3], const Rect& clip) {
    auto& a = scratch_[0];
    auto& b = scratch_[1];
    a.assign(tri, tri + 3);
    ClipEdge(a, b, 0, clip.xMin(), true);
    ClipEdge(b, a, 0, clip.xMax(), false);
    ClipEdge(a, b, 1, clip.yMin(), true);
    ClipEdge(b, a, 1, clip.yMax(), false);
    // Fewer than three corners means nothing is left to fill, as when the triangle lies outside
    // one side.
    if (a.size() < 3) return;
    auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), a.begin(), a.end());
    // Cutting a triangle by straight edges leaves a convex polygon, so a fan from its first corner
    // covers it. Five corners give (0,1,2), (0,2,3) and (0,3,4), each shifted by base.
    for (std::uint32_t k = 1; k + 1 < a.size(); ++k) indices_.insert(indices_.end(), {base, base + k, base + k + 1});
}

void UIRenderSystem::Flush() {
    Material* material = batchMaterial_;
    batchMaterial_ = nullptr;
    // A batch that cannot draw must still drop its vertices, or they would end up in the next one
    // under another material.
    if (!material || indices_.empty() || !material->shader()) {
        vertices_.clear();
        indices_.clear();
        return;
    }
    Device* device = Graphics::device();
    if (meshesUsed_ == meshes_.size()) meshes_.push_back(device->CreateMesh());
    MeshId mesh = meshes_[meshesUsed_++];
    device->UpdateMesh(mesh, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()), true);
    // The texture travels in the block, so one material can serve batches with different textures
    // without being changed.
    block_.SetTexture(Material::MainTexId(), batchTexture_);
    Shader* shader = material->shader();
    for (int p = 0; p < shader->passCount(); ++p) {
        ProgramId program = shader->Program(p);
        // A pass without a program is skipped and not counted; the remaining passes draw the same
        // mesh in order.
        if (!program) continue;
        DrawCommand c;
        c.program = program;
        c.mesh = mesh;
        c.indexCount = static_cast<std::uint32_t>(indices_.size());
        c.state = shader->pass(p).state;
        c.viewProjection = viewProjection_;
        c.material = &material->properties;
        c.block = &block_;
        c.label = shader->name().c_str();
        c.pass = p;
        device->Draw(c);
        ++frame_.drawCalls;
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
