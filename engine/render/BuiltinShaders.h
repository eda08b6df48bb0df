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

/// The vertex body of the textured built-ins: uv through _MainTex_ST, vertex colour, MVP.
const char* TexturedVertexSource();

}  // namespace engine
