/*
 * Holds the GLSL of the engine's built-in shaders as string constants and registers them under
 * fixed names. RegisterBuiltinShaders pairs a vertex body with a fragment body and a RenderState
 * through Pass; Add then wraps the passes in a Shader, fills its default properties and hands it
 * to the registry. The vertex bodies, except the instanced one, start with kStandardVertexInputs,
 * so attribute locations and matrix names agree. A varying that a fragment body reads has to be
 * written by the vertex body it is paired with.
 */
#include "engine/render/BuiltinShaders.h"

#include <memory>

#include "engine/render/Shader.h"

namespace engine {

// The locations must match the mesh vertex layout, attributes 0 to 3. A plain pointer to a literal
// is set before dynamic initialisation runs, so string constants in other files can be built from
// it at start-up in whatever order they come.
const char* const kStandardVertexInputs = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 gp_MatrixMVP;
uniform mat4 gp_ObjectToWorld;
uniform mat4 gp_MatrixVP;
)";

// The string is static, so the returned pointer stays valid until static objects are destroyed at
// exit. _MainTex_ST holds the scale in xy and the offset in zw: with (2, 2, 0.5, 0) a uv of (0.25,
// 0.5) becomes (1, 1).
const char* TexturedVertexSource() {
    // Built on first use: other files' shader tables may ask for it during their own start-up.
    static const std::string source = std::string(kStandardVertexInputs) + R"(
uniform vec4 _MainTex_ST;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_color = a_color;
    gl_Position = gp_MatrixMVP * vec4(a_position, 1.0);
}
)";
    return source.c_str();
}

namespace {


const char* const kColorFragment = R"(
precision mediump float;
uniform vec4 _Color;
out vec4 fragColor;
void main() { fragColor = _Color; }
)";

const char* const kVertexColorFragment = R"(
precision mediump float;
uniform vec4 _Color;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
void main() { fragColor = v_color * _Color; }
)";

// Leaves v_color out of the product, unlike kSpriteFragment, so a mesh's vertex colours do not
// tint these materials.
const char* const kTextureFragment = R"(
precision mediump float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, v_uv) * _Color; }
)";

// A grid of rounded tiles over a background, one tile a texture unit (times _Tiles), edges
// smoothed over one pixel: floors and boards without a texture.
const char* const kRoundedTilesFragment = R"(
precision mediump float;
uniform vec4 _Color;
uniform vec4 _BackColor;
uniform float _Tiles;
uniform float _TileGap;
uniform float _TileRadius;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
void main() {
    vec2 p = fract(v_uv * _Tiles) - 0.5;
    float inner = 0.5 - _TileGap * 0.5;
    vec2 q = abs(p) - vec2(inner - _TileRadius);
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - _TileRadius;
    float w = max(fwidth(d), 0.0001);
    fragColor = mix(_Color, _BackColor, smoothstep(-w, w, d));
}
)";

const char* const kSpriteFragment = R"(
precision mediump float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
void main() { fragColor = texture(_MainTex, v_uv) * v_color * _Color; }
)";

// The mat3 drops the translation, which must not affect a direction. Scaling and interpolation can
// change the normal's length, so kLitFragment normalises it again.
const std::string kLitVertex = std::string(kStandardVertexInputs) + R"(
uniform vec4 _MainTex_ST;
out vec2 v_uv;
out vec3 v_normal;
void main() {
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_normal = mat3(gp_ObjectToWorld) * a_normal;
    gl_Position = gp_MatrixMVP * vec4(a_position, 1.0);
}
)";

// The light factor runs from _AmbientColor up to 1 and does not pass it while ambient is within
// 0..1: with ambient 0.45, a lambert of 0.5 gives 0.45 + 0.5 * 0.55 = 0.725, and a face turned
// away keeps 0.45.
const char* const kLitFragment = R"(
precision mediump float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _LightDirection;   // towards the light, world space
uniform vec4 _AmbientColor;
in vec2 v_uv;
in vec3 v_normal;
out vec4 fragColor;
void main() {
    float lambert = max(dot(normalize(v_normal), normalize(_LightDirection.xyz)), 0.0);
    vec4 albedo = texture(_MainTex, v_uv) * _Color;
    fragColor = vec4(albedo.rgb * (_AmbientColor.rgb + vec3(lambert) * (1.0 - _AmbientColor.rgb)), albedo.a);
}
)";

// Glyphs come from a signed-distance atlas: 0.5 is the outline of the glyph, and the
// distance gives outline and underlay for free.
const char* const kTextFragment = R"(
precision mediump float;
uniform sampler2D _MainTex;
uniform vec4 _FaceColor;
uniform float _FaceDilate;
uniform float _Softness;
uniform vec4 _OutlineColor;
uniform float _OutlineWidth;
uniform float _OutlineSoftness;
uniform vec4 _UnderlayColor;
uniform float _UnderlayOffsetX;
uniform float _UnderlayOffsetY;
uniform float _UnderlaySoftness;
uniform vec4 _MainTex_TexelSize;
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
void main() {
    float d = texture(_MainTex, v_uv).a;
    float w = max(fwidth(d), 0.001) + _Softness;
    float edge = 0.5 - _FaceDilate * 0.5;
    float face = smoothstep(edge - w, edge + w, d);
    float outlineEdge = edge - _OutlineWidth * 0.5;
    float outline = smoothstep(outlineEdge - w - _OutlineSoftness, outlineEdge + w, d);
    vec4 faceColor = v_color * _FaceColor;
    vec4 col = mix(_OutlineColor, faceColor, _OutlineWidth > 0.0 ? face : 1.0);
    col.a *= _OutlineWidth > 0.0 ? outline : face;
    vec2 offset = vec2(_UnderlayOffsetX, _UnderlayOffsetY) * _MainTex_TexelSize.xy * 8.0;
    float du = texture(_MainTex, v_uv - offset).a;
    float under = smoothstep(edge - w - _UnderlaySoftness, edge + w, du) * _UnderlayColor.a;
    vec3 rgb = mix(_UnderlayColor.rgb, col.rgb, col.a);
    float a = col.a + under * (1.0 - col.a);
    fragColor = vec4(a > 0.0 ? (col.rgb * col.a + _UnderlayColor.rgb * under * (1.0 - col.a)) / a : rgb, a);
}
)";

// Scales, then rotates, then moves each instance. gp_ObjectToWorld is not applied, so i_position
// is in world space, and uv skips _MainTex_ST. rotate expects a unit quaternion: (0, 0, 0.7071,
// 0.7071) turns (1, 0, 0) into (0, 1, 0), and (0, 0, 0, 1) changes nothing.
const char* const kInstancedVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec3 i_position;
layout(location = 5) in vec4 i_color;
layout(location = 6) in vec3 i_scale;
layout(location = 7) in vec4 i_rotation;
uniform mat4 gp_MatrixVP;
out vec2 v_uv;
out vec4 v_color;
vec3 rotate(vec4 q, vec3 v) { return v + 2.0 * cross(q.xyz, cross(q.xyz, v) + q.w * v); }
void main() {
    v_uv = a_uv;
    v_color = a_color * i_color;
    vec3 world = i_position + rotate(i_rotation, a_position * i_scale);
    gl_Position = gp_MatrixVP * vec4(world, 1.0);
}
)";

ShaderPass Pass(std::string vertex, const char* fragment, RenderState state) {
    return ShaderPass{std::move(vertex), fragment, state};
}

constexpr RenderState kOpaque{BlendMode::Opaque, true, true, CullMode::Back};
// Tests depth so that solid geometry in front still hides the surface, but does not write it, or a
// near transparent surface drawn first would cut out those behind it.
constexpr RenderState kTransparent{BlendMode::Alpha, true, false, CullMode::Off};
constexpr RenderState kOverlay{BlendMode::Opaque, false, false, CullMode::Off};

// `defaults` may be null. It is a plain function pointer, so a lambda passed here cannot capture.
void Add(const char* name, std::vector<ShaderPass> passes, int queue, void (*defaults)(PropertySheet&)) {
    auto shader = std::make_unique<Shader>(name, std::move(passes), queue);
    if (defaults) defaults(shader->defaults);
    // The defaults are filled in before this because the move gives the shader away and leaves the
    // local pointer null.
    Shader::Register(std::move(shader));
}

void WhiteColor(PropertySheet& d) {
    d.SetColor(ShaderProperty::ToId("_Color"), Color::White());
}

}  // namespace

// Must run after static initialisation, since kLitVertex is a namespace-scope string built during
// it.
void RegisterBuiltinShaders() {
    Add("Unlit/Color", {Pass(TexturedVertexSource(), kColorFragment, kOpaque)}, RenderQueue::Geometry, WhiteColor);
    Add("Unlit/Texture", {Pass(TexturedVertexSource(), kTextureFragment, kOpaque)}, RenderQueue::Geometry,
        WhiteColor);
    // Same GLSL as Unlit/Texture; only the state and the queue differ.
    Add("Unlit/Transparent", {Pass(TexturedVertexSource(), kTextureFragment, kTransparent)},
        RenderQueue::Transparent, WhiteColor);
    Add("Unlit/RoundedTiles", {Pass(TexturedVertexSource(), kRoundedTilesFragment, kOpaque)}, RenderQueue::Geometry,
        [](PropertySheet& d) {
            d.SetColor(ShaderProperty::ToId("_Color"), Color::White());
            d.SetColor(ShaderProperty::ToId("_BackColor"), Color::Black());
            d.SetFloat(ShaderProperty::ToId("_Tiles"), 1);
            // With a gap of 0.1 a tile reaches 0.5 - 0.05 = 0.45 from the middle of its cell, so
            // it covers 0.05 to 0.95. Keep the radius at or below that 0.45, or the corner centres
            // cross over the middle.
            d.SetFloat(ShaderProperty::ToId("_TileGap"), 0.1f);
            d.SetFloat(ShaderProperty::ToId("_TileRadius"), 0.15f);
        });
    Add("Lit/Diffuse", {Pass(kLitVertex, kLitFragment, kOpaque)}, RenderQueue::Geometry,
        [](PropertySheet& d) {
            d.SetColor(ShaderProperty::ToId("_Color"), Color::White());
            // Only the direction counts, as the fragment body normalises it, so the vector must
            // not be zero.
            d.SetVector(ShaderProperty::ToId("_LightDirection"), {0.3f, 1.0f, -0.5f, 0});
            d.SetColor(ShaderProperty::ToId("_AmbientColor"), Color(0.45f, 0.45f, 0.45f, 1));
        });
    Add("Sprites/Default", {Pass(TexturedVertexSource(), kSpriteFragment, kTransparent)}, RenderQueue::Transparent,
        WhiteColor);
    // Lines draw after the transparent geometry they are usually laid over.
    Add("Lines/Default", {Pass(TexturedVertexSource(), kSpriteFragment, kTransparent)},
        RenderQueue::Transparent + 100, WhiteColor);
    Add("Text/Default", {Pass(TexturedVertexSource(), kTextFragment, kTransparent)}, RenderQueue::Transparent,
        [](PropertySheet& d) {
            d.SetColor(ShaderProperty::ToId("_FaceColor"), Color::White());
            d.SetColor(ShaderProperty::ToId("_OutlineColor"), Color::Black());
            // Alpha 0 switches the underlay off: `under` becomes 0 and the glyph keeps its own
            // colour and alpha.
            d.SetColor(ShaderProperty::ToId("_UnderlayColor"), Color(0, 0, 0, 0));
        });
    Add("Hidden/BlitCopy", {Pass(TexturedVertexSource(), kTextureFragment, kOverlay)}, RenderQueue::Overlay,
        WhiteColor);
    // Debug lines over everything: vertex colours, no depth, both faces, inverted backdrop.
    Add("Hidden/Internal-Colored",
        {Pass(TexturedVertexSource(), kVertexColorFragment,
              RenderState{BlendMode::InvertDestination, false, false, CullMode::Off})},
        RenderQueue::Overlay, WhiteColor);
    Add("Instanced/Default", {Pass(kInstancedVertex, kSpriteFragment, kOpaque)}, RenderQueue::Geometry,
        WhiteColor);
}

}  // namespace engine
