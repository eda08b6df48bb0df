// engine/render/RenderTexture.h
#pragma once
#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// A texture that cameras and blits draw into. Its pixels live on the device only.
class RenderTexture : public Texture {
public:
    /// Loaded from content as "<path>.json": {"width": 512, "height": 512, "depth": true}
    /// (RenderContent), so a camera and the picture that shows its image share one.
    static constexpr std::string_view kAssetKind = "RenderTexture";
    /// The largest side a content file may ask for.
    static constexpr int kMaxContentSize = 4096;

    RenderTexture(int width, int height, bool depth = true);
    ~RenderTexture() override;

    bool hasDepth() const { return depth_; }
    TextureId NativeId() override;
    /// The device framebuffer, created with its colour texture; 0 without a device.
    TargetId NativeTarget();

    /// A pooled render texture of at least this description; give it back with
    /// ReleaseTemporary. Steady-state frames reuse the same ones.
    static RenderTexture* GetTemporary(int width, int height, bool depth = false,
                                       FilterMode filter = FilterMode::Bilinear);
    static void ReleaseTemporary(RenderTexture* texture);
    /// Drops every pooled texture not in use (for a device change or a memory warning).
    static void ReleaseUnusedTemporaries();
    static int temporaryCount();

private:
    void EnsureNative();
    bool depth_ = false;
    TargetId target_ = 0;
};

}  // namespace engine
