// engine/render/ImageEffect.h
#pragma once
#include "engine/core/Component.h"

namespace engine {

class RenderTexture;

/// A component on a camera's object that processes the camera's finished image. With
/// several, they run in component order, each one's destination the next one's source;
/// the last writes into the camera's target (or the screen).
class ImageEffect : public Component {
    GP_OBJECT(ImageEffect, Component)
public:
    /// Draws `source` into `destination` (null: the screen). The default copies.
    virtual void OnRenderImage(RenderTexture* source, RenderTexture* destination);
    bool WantsUpdate() const override { return false; }
};

}  // namespace engine
