/*
 * Builds image effects and a few sprite, UI and world shaders from pieces of GLSL and registers
 * them with their defaults. The image effects join kFragmentHead and a body through Fragment and
 * pair the result with TexturedVertexSource; the outline and height shaders bring both stages of
 * their own. Add registers a shader and returns it, and RegisterEffectShaders sets further
 * defaults through that pointer. Extra textures such as _BlurTex and the remap ramps, and the
 * running _TimeTick, get no default here and have to come from the user of the material.
 */
#include "engine/render/EffectShaders.h"

#include <memory>
#include <string>

#include "engine/render/BuiltinShaders.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {


/// Every fragment body starts with this.
const char* const kFragmentHead = R"(
precision mediump float;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
float luminance(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
)";

// Sobel on brightness: e is 1 on flat areas and falls to 0 on an edge.
const char* const kEdgeCommon = R"(
uniform float _EdgeOnly;
uniform vec4 _EdgeColor;
uniform vec4 _BackgroundColor;
float edgeFactor() {
    vec2 t = _MainTex_TexelSize.xy;
    float s[9];
    for (int i = 0; i < 9; ++i)
        s[i] = luminance(texture(_MainTex, v_uv + vec2(float(i % 3 - 1), float(i / 3 - 1)) * t).rgb);
    float gx = -s[0] - 2.0 * s[3] - s[6] + s[2] + 2.0 * s[5] + s[8];
    float gy = -s[0] - 2.0 * s[1] - s[2] + s[6] + 2.0 * s[7] + s[8];
    return clamp(1.0 - abs(gx) - abs(gy), 0.0, 1.0);
}
)";
// _EdgeOnly fades the image out to _BackgroundColor while the edges stay. A vertical boundary with
// a brightness step of 0.1 gives gx = 0.1 + 0.2 + 0.1 = 0.4, so e is 0.6 and the pixel is 40% edge
// colour; from a step of 0.25 on it is all edge colour.
const char* const kEdgeOverBackground = R"(
void main() {
    float e = edgeFactor();
    vec4 image = texture(_MainTex, v_uv);
    vec4 withEdge = mix(_EdgeColor, image, e);
    vec4 onlyEdge = mix(_EdgeColor, _BackgroundColor, e);
    fragColor = mix(withEdge, onlyEdge, _EdgeOnly);
}
)";
// Adds light on edges instead of replacing the image, so the default black _EdgeColor changes
// nothing. The max means an _EdgeOnly below 1 does not dim the edges, while a value above 1
// strengthens them. _BackgroundColor is not used.
const char* const kEdgeAdded = R"(
void main() {
    float e = edgeFactor();
    vec4 image = texture(_MainTex, v_uv);
    fragColor = vec4(image.rgb + _EdgeColor.rgb * _EdgeColor.a * (1.0 - e) * max(_EdgeOnly, 1.0), image.a);
}
)";

// Five-tap Gaussian along one axis, taps spread by _BlurSize texels.
std::string BlurPass(const char* axis) {
    // `axis` is pasted in as GLSL source, so it must be a vec2 expression. The weights sum to
    // 0.4026 + 2 * 0.2442 + 2 * 0.0545 = 1, which keeps the brightness. A _BlurSize of 0 or less
    // puts all five taps on the same spot and returns the image unchanged.
    return std::string(R"(
uniform float _BlurSize;
void main() {
    vec2 step = )") +
           axis + R"( * _MainTex_TexelSize.xy * max(_BlurSize, 0.0);
    vec4 sum = texture(_MainTex, v_uv) * 0.4026;
    sum += (texture(_MainTex, v_uv + step) + texture(_MainTex, v_uv - step)) * 0.2442;
    sum += (texture(_MainTex, v_uv + 2.0 * step) + texture(_MainTex, v_uv - 2.0 * step)) * 0.0545;
    fragColor = sum;
}
)";
}

// Expects the already blurred image in _BlurTex. With a radius of 0.15 and a ring of 0.02 the
// picture is sharp up to 0.15, an even mix at 0.16 and blurred from 0.17. The distance is measured
// in uv, so the circle becomes an ellipse on an image that is not square. _Control 0 gives back
// the sharp image.
const char* const kBlurAdditive = R"(
uniform sampler2D _BlurTex;
uniform float _ColorMultiplier;
uniform float _CenterX;
uniform float _CenterY;
uniform float _CenterRadius;
uniform float _ShadowParams;
uniform float _Control;
void main() {
    vec4 sharp = texture(_MainTex, v_uv);
    vec4 blurred = texture(_BlurTex, v_uv);
    float d = distance(v_uv, vec2(_CenterX, _CenterY));
    // _ShadowParams is the width of the soft ring between the sharp centre and the blur.
    float outside = smoothstep(_CenterRadius, _CenterRadius + max(_ShadowParams, 0.0001), d) * clamp(_Control, 0.0, 1.0);
    fragColor = mix(sharp, vec4(blurred.rgb * _ColorMultiplier, blurred.a), outside);
}
)";

// Averages samples taken from the pixel towards the centre. At distance 0.7 with _Radius 0.5 and
// 10 levels, reach is 0.2 and each step 0.2 * 0.1 / 10 = 0.002. Inside the radius the step is 0,
// which leaves the image as it is. The length test keeps normalize away from a zero vector, and
// the clamp keeps the divisor equal to the number of samples taken.
const char* const kRadialBlur = R"(
uniform int _Level;
uniform float _CenterX;
uniform float _CenterY;
uniform float _Radius;
void main() {
    vec2 toCenter = vec2(_CenterX, _CenterY) - v_uv;
    float reach = max(length(toCenter) - _Radius, 0.0);
    int level = clamp(_Level, 1, 32);
    vec2 step = length(toCenter) > 0.0 ? normalize(toCenter) * reach * 0.1 / float(level) : vec2(0.0);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < 32; ++i) {
        if (i >= level) break;
        sum += texture(_MainTex, v_uv + step * float(i));
    }
    fragColor = sum / float(level);
}
)";

const char* const kScreenColor = R"(
uniform float _ColorMultiplier;
uniform vec4 _Color;
void main() {
    vec4 image = texture(_MainTex, v_uv);
    fragColor = vec4(image.rgb * _Color.rgb * _ColorMultiplier, image.a);
}
)";

// Brightness is the x position in three ramp textures, each supplying its own channel. At
// _NegativeAmount 1 it is inverted, so a luminance of 0.2 reads the ramps at 0.8.
const char* const kThermal = R"(
uniform float _Emission;
uniform vec4 _EmissionColor;
uniform float _NegativeAmount;
uniform sampler2D _RemapTextR;
uniform sampler2D _RemapTextG;
uniform sampler2D _RemapTextB;
void main() {
    vec4 image = texture(_MainTex, v_uv);
    float heat = mix(luminance(image.rgb), 1.0 - luminance(image.rgb), clamp(_NegativeAmount, 0.0, 1.0));
    vec2 at = vec2(heat, 0.5);
    vec3 remapped = vec3(texture(_RemapTextR, at).r, texture(_RemapTextG, at).g, texture(_RemapTextB, at).b);
    fragColor = vec4(remapped + _EmissionColor.rgb * _Emission * heat, image.a);
}
)";

// Frames run left to right, top row first; the last _EmptyFrame cells are unused.
const char* const kSpriteSheet = R"(
uniform vec4 _Color;
uniform float _Row;
uniform float _Col;
uniform float _EmptyFrame;
uniform float _Duration;
uniform float _TimeTick;
void main() {
    float rows = max(_Row, 1.0), cols = max(_Col, 1.0);
    float frames = max(rows * cols - _EmptyFrame, 1.0);
    float phase = _Duration > 0.0 ? fract(_TimeTick / _Duration) : 0.0;
    float frame = min(floor(phase * frames), frames - 1.0);
    vec2 cell = vec2(mod(frame, cols), rows - 1.0 - floor(frame / cols));
    vec2 uv = (cell + fract(v_uv)) / vec2(cols, rows);
    fragColor = texture(_MainTex, uv) * v_color * _Color;
}
)";

// Passes uv on without _MainTex_ST because a_uv1 holds the texture bounds in the same raw
// coordinates; scaling only one of them would break the inside test. The mesh must fill uv1, as
// zero bounds make almost everything count as outside.
const std::string kOutlineVertex = std::string(kStandardVertexInputs) + R"(
layout(location = 8) in vec4 a_uv1;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_bounds;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_bounds = a_uv1;
    gl_Position = gp_MatrixMVP * vec4(a_position, 1.0);
}
)";
// Outside the bounds the texture is not used: the pixel takes _OutlineColor, with its alpha scaled
// by the vertex alpha so that the outline fades together with the graphic.
const char* const kOutlineFragment = R"(
precision mediump float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _OutlineColor;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_bounds;
out vec4 fragColor;
void main() {
    bool inside = all(greaterThanEqual(v_uv, v_bounds.xy)) && all(lessThanEqual(v_uv, v_bounds.zw));
    fragColor = inside ? texture(_MainTex, v_uv) * v_color * _Color : _OutlineColor * vec4(1.0, 1.0, 1.0, v_color.a);
}
)";

// _Filter runs from full colour at 0 to grey at 1 and leaves alpha alone: pure red at 0.5 becomes
// about (0.65, 0.15, 0.15).
const char* const kColorFilter = R"(
uniform vec4 _Color;
uniform float _Filter;
void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color * _Color;
    fragColor = vec4(mix(c.rgb, vec3(luminance(c.rgb)), clamp(_Filter, 0.0, 1.0)), c.a);
}
)";

// The height is compared in the object's own space, so a building that is moved, scaled or
// pulsing keeps its line. Above the line the object is dropped, or, with a ghost colour of
// some alpha, drawn flat in that colour through a screen checker: the outline of what is
// still to come.
const std::string kRevealVertex = std::string(kStandardVertexInputs) + R"(
uniform vec4 _MainTex_ST;
out vec2 v_uv;
out vec3 v_normal;
out float v_localY;
void main() {
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_normal = mat3(gp_ObjectToWorld) * a_normal;
    v_localY = a_position.y;
    gl_Position = gp_MatrixMVP * vec4(a_position, 1.0);
}
)";
// The ghost colour's alpha is only a switch, since ghost pixels are written with alpha 1. The look
// of transparency comes from dropping every other block of 2 by 2 pixels: pixel (0, 0) is in cell
// (0, 0) and stays, pixel (2, 0) is in cell (1, 0) and is discarded.
const char* const kRevealFragment = R"(
precision mediump float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _GhostColor;
uniform vec4 _LightDirection;
uniform vec4 _AmbientColor;
uniform float _Height;
in vec2 v_uv;
in vec3 v_normal;
in float v_localY;
out vec4 fragColor;
void main() {
    float lambert = max(dot(normalize(v_normal), normalize(_LightDirection.xyz)), 0.0);
    // A face lying on the line (the top of a building fully built) stays drawn: the line
    // comes from transformed bounds and is off by rounding.
    if (v_localY > _Height + 0.002) {
        ivec2 cell = ivec2(gl_FragCoord.xy) / 2;
        if (_GhostColor.a <= 0.0 || (cell.x + cell.y) % 2 == 1) discard;
        fragColor = vec4(_GhostColor.rgb * (0.8 + 0.2 * lambert), 1.0);
        return;
    }
    vec4 albedo = texture(_MainTex, v_uv) * _Color;
    fragColor = vec4(albedo.rgb * (_AmbientColor.rgb + vec3(lambert) * (1.0 - _AmbientColor.rgb)), albedo.a);
}
)";

// The head must come first, as the bodies use its samplers, varyings and luminance.
// kOutlineFragment and kRevealFragment declare these inputs themselves and must not go through
// here, or names would be declared twice.
std::string Fragment(const std::string& body) {
    return kFragmentHead + body;
}

// For drawing over a whole target: depth is neither tested nor written, so nothing already there
// can hide the image.
constexpr RenderState kImage{BlendMode::Opaque, false, false, CullMode::Off};
constexpr RenderState kTransparent{BlendMode::Alpha, true, false, CullMode::Off};
constexpr RenderState kOpaque{BlendMode::Opaque, true, true, CullMode::Back};

Shader* Add(const char* name, std::vector<ShaderPass> passes, int queue) {
    auto shader = std::make_unique<Shader>(name, std::move(passes), queue);
    shader->defaults.SetColor(ShaderProperty::ToId("_Color"), Color::White());
    // Ownership moves to the registry; the returned pointer is for setting more defaults and must
    // not be deleted.
    return Shader::Register(std::move(shader));
}

void SetFloat(Shader* s, const char* name, float v) {
    s->defaults.SetFloat(ShaderProperty::ToId(name), v);
}

}  // namespace

// Run this after static initialisation, which builds kOutlineVertex and kRevealVertex. `s` is
// reused for one shader after another, so each default has to stay below the Add it belongs to.
void RegisterEffectShaders() {
    const std::string edge = Fragment(std::string(kEdgeCommon));
    // The order fixes the pass numbers: 0 draws edges over the image or background, 1 adds them to
    // the image.
    Shader* s = Add("ImageEffect/EdgeDetection",
                    {{TexturedVertexSource(), edge + kEdgeOverBackground, kImage}, {TexturedVertexSource(), edge + kEdgeAdded, kImage}},
                    RenderQueue::Overlay);
    s->defaults.SetColor(ShaderProperty::ToId("_EdgeColor"), Color::Black());
    s->defaults.SetColor(ShaderProperty::ToId("_BackgroundColor"), Color::White());

    // Pass 0 blurs horizontally and pass 1 vertically. Feeding the result of one into the other
    // gives a full 5 by 5 blur with 10 samples instead of 25.
    s = Add("ImageEffect/Blur",
            {{TexturedVertexSource(), Fragment(BlurPass("vec2(1.0, 0.0)")), kImage},
             {TexturedVertexSource(), Fragment(BlurPass("vec2(0.0, 1.0)")), kImage}},
            RenderQueue::Overlay);
    SetFloat(s, "_BlurSize", 1);

    s = Add("ImageEffect/BlurAdditive", {{TexturedVertexSource(), Fragment(kBlurAdditive), kImage}}, RenderQueue::Overlay);
    SetFloat(s, "_ColorMultiplier", 1);
    SetFloat(s, "_CenterX", 0.5f);
    SetFloat(s, "_CenterY", 0.5f);
    SetFloat(s, "_CenterRadius", 0.15f);
    SetFloat(s, "_ShadowParams", 0.02f);
    SetFloat(s, "_Control", 1);

    s = Add("ImageEffect/RadialBlur", {{TexturedVertexSource(), Fragment(kRadialBlur), kImage}}, RenderQueue::Overlay);
    s->defaults.SetInt(ShaderProperty::ToId("_Level"), 10);
    SetFloat(s, "_CenterX", 0.5f);
    SetFloat(s, "_CenterY", 0.5f);
    // In uv the middle of each side is 0.5 from the centre and a corner 0.707, so by default only
    // the areas towards the corners blur.
    SetFloat(s, "_Radius", 0.5f);

    s = Add("ImageEffect/ScreenColor", {{TexturedVertexSource(), Fragment(kScreenColor), kImage}}, RenderQueue::Overlay);
    SetFloat(s, "_ColorMultiplier", 1);

    s = Add("ImageEffect/ThermalImaging", {{TexturedVertexSource(), Fragment(kThermal), kImage}}, RenderQueue::Overlay);
    SetFloat(s, "_Emission", 1);
    SetFloat(s, "_NegativeAmount", 1);
    s->defaults.SetColor(ShaderProperty::ToId("_EmissionColor"), Color::Black());

    s = Add("Sprites/SpriteSheet", {{TexturedVertexSource(), Fragment(kSpriteSheet), kTransparent}},
            RenderQueue::Transparent);
    // Two by two frames over 2 units of time: at _TimeTick 1.2 the phase is 0.6, which gives frame
    // 2, the left cell of the bottom row. A _Duration of 0 would hold the first frame.
    SetFloat(s, "_Row", 2);
    SetFloat(s, "_Col", 2);
    SetFloat(s, "_Duration", 2);

    s = Add("UI/UIOutlineEx", {{kOutlineVertex, kOutlineFragment, kTransparent}}, RenderQueue::Transparent);
    s->defaults.SetColor(ShaderProperty::ToId("_OutlineColor"), Color::Black());

    // The result is not kept, so `s` still points to the outline shader after this line.
    Add("UI/ColorFilter", {{TexturedVertexSource(), Fragment(kColorFilter), kTransparent}}, RenderQueue::Transparent);

    s = Add("Custom/HeightReveal", {{kRevealVertex, kRevealFragment, kOpaque}}, RenderQueue::Geometry);
    // The light formula and these two defaults match Lit/Diffuse, so the part below the line looks
    // the same under both shaders; change them together.
    s->defaults.SetVector(ShaderProperty::ToId("_LightDirection"), {0.3f, 1.0f, -0.5f, 0});
    s->defaults.SetColor(ShaderProperty::ToId("_AmbientColor"), Color(0.45f, 0.45f, 0.45f, 1));
    s->defaults.SetColor(ShaderProperty::ToId("_GhostColor"), Color(1, 1, 1, 0));
    // A line this high leaves ordinary objects drawn whole until a material lowers it.
    SetFloat(s, "_Height", 1e9f);
}

}  // namespace engine
