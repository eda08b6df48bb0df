/*
 * Creates device textures and framebuffers on demand and lends out temporary ones from a pool
 * shared by the whole program. NativeId and NativeTarget both go through EnsureNative, so the
 * colour texture and its framebuffer are made together, and made again once the graphics
 * generation has moved on. GetTemporary hands out a raw pointer and ReleaseTemporary only marks
 * the entry free, so the pool stays the owner until ReleaseUnusedTemporaries erases the free
 * entries.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"

namespace engine {

namespace {
struct PoolEntry {
    std::shared_ptr<RenderTexture> texture;
    bool inUse = false;
};
std::vector<PoolEntry>& Pool() {
    static std::vector<PoolEntry> pool;
    return pool;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, bool depth) : depth_(depth) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    format_ = TextureFormat::RGBA8;
}

RenderTexture::~RenderTexture() {
    // A handle means something only to the generation that made it, so one from an earlier
    // generation is not passed to the current device.
    if (target_ && generation_ == Graphics::generation() && Graphics::device())
        Graphics::device()->DestroyTarget(target_);
    target_ = 0;
}

void RenderTexture::EnsureNative() {
    Device* device = Graphics::device();
    if (!device) return;
    // Old handles are zeroed, not destroyed, because they belonged to the previous generation; the
    // zero id then triggers creation below.
    if (generation_ != Graphics::generation()) {
        id_ = 0;
        target_ = 0;
        generation_ = Graphics::generation();
    }
    if (!id_) {
        id_ = device->CreateTexture(width_, height_, format_, filterMode, wrapMode, nullptr);
        target_ = device->CreateTarget(id_, width_, height_, depth_);
    }
}

TextureId RenderTexture::NativeId() {
    EnsureNative();
    return id_;
}

TargetId RenderTexture::NativeTarget() {
    EnsureNative();
    return target_;
}

RenderTexture* RenderTexture::GetTemporary(int width, int height, bool depth, FilterMode filter) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    for (auto& e : Pool()) {
        RenderTexture& t = *e.texture;
        // Reuse needs an exact match: a free 256x256 entry does not serve a 128x128 request.
        if (!e.inUse && t.width() == width && t.height() == height && t.hasDepth() == depth &&
            t.filterMode == filter) {
            e.inUse = true;
            return &t;
        }
    }
    // Growing the pool may move its entries, but the textures sit behind shared_ptr, so pointers
    // lent earlier stay valid.
    PoolEntry& e = Pool().emplace_back();
    e.texture = std::make_shared<RenderTexture>(width, height, depth);
    e.texture->filterMode = filter;
    e.texture->name = "Temporary";
    e.inUse = true;
    return e.texture.get();
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    if (!texture) return;
    for (auto& e : Pool())
        if (e.texture.get() == texture) {
            e.inUse = false;
            return;
        }
    Log::Warning("RenderTexture: released a texture that is not a temporary");
}

void RenderTexture::ReleaseUnusedTemporaries() {
    auto& pool = Pool();
    pool.erase(std::remove_if(pool.begin(), pool.end(), [](const PoolEntry& e) { return !e.inUse; }),
               pool.end());
}

int RenderTexture::temporaryCount() {
    return static_cast<int>(Pool().size());
}

}  // namespace engine
