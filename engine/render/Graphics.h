// engine/render/Graphics.h
#pragma once
#include <memory>

#include "engine/render/Device.h"

namespace engine {

class Material;
class RenderTexture;

/// The current graphics device, or none (headless game logic: nothing renders and render
/// components cost nothing). Assets upload themselves lazily to the current device; a new
/// device bumps the generation so that they upload again.
class Graphics {
public:
    static Device* device() { return device_.get(); }
    static bool hasDevice() { return device_ != nullptr; }
    /// Installs a device (null removes it); the previous one and everything made on it go.
    static void SetDevice(std::unique_ptr<Device> device);
    static unsigned generation() { return generation_; }

    /// Draws `source` into `destination` (null: the screen) through a pass of `material`
    /// (-1: every pass in order); the source is the material's "_MainTex". Without a material
    /// a plain copy.
    static void Blit(RenderTexture* source, RenderTexture* destination, Material* material = nullptr,
                     int pass = -1);
    /// Makes `target` (null: the screen) the current target with its full viewport.
    static void SetRenderTarget(RenderTexture* target);

private:
    static inline std::unique_ptr<Device> device_;
    static inline unsigned generation_ = 1;
};

}  // namespace engine
