/*
 * Draws one frame. OnRender prepares the renderers, orders the cameras by depth and takes each
 * through culling and sorting (Collect), drawing with batching (Submit) and its image effects,
 * then runs the post-camera passes over the whole screen. The item list, effect list, batch and
 * scratch block are members reused from camera to camera, so these stages must run in order and
 * must not nest. Cameras and renderers are held as bare pointers and must be removed before they
 * die. Queued indirect draws are offered to each camera and dropped at the end of the frame.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsBuffer.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

/// The six planes of a view-projection's frustum, each (normal, distance) with the inside
/// where dot(normal, p) + distance >= 0.
struct Frustum {
    Vector4 planes[6];
    // A point is inside when x, y and z each lie between -w and w in clip space. As x is row 0
    // times the point and w is row 3, x >= -w becomes dot(r3 + r0, p) >= 0, and x <= w becomes
    // dot(r3 - r0, p) >= 0. The planes are not normalised, which is enough for Sees, as it only
    // looks at the sign.
    explicit Frustum(const Matrix4x4& m) {
        auto row = [&](int r) { return Vector4(m(r, 0), m(r, 1), m(r, 2), m(r, 3)); };
        Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
        auto add = [](const Vector4& a, const Vector4& b, float s) {
            return Vector4(a.x + b.x * s, a.y + b.y * s, a.z + b.z * s, a.w + b.w * s);
        };
        planes[0] = add(r3, r0, 1), planes[1] = add(r3, r0, -1);
        planes[2] = add(r3, r1, 1), planes[3] = add(r3, r1, -1);
        planes[4] = add(r3, r2, 1), planes[5] = add(r3, r2, -1);
    }
    // `reach` is how far the box extends along the plane's normal. For the plane (1, 0, 0, 5) and
    // a centre at x = -7, an extent of 3 gives -7 + 5 + 3 = 1 and passes, while an extent of 1
    // gives -1 and is culled. A box near a corner can pass all six tests and still be outside;
    // that costs a draw but loses nothing visible.
    bool Sees(const Bounds& b) const {
        for (const Vector4& p : planes) {
            float reach =
                std::fabs(p.x) * b.extents.x + std::fabs(p.y) * b.extents.y + std::fabs(p.z) * b.extents.z;
            if (p.x * b.center.x + p.y * b.center.y + p.z * b.center.z + p.w + reach < 0) return false;
        }
        return true;
    }
};

bool IsTransparent(int queue) {
    return queue > RenderQueue::GeometryLast;
}

// Fills the gap with the last item, so the list's order changes, and with it the tie-break that
// Collect derives from the order of renderers_. An item not in the list is ignored.
template <class T>
void SwapRemove(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}

}  // namespace

// Null while there is no Runtime, so callers must test the result.
RenderSystem* RenderSystem::Current() {
    return Runtime::Exists() ? &Runtime::Get().System<RenderSystem>() : nullptr;
}

void RenderSystem::AddCamera(Camera* camera) {
    if (std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end()) cameras_.push_back(camera);
}
void RenderSystem::RemoveCamera(Camera* camera) {
    // Order matters for Camera::main (first tagged camera), so keep it.
    auto it = std::find(cameras_.begin(), cameras_.end(), camera);
    if (it != cameras_.end()) cameras_.erase(it);
}
void RenderSystem::AddRenderer(Renderer* renderer) {
    if (std::find(renderers_.begin(), renderers_.end(), renderer) == renderers_.end())
        renderers_.push_back(renderer);
}
void RenderSystem::RemoveRenderer(Renderer* renderer) {
    SwapRemove(renderers_, renderer);
}

int RenderSystem::AddPostCameraPass(int order, std::function<void()> draw) {
    int handle = nextHandle_++;
    // upper_bound puts the new pass after those of equal order: adding order 10 to 0, 10, 20 gives
    // 0, 10, new 10, 20. The list thus stays sorted without a sort in OnRender.
    auto at = std::upper_bound(postPasses_.begin(), postPasses_.end(), order,
                               [](int o, const PostPass& p) { return o < p.order; });
    postPasses_.insert(at, PostPass{order, handle, std::move(draw)});
    return handle;
}

void RenderSystem::RemovePostCameraPass(int handle) {
    postPasses_.erase(std::remove_if(postPasses_.begin(), postPasses_.end(),
                                     [&](const PostPass& p) { return p.handle == handle; }),
                      postPasses_.end());
}

// Only queues the draw, for one frame. The mesh, material and argument buffer are kept as bare
// pointers and must stay alive until the next OnRender is done.
void RenderSystem::DrawMeshInstancedIndirect(Mesh* mesh, int subMesh, Material* material,
                                             const Bounds& bounds, GraphicsBuffer* args, int layer) {
    if (!Graphics::hasDevice() || !mesh || !material || !args) return;
    indirect_.push_back({mesh, subMesh, material, bounds, args, layer});
}

void RenderSystem::OnRender() {
    Device* device = Graphics::device();
    if (!device) {
        // Draws queued earlier are dropped here too, so their pointers do not linger until a
        // device is back.
        indirect_.clear();
        return;
    }
    frame_ = {};
    // Starts again at the first pooled batch mesh. Within a frame each flush takes a mesh of its
    // own, so five flushes need five meshes, and the next frame reuses them.
    batchMeshUsed_ = 0;
    static const int timeId = ShaderProperty::ToId("_Time");
    const auto t = static_cast<float>(Time::time);
    // At 10 seconds this is (0.5, 10, 20, 30).
    PropertySheet::Globals().SetVector(timeId, {t / 20, t, t * 2, t * 3});
    // Runs once a frame for each registered renderer, including disabled ones, however many
    // cameras there are.
    for (Renderer* r : renderers_) r->PrepareForRender();

    // By depth, ties in creation order. An insertion sort: a handful of cameras, and unlike
    // std::stable_sort it takes no scratch buffer, so the frame allocates nothing here.
    sortedCameras_.assign(cameras_.begin(), cameras_.end());
    for (size_t i = 1; i < sortedCameras_.size(); ++i) {
        Camera* c = sortedCameras_[i];
        size_t j = i;
        // The strict comparison stops at an equal depth and so keeps ties in order: depths 1, 0, 1
        // become 0, 1, 1 with the first 1 still ahead.
        for (; j > 0 && c->depth < sortedCameras_[j - 1]->depth; --j) sortedCameras_[j] = sortedCameras_[j - 1];
        sortedCameras_[j] = c;
    }
    // Without a camera nothing else would clear the screen before the post-camera passes draw on
    // it.
    if (sortedCameras_.empty()) {
        device->SetTarget(0, 0, 0, Screen::width, Screen::height);
        device->Clear(ClearColor | ClearDepth, Color::Black());
    }
    for (Camera* c : sortedCameras_) RenderCamera(*c);
    // The last camera may have left a texture or a smaller rectangle as the target.
    device->SetTarget(0, 0, 0, Screen::width, Screen::height);
    // A pass must not add or remove passes while it runs, since changing the vector would
    // invalidate this loop.
    for (auto& pass : postPasses_)
        if (pass.draw) pass.draw();
    indirect_.clear();
    // Published only when the frame is complete, so last_ does not show half-counted numbers.
    last_ = frame_;
    ScreenCapture::GrabFrame();
}

void RenderSystem::RenderCamera(Camera& camera) {
    Device* device = Graphics::device();
    if (!device || !camera.isActiveAndEnabled()) return;
    ++frame_.cameras;

    // Effects run in component order. Whether there are any also decides if the camera draws to a
    // temporary texture or straight to its target.
    effects_.clear();
    for (const auto& c : camera.gameObject()->components())
        if (auto* e = dynamic_cast<ImageEffect*>(c.get()); e && e->enabled()) effects_.push_back(e);

    Rect pixels = camera.pixelRect();
    if (pixels.width <= 0 || pixels.height <= 0) return;
    RenderTexture* rendered = nullptr;
    if (!effects_.empty()) {
        // The temporary texture is only as large as the camera's rectangle, so drawing starts at
        // 0, 0 and not at the rectangle's corner. RunImageEffects gives it back.
        rendered = RenderTexture::GetTemporary(static_cast<int>(pixels.width),
                                               static_cast<int>(pixels.height), true);
        device->SetTarget(rendered->NativeTarget(), 0, 0, rendered->width(), rendered->height());
    } else {
        TargetId target = camera.targetTexture ? camera.targetTexture->NativeTarget() : 0;
        device->SetTarget(target, static_cast<int>(pixels.x), static_cast<int>(pixels.y),
                          static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    }
    switch (camera.clearFlags) {
        case CameraClearFlags::SolidColor:
            device->Clear(ClearColor | ClearDepth, camera.backgroundColor);
            break;
        case CameraClearFlags::Depth:
            device->Clear(ClearDepth, camera.backgroundColor);
            break;
        case CameraClearFlags::Nothing:
            break;
    }

    Matrix4x4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    outline_.SetViewport(pixels.width, pixels.height);
    Collect(camera, viewProjection);
    Submit(viewProjection);
    if (rendered) RunImageEffects(camera, rendered);
}

void RenderSystem::Collect(Camera& camera, const Matrix4x4& viewProjection) {
    items_.clear();
    const Frustum frustum(viewProjection);
    const Vector3 eye = camera.transform()->position();
    const Vector3 forward = camera.transform()->forward();
    std::uint32_t order = 0;
    for (Renderer* r : renderers_) {
        if (!r->isActiveAndEnabled()) continue;
        // Masking with 31 keeps the shift within the int; layer 5 tests the mask bit of value 32.
        if (!(camera.cullingMask & (1 << (r->gameObject()->layer() & 31)))) continue;
        Bounds b = r->bounds();
        if (!frustum.Sees(b)) continue;
        ++frame_.visibleRenderers;
        // Depth along the view direction, not straight-line distance: from the origin looking
        // along z, a centre at (3, 0, 4) gives 4, not 5. It can be negative when the centre is
        // behind the camera.
        float distance = Vector3::Dot(b.center - eye, forward);
        // Each material slot becomes an item of its own, and its index is also the sub-mesh index,
        // so skipped slots must still count.
        for (size_t i = 0; i < r->sharedMaterials.size(); ++i) {
            Material* m = r->sharedMaterials[i].get();
            if (!m || !m->shader()) continue;
            items_.push_back(
                {r, m, static_cast<int>(i), m->renderQueue(), distance, r->sortingOrder, -1, order++});
        }
    }
    // These items hold an index into indirect_ instead of a renderer, so that list must not change
    // until Submit is done. Items made from renderers carry -1.
    for (size_t i = 0; i < indirect_.size(); ++i) {
        const IndirectDraw& d = indirect_[i];
        if (!(camera.cullingMask & (1 << (d.layer & 31))) || !frustum.Sees(d.bounds) || !d.material->shader())
            continue;
        items_.push_back({nullptr, d.material, d.subMesh, d.material->renderQueue(),
                          Vector3::Dot(d.bounds.center - eye, forward), 0, static_cast<int>(i), order++});
    }
    // Transparent items go far to near so that blending builds up over what lies behind: with
    // sorting orders 0, 0, 1 and distances 9, 4, 20 they draw in just that order. The final
    // comparison of `order` leaves no two items equal, so std::sort, which is not stable, still
    // gives one definite result.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (IsTransparent(a.queue)) {
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            if (a.distance != b.distance) return a.distance > b.distance;
        } else {
            // Opaque: group by material to save state changes, then near to far.
            if (a.material != b.material) return a.material < b.material;
            if (a.distance != b.distance) return a.distance < b.distance;
        }
        return a.order < b.order;
    });
}

void RenderSystem::DrawMaterial(Material* material, MeshId mesh, Mesh::Range range,
                                const Matrix4x4& objectToWorld, const Matrix4x4& viewProjection,
                                const PropertySheet* block, const InstanceBuffers* instances,
                                BufferId indirectArgs) {
    Device* device = Graphics::device();
    // Not tested for null, because Collect lets in only materials that have a shader.
    Shader* shader = material->shader();
    for (int p = 0; p < shader->passCount(); ++p) {
        ProgramId program = shader->Program(p);
        // A pass without a program is skipped and not counted as a draw call.
        if (!program) continue;
        DrawCommand c;
        c.program = program;
        c.mesh = mesh;
        c.firstIndex = range.first;
        c.indexCount = range.count;
        c.state = shader->pass(p).state;
        c.objectToWorld = objectToWorld;
        c.viewProjection = viewProjection;
        // The command points at the property sheets and does not copy them. Submit overwrites
        // scratchBlock_ for later items, so Draw must be finished with them when it returns.
        c.material = &material->properties;
        c.block = block;
        c.instances = instances;
        c.indirectArgs = indirectArgs;
        c.label = shader->name().c_str();
        c.pass = p;
        device->Draw(c);
        ++frame_.drawCalls;
    }
}

void RenderSystem::FlushBatch(const Matrix4x4& viewProjection) {
    // With nothing pending this only resets the state, so Submit can call it before each unbatched
    // item.
    if (!batchMaterial_ || batchIndices_.empty()) {
        batchMaterial_ = nullptr;
        batchCount_ = 0;
        return;
    }
    Device* device = Graphics::device();
    // Mesh ids made under another Graphics generation are forgotten, and new ones are created as
    // needed.
    if (batchGeneration_ != Graphics::generation()) {
        batchMeshes_.clear();
        batchGeneration_ = Graphics::generation();
    }
    if (batchMeshUsed_ == batchMeshes_.size()) batchMeshes_.push_back(device->CreateMesh());
    MeshId mesh = batchMeshes_[batchMeshUsed_++];
    device->UpdateMesh(mesh, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                       batchIndices_.data(), static_cast<int>(batchIndices_.size()), true);
    scratchBlock_.Clear();
    scratchBlock_.SetTexture(Material::MainTexId(), batchTexture_);
    // A batch of three adds 3, but a batch of one saved nothing and adds 0.
    if (batchCount_ > 1) frame_.batchedRenderers += batchCount_;
    // The matrix is identity because the vertices of several renderers share this mesh;
    // AppendBatchGeometry must therefore supply them in world space.
    DrawMaterial(batchMaterial_, mesh, {0, static_cast<std::uint32_t>(batchIndices_.size())},
                 Matrix4x4::Identity(), viewProjection, &scratchBlock_, nullptr, 0);
    batchVertices_.clear();
    batchIndices_.clear();
    batchMaterial_ = nullptr;
    batchTexture_ = nullptr;
    batchCount_ = 0;
}

void RenderSystem::Submit(const Matrix4x4& viewProjection) {
    for (const Item& item : items_) {
        Renderer* r = item.renderer;
        // Only neighbours in the sorted list are merged, which keeps the drawing order: sprites
        // with textures A, B, A make three batches, not two.
        if (r && r->batchable()) {
            // A vertex index must fit the batch; start a new one well before it overflows.
            if (batchMaterial_ != item.material || batchTexture_ != r->batchTexture() ||
                batchVertices_.size() > 60000)
                FlushBatch(viewProjection);
            batchMaterial_ = item.material;
            batchTexture_ = r->batchTexture();
            // Each renderer numbers its vertices from 0, so its indices are moved past those
            // already in the batch: with 4 vertices present, 0, 1, 2 become 4, 5, 6. The base must
            // be taken before the append.
            const auto base = static_cast<std::uint32_t>(batchVertices_.size());
            const size_t firstIndex = batchIndices_.size();
            r->AppendBatchGeometry(batchVertices_, batchIndices_);
            for (size_t i = firstIndex; i < batchIndices_.size(); ++i) batchIndices_[i] += base;
            ++batchCount_;
            continue;
        }
        // The pending batch sorts before this item, so it has to be drawn first.
        FlushBatch(viewProjection);
        if (item.indirect >= 0) {
            IndirectDraw& d = indirect_[static_cast<size_t>(item.indirect)];
            MeshId mesh = d.mesh->NativeId();
            // The order must match the fields of InstanceBuffers, which is filled by position
            // below; a buffer the material lacks stays 0.
            static const char* const names[4] = {"positionBuffer", "colorBuffer", "scaleBuffer",
                                                 "rotationBuffer"};
            BufferId ids[4] = {};
            for (int i = 0; i < 4; ++i)
                if (GraphicsBuffer* b = d.material->GetBuffer(names[i])) ids[i] = b->NativeId();
            InstanceBuffers instances{ids[0], ids[1], ids[2], ids[3]};
            DrawMaterial(d.material, mesh, d.mesh->subMeshRange(d.subMesh), Matrix4x4::Identity(),
                         viewProjection, nullptr, &instances, d.args->NativeId());
            continue;
        }
        Mesh* mesh = r->renderMesh();
        // Extra materials draw nothing: with three materials on a mesh of two sub-meshes, the
        // third is skipped.
        if (!mesh || item.subMesh >= mesh->subMeshCount()) continue;
        MeshId id = mesh->NativeId();
        const PropertySheet* block = r->propertyBlockFor(item.subMesh);
        // The texture is set on a copy, which leaves the renderer's own block unchanged.
        // scratchBlock_ is free to use here because the flush above has already drawn with it.
        if (Texture* t = r->batchTexture()) {
            // A sprite drawn alone (it has a block): its texture still comes from the sprite.
            if (block)
                scratchBlock_ = *block;
            else
                scratchBlock_.Clear();
            scratchBlock_.SetTexture(Material::MainTexId(), t);
            block = &scratchBlock_;
        }
        frame_.drawCalls += outline_.Draw(*r, *mesh, item.subMesh, viewProjection);
        DrawMaterial(item.material, id, mesh->subMeshRange(item.subMesh), r->renderMatrix(), viewProjection,
                     block, nullptr, 0);
    }
    // The loop flushes only when a later item forces it, so the last batch is still waiting here
    // and needs this camera's matrix.
    FlushBatch(viewProjection);
}

// Passes the image from effect to effect. With three effects it goes rendered, A, B, final target;
// A is released after the second effect and B after the third, once each has been read. `rendered`
// is left out of that release and given back at the end. A camera without a target texture hands
// the last effect a null destination. It is called only when effects_ is not empty.
void RenderSystem::RunImageEffects(Camera& camera, RenderTexture* rendered) {
    RenderTexture* finalTarget = camera.targetTexture.get();
    RenderTexture* source = rendered;
    for (size_t i = 0; i < effects_.size(); ++i) {
        bool last = i + 1 == effects_.size();
        RenderTexture* destination =
            last ? finalTarget : RenderTexture::GetTemporary(source->width(), source->height());
        effects_[i]->OnRenderImage(source, destination);
        if (source != rendered) RenderTexture::ReleaseTemporary(source);
        source = destination;
    }
    RenderTexture::ReleaseTemporary(rendered);
}

}  // namespace engine
