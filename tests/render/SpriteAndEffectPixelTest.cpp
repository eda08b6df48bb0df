/*
 * Draws small scenes offscreen, on a screen of 60 x 100 pixels, and counts coloured pixels to
 * check sprites and image effects. Each test builds its texture or shader in code, adds an
 * orthographic camera, renders a frame through the OffscreenTest fixture and compares exact
 * numbers. The sprite counts follow from one scale, 10 px a unit, so a change to the camera size,
 * the screen or a sprite's pixels per unit shifts them. The effect test renders into a texture of
 * its own and reads that back instead of the screen.
 */
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/render/OffscreenFixture.h"

namespace engine::test {
namespace {

using SpriteAndEffectPixelTest = OffscreenTest;

Camera* OrthoCamera(const Color& background) {
    auto* go = GameObject::Create("Camera");
    auto* cam = go->AddComponent<Camera>();
    // orthographicSize is half the height of the view, so 10 units span the 100 px and the world
    // origin lands on pixel (30, 50).
    cam->orthographic = true;
    cam->orthographicSize = 5;  // 10 px a unit on the 60 x 100 screen
    cam->backgroundColor = background;
    go->transform()->set_position({0, 0, -10});
    return cam;
}

/// An 8 x 4 image: left half red, right half blue.
std::shared_ptr<Texture> TwoColourImage() {
    auto t = std::make_shared<Texture>(8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            t->SetPixel(x, y, x < 4 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255});
    // Point sampling keeps the texels pure; a blend of red and blue at x = 4 would miss the exact
    // counts below.
    t->filterMode = FilterMode::Point;
    return t;
}

TEST_F(SpriteAndEffectPixelTest, SpriteFromAtlasDrawsItsOwnRectangle) {
    std::string error;
    auto atlas = SpriteAtlas::Parse(
        R"({"pixelsPerUnit": 2, "sprites": [{"name": "Red", "rect": [0, 0, 4, 4]}, {"name": "Blue", "rect": [4, 0, 4, 4]}]})",
        TwoColourImage(), "Test.json", error);
    ASSERT_TRUE(atlas) << error;
    auto blue = atlas->GetSprite("Blue");
    ASSERT_TRUE(blue);
    EXPECT_FALSE(atlas->GetSprite("Green"));
    OrthoCamera(Color::Black());
    auto* go = GameObject::Create("Sprite");
    go->AddComponent<SpriteRenderer>()->sprite = blue;  // 2 x 2 units: 20 x 20 px at the centre
    RenderFrame();
    EXPECT_EQ(CountNear({0, 0, 255, 255}, 20, 40, 40, 60), 400);
    // The same number over the whole screen shows that no blue lies outside the square, and zero
    // red that the neighbouring rectangle does not bleed in.
    EXPECT_EQ(CountNear({0, 0, 255, 255}), 400);
    EXPECT_EQ(CountNear({255, 0, 0, 255}), 0);
}

TEST_F(SpriteAndEffectPixelTest, SlicedSpriteKeepsItsBorders) {
    // A 6 x 6 sprite, a 2 px red frame around blue, at 2 px a unit: its borders are 1 unit
    // (10 px on screen) whatever size it is stretched to.
    auto t = std::make_shared<Texture>(6, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            bool frame = x < 2 || x >= 4 || y < 2 || y >= 4;
            t->SetPixel(x, y, frame ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255});
        }
    t->filterMode = FilterMode::Point;
    auto sprite = Sprite::Create(t, Rect(0, 0, 6, 6), {0.5f, 0.5f}, 2.0f, {2, 2, 2, 2});
    OrthoCamera(Color::Black());
    auto* r = GameObject::Create("Panel")->AddComponent<SpriteRenderer>();
    r->sprite = sprite;
    r->drawMode = SpriteDrawMode::Sliced;
    // Less 10 px of border on each side, the middle is 40 - 20 = 20 by 30 - 20 = 10 px. Plain
    // stretching would give it a third of each side instead, about 13 x 10 px.
    r->size = {4, 3};  // 40 x 30 px around (30, 50)
    RenderFrame();
    EXPECT_EQ(CountNear({0, 0, 255, 255}), 20 * 10);
    EXPECT_EQ(CountNear({0, 0, 255, 255}, 20, 45, 40, 55), 20 * 10);
    EXPECT_EQ(CountNear({255, 0, 0, 255}), 40 * 30 - 20 * 10);
}

/// Pass 0 raises green to full, pass 1 raises blue: red in, white out only if both ran in order.
void RegisterTwoPassShader() {
    const std::string vertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
uniform mat4 gp_MatrixMVP;
out vec2 v_uv;
void main() { v_uv = a_uv; gl_Position = gp_MatrixMVP * vec4(a_position, 1.0); }
)";
    auto fragment = [](const char* expr) {
        return std::string(
                   "precision mediump float;\nuniform sampler2D _MainTex;\nin vec2 v_uv;\nout vec4 "
                   "fragColor;\n"
                   "void main() { vec4 c = texture(_MainTex, v_uv); fragColor = ") +
               expr + "; }\n";
    };
    RenderState state{BlendMode::Opaque, false, false, CullMode::Off};
    // Red (1, 0, 0) leaves pass 0 as (1, 1, 0) and pass 1 as (1, 1, 1). Pass 0 alone would end in
    // yellow, pass 1 alone in magenta.
    Shader::Register(std::make_unique<Shader>(
        "Test/TwoPass",
        std::vector<ShaderPass>{{vertex, fragment("vec4(c.r, 1.0, c.b, 1.0)"), state},
                                {vertex, fragment("vec4(c.r, c.g, c.a > 0.5 ? 1.0 : 0.0, 1.0)"), state}},
        RenderQueue::Overlay));
}

class TwoPassEffect : public ImageEffect {
public:
    // Looked up by name while the effect is constructed, so the shader has to be registered first.
    std::shared_ptr<Material> material = Material::Create("Test/TwoPass");
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
        // A pass must not read the texture it writes, hence the temporary between them: 16 x 8 for
        // a 32 x 16 source, released only after the second blit has read it.
        RenderTexture* half = RenderTexture::GetTemporary(source->width() / 2, source->height() / 2);
        Graphics::Blit(source, half, material.get(), 0);
        Graphics::Blit(half, destination, material.get(), 1);
        RenderTexture::ReleaseTemporary(half);
    }
};

TEST_F(SpriteAndEffectPixelTest, TwoPassEffectBlitsIntoTheCameraTexture) {
    RegisterTwoPassShader();
    Camera* cam = OrthoCamera(Color(1, 0, 0, 1));
    cam->targetTexture = std::make_shared<RenderTexture>(32, 16);
    cam->gameObject()->AddComponent(std::make_unique<TwoPassEffect>());
    RenderFrame();
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(ScreenCapture::ReadTexture(*cam->targetTexture, rgba));
    ASSERT_EQ(rgba.size(), 32u * 16 * 4);
    for (size_t i = 0; i < rgba.size(); i += 4)
        ASSERT_EQ(Color32(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]), (Color32{255, 255, 255, 255}));
    // Steady frames reuse the pooled temporaries.
    int pooled = RenderTexture::temporaryCount();
    RenderFrame();
    RenderFrame();
    EXPECT_EQ(RenderTexture::temporaryCount(), pooled);
}

}  // namespace
}  // namespace engine::test
