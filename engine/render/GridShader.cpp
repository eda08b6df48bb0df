// engine/render/GridShader.cpp
#include "engine/render/GridShader.h"

#include <memory>

#include "engine/render/BuiltinShaders.h"
#include "engine/render/Shader.h"

namespace engine {

namespace {

const char* const kGridFragment = R"(
precision mediump float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _LineColor;
uniform int _GridParamsX;
uniform int _GridParamsY;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
void main() {
    vec4 col = texture(_MainTex, v_uv) * v_color * _Color;
    vec2 cells = vec2(float(max(_GridParamsX, 1)), float(max(_GridParamsY, 1)));
    vec2 g = v_uv * cells;
    // Distance to the nearest line in pixels, so lines stay thin at every cell count.
    vec2 d = abs(fract(g - 0.5) - 0.5) / max(fwidth(g), vec2(1e-5));
    float line = 1.0 - clamp(min(d.x, d.y) - 0.5, 0.0, 1.0);
    fragColor = vec4(mix(col.rgb, _LineColor.rgb, line * _LineColor.a), col.a);
}
)";

}  // namespace

void RegisterGridShader() {
    const RenderState transparent{BlendMode::Alpha, true, false, CullMode::Off};
    auto shader = std::make_unique<Shader>("UI/GridDraw", std::vector<ShaderPass>{{TexturedVertexSource(), kGridFragment, transparent}},
                                           RenderQueue::Transparent);
    // Defaults are copied into a material when it is constructed, so they are set before the
    // shader is registered.
    shader->defaults.SetColor(ShaderProperty::ToId("_Color"), Color::White());
    shader->defaults.SetColor(ShaderProperty::ToId("_LineColor"), Color(0.1f, 0.12f, 0.2f, 0.35f));
    shader->defaults.SetInt(ShaderProperty::ToId("_GridParamsX"), 1);
    shader->defaults.SetInt(ShaderProperty::ToId("_GridParamsY"), 1);
    Shader::Register(std::move(shader));
}

}  // namespace engine
