// game/ui/ImageEffect_Base.h
#pragma once
#include <memory>

#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

namespace engine {
class RenderTexture;
class Shader;
}  // namespace engine

namespace game {

/// Base of the camera image effects: a material made from `EffectShader` when none is set,
/// through which the camera's image is drawn (all passes) after SetParams. Without a
/// material the image is copied unchanged.
class ImageEffect_Base : public engine::ImageEffect {
    GP_OBJECT(ImageEffect_Base, engine::ImageEffect)

public:
    engine::Shader* EffectShader = nullptr;
    std::shared_ptr<engine::Material> EffectMaterial;

    void Awake() override;
    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

    virtual void OnInit() {}
    virtual void SetParams() {}
    virtual void OnRender(engine::RenderTexture* source, engine::RenderTexture* destination);

protected:
    /// A material of `shader` when `material` is empty (the shared shape of the effects' set-up).
    static void EnsureMaterial(std::shared_ptr<engine::Material>& material, engine::Shader* shader);
    /// Blurs `source` into a new temporary of its size: down-sampled by `downSample` bits,
    /// then `iterations` rounds of `blur`'s horizontal (0) and vertical (1) passes. The
    /// caller releases the result.
    static engine::RenderTexture* Blur(engine::RenderTexture* source, engine::Material* blur, int downSample,
                                       int iterations);
};

}  // namespace game
