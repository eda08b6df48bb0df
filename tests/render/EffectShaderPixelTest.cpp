#include <functional>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "tests/render/OffscreenFixture.h"

namespace engine::test {
namespace {

constexpr int kSize = 32;

/// Renders a 32 x 32 image, white on the left half and black on the right, then runs
/// blits through the named shaders and reads their results.
class EffectShaderPixelTest : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        source = std::make_shared<RenderTexture>(kSize, kSize);
        destination = std::make_shared<RenderTexture>(kSize, kSize);
        auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 5;
        cam->backgroundColor = Color::Black();
        cam->targetTexture = source;
        cam->transform()->set_position({0, 0, -10});
        auto* quad = white = GameObject::Create("White");
        quad->AddComponent<MeshFilter>()->sharedMesh = Mesh::Quad();
        quad->AddComponent<MeshRenderer>()->set_sharedMaterial(Material::Create("Unlit/Color"));
        quad->transform()->set_position({-2.5f, 0, 0});
        quad->transform()->set_localScale({5, 10, 1});
        RenderFrame();
    }
    /// The destination after blitting the source through `pass` of a material of `shader`.
    void Run(const char* shader, int pass, const std::function<void(Material&)>& set = {}) {
        auto m = Material::Create(shader);
        ASSERT_TRUE(m) << shader;
        if (set) set(*m);
        Graphics::Blit(source.get(), destination.get(), m.get(), pass);
        ASSERT_TRUE(ScreenCapture::ReadTexture(*destination, out));
    }
    /// x, y from the bottom-left.
    Color32 At(int x, int y) const {
        size_t i = (static_cast<size_t>(kSize - 1 - y) * kSize + static_cast<size_t>(x)) * 4;
        return {out[i], out[i + 1], out[i + 2], out[i + 3]};
    }
    /// Pixels that are neither near white nor near black.
    int Intermediate() const {
        int n = 0;
        for (size_t i = 0; i < out.size(); i += 4) n += out[i] > 12 && out[i] < 243;
        return n;
    }
    std::shared_ptr<RenderTexture> source, destination;
    std::vector<std::uint8_t> out;
    GameObject* white = nullptr;
};

TEST_F(EffectShaderPixelTest, SourceHasASharpEdge) {
    Run("Hidden/BlitCopy", -1);
    EXPECT_TRUE(Near(At(4, 16), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(At(28, 16), {0, 0, 0, 255}));
    EXPECT_EQ(Intermediate(), 0);
}

TEST_F(EffectShaderPixelTest, BlursSoftenTheEdgeAlongTheirAxis) {
    Run("ImageEffect/Blur", 0, [](Material& m) { m.SetFloat("_BlurSize", 2); });
    EXPECT_GE(Intermediate(), 2 * kSize);
    EXPECT_TRUE(Near(At(2, 16), {255, 255, 255, 255}));
    Run("ImageEffect/Blur", 1, [](Material& m) { m.SetFloat("_BlurSize", 2); });
    EXPECT_EQ(Intermediate(), 0);  // a vertical blur leaves a vertical edge sharp
    Run("ImageEffect/RadialBlur", -1, [](Material& m) {
        m.SetInt("_Level", 12);
        m.SetFloat("_Radius", 0);
        m.SetFloat("_CenterX", 0);
    });
    EXPECT_GT(Intermediate(), 0);
}

TEST_F(EffectShaderPixelTest, EdgeDetectionMarksTheEdge) {
    Run("ImageEffect/EdgeDetection", 0, [](Material& m) { m.SetFloat("_EdgeOnly", 1); });
    EXPECT_TRUE(Near(At(4, 16), {255, 255, 255, 255}));  // flat areas show the background
    EXPECT_TRUE(Near(At(28, 16), {255, 255, 255, 255}));
    EXPECT_LT(At(16, 16).r, 64);  // the edge in its colour
    Run("ImageEffect/EdgeDetection", 1, [](Material& m) { m.SetColor("_EdgeColor", Color(1, 0, 0, 1)); });
    EXPECT_TRUE(Near(At(16, 16), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(28, 16), {0, 0, 0, 255}));
}

TEST_F(EffectShaderPixelTest, ColourEffectsShiftColours) {
    Run("ImageEffect/ScreenColor", -1, [](Material& m) {
        m.SetColor("_Color", Color(1, 0, 0, 1));
        m.SetFloat("_ColorMultiplier", 0.5f);
    });
    EXPECT_TRUE(Near(At(4, 16), {128, 0, 0, 255}, 4));

    Run("UI/ColorFilter", -1, [](Material& m) {
        m.SetColor("_Color", Color(1, 0, 0, 1));
        m.SetFloat("_Filter", 1);
    });
    EXPECT_TRUE(Near(At(4, 16), {76, 76, 76, 255}, 4));

    // Negative heat through a red gradient (black at 0, red at 1): white reads cold, black hot.
    auto gradient = std::make_shared<Texture>(2, 1);
    gradient->SetPixel(0, 0, {0, 0, 0, 255});
    gradient->SetPixel(1, 0, {255, 0, 0, 255});
    gradient->filterMode = FilterMode::Point;
    Run("ImageEffect/ThermalImaging", -1, [&](Material& m) { m.SetTexture("_RemapTextR", gradient); });
    EXPECT_TRUE(Near(At(4, 16), {0, 255, 255, 255}));
    EXPECT_TRUE(Near(At(28, 16), {255, 255, 255, 255}));

    // Outside the centre circle the blurred image (white here) at half strength.
    Run("ImageEffect/BlurAdditive", -1, [](Material& m) {
        m.SetTexture("_BlurTex", Texture::White());
        m.SetFloat("_ColorMultiplier", 0.5f);
        m.SetFloat("_CenterX", 0.25f);
    });
    EXPECT_TRUE(Near(At(8, 16), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(At(30, 30), {128, 128, 128, 255}, 4));
}

TEST_F(EffectShaderPixelTest, SpriteSheetShowsTheFrameOfItsTime) {
    // Two frames side by side: the left one (white) in the first half of the duration.
    auto sheet = [](float tick) {
        return [tick](Material& m) {
            m.SetFloat("_Row", 1);
            m.SetFloat("_Col", 2);
            m.SetFloat("_Duration", 1);
            m.SetFloat("_TimeTick", tick);
        };
    };
    Run("Sprites/SpriteSheet", -1, sheet(0.25f));
    EXPECT_TRUE(Near(At(28, 16), {255, 255, 255, 255}));
    Run("Sprites/SpriteSheet", -1, sheet(1.75f));
    EXPECT_TRUE(Near(At(4, 16), {0, 0, 0, 255}));
}

TEST_F(EffectShaderPixelTest, OutlineFillsOutsideTheTextureBounds) {
    // A blit's vertices carry empty bounds, so all of it is margin.
    Run("UI/UIOutlineEx", -1, [](Material& m) { m.SetColor("_OutlineColor", Color(0, 1, 0, 1)); });
    EXPECT_TRUE(Near(At(4, 16), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At(28, 16), {0, 255, 0, 255}));
}

TEST_F(EffectShaderPixelTest, HeightRevealHidesWhatIsAboveTheHeight) {
    white->SetActive(false);  // only the cube before the screen camera
    auto* cam = GameObject::Create("ScreenCamera")->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5;
    cam->backgroundColor = Color::Black();
    cam->transform()->set_position({0, 0, -10});
    auto* cube = GameObject::Create("Building");
    cube->AddComponent<MeshFilter>()->sharedMesh = Mesh::Cube();
    auto* r = cube->AddComponent<MeshRenderer>();
    r->set_sharedMaterial(Material::Create("Custom/HeightReveal"));
    cube->transform()->set_localScale({4, 4, 4});  // 40 x 40 px around (30, 50)
    MaterialPropertyBlock block;
    block.SetFloat(ShaderProperty::ToId("_Height"), 0);
    r->SetPropertyBlock(block);
    RenderFrame();
    EXPECT_EQ(CountNear({0, 0, 0, 255}, 12, 52, 48, 68), 36 * 16);  // the top half is gone
    EXPECT_EQ(CountNear({0, 0, 0, 255}, 12, 32, 48, 48), 0);        // the bottom half is drawn

    // The height is the object's own: moved up and scaled, the cube keeps its line at its middle.
    cube->transform()->set_position({0, 1, 0});
    cube->transform()->set_localScale({4, 2, 4});  // 40 x 20 px around (30, 60)
    block.SetFloat(ShaderProperty::ToId("_Height"), 0.25f);  // three quarters up
    r->SetPropertyBlock(block);
    RenderFrame();
    EXPECT_EQ(CountNear({0, 0, 0, 255}, 12, 50, 48, 64), 0) << "below the line it is drawn";
    EXPECT_EQ(CountNear({0, 0, 0, 255}, 12, 66, 48, 70), 36 * 4) << "above it nothing";

    // A ghost colour draws what is above as a checker of that colour.
    block.SetColor(ShaderProperty::ToId("_GhostColor"), Color(0, 0, 1, 1));
    r->SetPropertyBlock(block);
    RenderFrame();
    const int blue = CountNear({0, 0, 255, 255}, 12, 66, 48, 70, 60);
    EXPECT_GT(blue, 36 * 4 / 3);
    EXPECT_LT(blue, 36 * 4 * 2 / 3) << "half the cells";
}

}  // namespace
}  // namespace engine::test
