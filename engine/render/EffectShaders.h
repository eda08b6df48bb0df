// engine/render/EffectShaders.h
#pragma once

namespace engine {

/// Registers the shaders that content and game code name, with the properties they read:
///   "ImageEffect/EdgeDetection"  "_EdgeOnly", "_EdgeColor", "_BackgroundColor"; pass 0 over
///                                the background, pass 1 adds the edges to the image
///   "ImageEffect/Blur"           "_BlurSize"; pass 0 horizontal, pass 1 vertical
///   "ImageEffect/BlurAdditive"   "_BlurTex", "_ColorMultiplier", "_CenterX", "_CenterY",
///                                "_CenterRadius", "_ShadowParams", "_Control": sharp inside
///                                the centre circle, the blurred image outside it
///   "ImageEffect/RadialBlur"     "_Level" (int samples), "_CenterX", "_CenterY", "_Radius"
///   "ImageEffect/ScreenColor"    "_ColorMultiplier", "_Color"
///   "ImageEffect/ThermalImaging" "_Emission", "_EmissionColor", "_NegativeAmount",
///                                "_RemapTextR", "_RemapTextG", "_RemapTextB" (gradients
///                                looked up by brightness)
///   "Sprites/SpriteSheet"        "_Row", "_Col", "_EmptyFrame", "_Duration", "_TimeTick"
///   "UI/UIOutlineEx"             "_OutlineColor": the texture inside the bounds in the
///                                vertex's uv1, the outline colour in the margin around them
///   "UI/ColorFilter"             "_Filter": 0 the picture, 1 its grey
///   "Custom/HeightReveal"        "_Height": lit below that height of the object's own
///                                space; above it nothing, or with "_GhostColor" of some
///                                alpha a flat checker of that colour
void RegisterEffectShaders();

}  // namespace engine
