// engine/render/BuiltinShaders.h
#pragma once

namespace engine {

/// Registers the engine's own shaders: "Unlit/Color", "Unlit/Texture", "Unlit/Transparent",
/// "Lit/Diffuse", "Sprites/Default", "Lines/Default", "Text/Default", "Hidden/BlitCopy",
/// "Instanced/Default" (per-instance position, colour, scale and rotation buffers).
void RegisterBuiltinShaders();

/// The vertex inputs and outputs every built-in shader shares; a module writing its own
/// shader may start its vertex body with it.
extern const char* const kStandardVertexInputs;

}  // namespace engine
