// The toolkit's sample templates (tests/game/ui/content) drawn offscreen at a phone size and
// checked at their key elements' places. GP_SHOT_DIR=<folder> writes each frame as a PNG;
// GP_SHOT_SIZE=1080x1920 draws at another size.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/sdl/GlContext.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "engine/render/text/Font.h"
#include "engine/resources/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameDefine.h"
#include "game/ui/PoolNode_UIRender.h"
#include "game/ui/UIObjectRender.h"
#include "game/ui/UIProgressBar_Fill.h"
#include "tests/render/TempContent.h"

namespace game {
namespace {

using engine::Color32;

/// Loads the default font from the shipped content before the fixture moves the content
/// root to its temporary copy.
struct ShippedFont {
    ShippedFont() { engine::Font::Default(); }
};

class UiToolkitScreenshotTest : public ::testing::Test, private ShippedFont {
protected:
    void SetUp() override {
        width_ = 540, height_ = 960;
        if (const char* size = std::getenv("GP_SHOT_SIZE")) std::sscanf(size, "%dx%d", &width_, &height_);
        engine::GlContext::Options options;
        options.width = width_;
        options.height = height_;
        options.offscreen = true;
        options.vsync = false;
        std::string error;
        ASSERT_TRUE(context_.Create(options, error)) << error;
        const auto samples = std::filesystem::path(GRIDPARK_CONTENT_DIR).parent_path() / "tests/game/ui/content";
        std::filesystem::copy(samples, content_.root(), std::filesystem::copy_options::recursive);
        WriteTextures();
        runtime_ = std::make_unique<engine::Runtime>();
        auto* go = engine::GameObject::Create("Canvas");
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::Canvas>();
        go->AddComponent<engine::CanvasScaler>();  // 1080 x 1920, matching the width
    }
    void TearDown() override {
        UIObjectRender::I = {};
        runtime_.reset();
        engine::RenderTexture::ReleaseUnusedTemporaries();
        context_.Destroy();
        GameDefine::isBlurOn = true;
    }

    /// A PNG of `w` x `h` whose pixel (x, y from the top-left) is colour(x, y).
    void WritePng(const char* file, int w, int h, const std::function<Color32(int, int)>& colour) {
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Color32 c = colour(x, y);
                rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
            }
        ASSERT_TRUE(engine::WritePng(content_.root() / file, rgba.data(), w, h));
    }
    void WriteTextures() {
        const Color32 white{255, 255, 255, 255};
        WritePng("Texture/White.png", 4, 4, [&](int, int) { return white; });
        WritePng("Texture/Bar.png", 24, 8, [&](int, int) { return white; });
        WritePng("Texture/Pic.png", 16, 16, [](int, int) { return Color32{200, 40, 200, 255}; });
        // Four 32-pixel cells: red top-left, green top-right, blue bottom-left, yellow bottom-right.
        WritePng("Texture/Sheet.png", 64, 64, [](int x, int y) {
            if (y < 32) return x < 32 ? Color32{230, 30, 30, 255} : Color32{30, 200, 30, 255};
            return x < 32 ? Color32{30, 30, 230, 255} : Color32{230, 230, 30, 255};
        });
        // A tile: a white square in a teal frame.
        WritePng("Texture/Tile.png", 32, 32, [](int x, int y) {
            bool frame = x < 4 || y < 4 || x >= 28 || y >= 28;
            return frame ? Color32{20, 150, 150, 255} : Color32{250, 250, 250, 255};
        });
    }

    engine::GameObject* Place(const char* path, engine::Transform* parent = nullptr) {
        auto tpl = engine::Resources::Load<engine::Template>(path);
        EXPECT_TRUE(tpl) << path;
        if (!tpl) return nullptr;
        if (!parent)
            for (auto* o : runtime_->AllObjects())
                if (o->name() == "Canvas") parent = o->transform();
        return tpl->Instantiate(parent);
    }
    engine::GameObject* PlaceScene(const char* path) {
        auto tpl = engine::Resources::Load<engine::Template>(path);
        EXPECT_TRUE(tpl) << path;
        return tpl ? tpl->Instantiate() : nullptr;
    }
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) runtime_->Step(dt, realtime_ += dt);
    }
    /// Renders a frame, reads it back and (with GP_SHOT_DIR) keeps it as `name`.png.
    void Shot(const std::string& name) {
        Frames(1);
        int w = 0, h = 0;
        ASSERT_TRUE(engine::ScreenCapture::ReadScreen(pixels_, w, h));
        ASSERT_EQ(w, width_);
        ASSERT_EQ(h, height_);
        if (const char* dir = std::getenv("GP_SHOT_DIR")) {
            std::filesystem::create_directories(dir);
            engine::WritePng(std::filesystem::path(dir) / (name + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png"),
                             pixels_.data(), w, h);
        }
    }
    /// The pixel at a design point (1080 x 1920 units, from the bottom-left).
    Color32 At(float x, float y) const {
        const float k = static_cast<float>(width_) / 1080.0f;
        int px = std::clamp(static_cast<int>(x * k), 0, width_ - 1);
        int py = std::clamp(static_cast<int>(y * k), 0, height_ - 1);
        size_t i = (static_cast<size_t>(height_ - 1 - py) * static_cast<size_t>(width_) + static_cast<size_t>(px)) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
    }
    /// The pixel at a viewport point (0..1 each way).
    static bool Near(const Color32& a, const Color32& b, int tolerance = 12) {
        auto d = [](int x, int y) { return x > y ? x - y : y - x; };
        return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance;
    }
    static std::string Str(const Color32& c) {
        return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
    }
    /// Pixels on the design row y from x0 to x1 (one a screen pixel) that pass `test`.
    int CountOnRow(const std::function<bool(const Color32&)>& test, float y, float x0, float x1) const {
        const float step = 1080.0f / static_cast<float>(width_);
        int n = 0;
        for (float x = x0; x < x1; x += step) n += test(At(x, y));
        return n;
    }
    /// Pixels near `c` on the row.
    int CountOnRow(const Color32& c, float y, float x0, float x1, int tolerance = 40) const {
        return CountOnRow([&](const Color32& p) { return Near(p, c, tolerance); }, y, x0, x1);
    }

    engine::GlContext context_;
    engine::test::TempContent content_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::vector<std::uint8_t> pixels_;
    int width_ = 540, height_ = 960;
    double realtime_ = 0;
};

const Color32 kBlack{0, 0, 0, 255};
const Color32 kTrack{0x40, 0x40, 0x40, 255};

#define EXPECT_PIXEL(at, colour) EXPECT_TRUE(Near(at, colour)) << #at << " is " << Str(at) << ", not " << Str(colour)

TEST_F(UiToolkitScreenshotTest, FillImagesAndProgressBars) {
    engine::GameObject* panel = Place("UI/Sample_FillProgress");
    ASSERT_TRUE(panel);
    Frames(2);
    auto* full = panel->transform()->Find("FullBar")->gameObject()->GetComponent<UIProgressBar_Fill>();
    auto* almost = panel->transform()->Find("AlmostBar")->gameObject()->GetComponent<UIProgressBar_Fill>();
    ASSERT_TRUE(full && almost);
    full->SetPercent(1.0f);
    almost->SetPercent(0.75f);
    Frames(40);
    Shot("fill_progress");

    // The raw fill at 0.25 of 800 from x 140: green to 340, the track past it.
    EXPECT_PIXEL(At(200, 1540), (Color32{0x30, 0xC0, 0x40, 255}));
    EXPECT_PIXEL(At(330, 1540), (Color32{0x30, 0xC0, 0x40, 255}));
    EXPECT_PIXEL(At(360, 1540), kTrack);
    EXPECT_PIXEL(At(900, 1540), kTrack);
    // The sliced fill at 0.5: orange to 540 (caps and middle alike), the track past it.
    EXPECT_PIXEL(At(145, 1340), (Color32{0xF0, 0xA0, 0x20, 255}));
    EXPECT_PIXEL(At(400, 1340), (Color32{0xF0, 0xA0, 0x20, 255}));
    EXPECT_PIXEL(At(530, 1340), (Color32{0xF0, 0xA0, 0x20, 255}));
    EXPECT_PIXEL(At(560, 1340), kTrack);
    // The full bar shows its mark; the bar at 0.999 does not.
    EXPECT_PIXEL(At(900, 1040), (Color32{0x30, 0x80, 0xF0, 255}));
    EXPECT_PIXEL(At(1010, 1040), (Color32{0xFF, 0xD7, 0, 255}));
    EXPECT_PIXEL(At(1010, 740), kBlack) << "three quarters: no mark";
    EXPECT_PIXEL(At(900, 740), kTrack);
    EXPECT_GT(CountOnRow({255, 255, 255, 255}, 1125, 140, 500, 60), 0) << "the number above the full bar";
}

TEST_F(UiToolkitScreenshotTest, TrailFollowsAMovingCoin) {
    engine::GameObject* panel = Place("UI/Sample_Trail");
    ASSERT_TRUE(panel);
    auto* coin = static_cast<engine::RectTransform*>(panel->transform()->Find("Coin"));
    Frames(2);
    for (int i = 0; i <= 30; ++i) {
        coin->set_anchoredPosition({100.0f + 20.0f * static_cast<float>(i), 960});
        Frames(1);
    }
    Shot("trail");
    // The coin ends at x 700..780; its ribbon lies behind it along y 1000, none ahead.
    EXPECT_PIXEL(At(740, 1000), (Color32{0xFF, 0xD7, 0, 255}));
    const Color32 orange{0xFF, 0x6A, 0, 255};
    EXPECT_GT(CountOnRow(orange, 1000, 500, 700, 90), 20) << "trail pixels behind the coin";
    EXPECT_EQ(CountOnRow(orange, 1000, 800, 1080, 90), 0) << "none ahead";
    EXPECT_EQ(CountOnRow(orange, 1200, 0, 1080, 90), 0) << "none off its path";
}

TEST_F(UiToolkitScreenshotTest, RoundedGradientBlendAndGrid) {
    ASSERT_TRUE(Place("UI/Sample_ShapeColor"));
    Frames(2);
    Shot("shape_color");
    const Color32 blue{0x20, 0x60, 0xE0, 255};
    EXPECT_PIXEL(At(143, 1203), kBlack) << "the rounded corner cuts the rect's corner";
    EXPECT_PIXEL(At(537, 1497), kBlack);
    EXPECT_PIXEL(At(340, 1350), blue);
    EXPECT_PIXEL(At(340, 1204), blue) << "straight between the corners";
    EXPECT_PIXEL(At(143, 1350), blue);
    EXPECT_PIXEL(At(800, 1495), (Color32{255, 0, 0, 255})) << "the gradient's top";
    EXPECT_PIXEL(At(800, 1205), (Color32{0, 255, 0, 255})) << "and bottom";
    EXPECT_PIXEL(At(340, 950), (Color32{255, 128, 128, 255})) << "grey plus half red";
    EXPECT_PIXEL(At(800, 950), (Color32{255, 255, 255, 255})) << "the grid's white centre";
    EXPECT_PIXEL(At(604, 950), (Color32{255, 0, 0, 255})) << "its red left edge";
    EXPECT_PIXEL(At(604, 804), kBlack) << "its black corner";
}

TEST_F(UiToolkitScreenshotTest, OutlineSheetAndRepeat) {
    ASSERT_TRUE(Place("UI/Sample_UvSheetOutline"));
    // A repeating texture needs the repeat wrap, an import setting content cannot give yet.
    engine::Resources::Load<engine::Texture>("Texture/Tile")->wrapMode = engine::TextureWrapMode::Repeat;
    Frames(2);
    Shot("uv_sheet_outline_0");
    const Color32 magenta{200, 40, 200, 255}, outline{0xFF, 0xDC, 0, 255}, red{230, 30, 30, 255}, green{30, 200, 30, 255};
    EXPECT_PIXEL(At(350, 1350), magenta);
    EXPECT_PIXEL(At(205, 1350), magenta);
    EXPECT_PIXEL(At(192, 1350), outline) << "the band left of the picture";
    EXPECT_PIXEL(At(350, 1508), outline) << "and above it";
    EXPECT_PIXEL(At(160, 1350), kBlack) << "beyond the band";
    EXPECT_PIXEL(At(750, 1350), red) << "frame 0: the top-left cell";
    // Repeated twice each way: four framed tiles, their frames meeting in the middle.
    const Color32 tileWhite{250, 250, 250, 255}, teal{20, 150, 150, 255};
    for (float x : {275.0f, 425.0f})
        for (float y : {775.0f, 925.0f}) EXPECT_PIXEL(At(x, y), tileWhite);
    EXPECT_PIXEL(At(350, 775), teal);
    EXPECT_PIXEL(At(275, 850), teal);
    Frames(90);
    Shot("uv_sheet_outline_1");
    EXPECT_PIXEL(At(750, 1350), green) << "frame 1 after 1.5 of 4 seconds: the top-right cell";
}

TEST_F(UiToolkitScreenshotTest, ScreenColourTintsTheImage) {
    ASSERT_TRUE(PlaceScene("Scenes/Sample_ScreenColor"));
    Frames(1);
    Shot("screen_color");
    EXPECT_PIXEL(At(540, 960), (Color32{255, 128, 64, 255}));
    EXPECT_PIXEL(At(100, 1800), (Color32{255, 128, 64, 255}));
}

// A hard vertical edge through the centre: sharp inside the centre circle, soft above it;
// with the blur switch off when the camera is made, sharp everywhere.
TEST_F(UiToolkitScreenshotTest, BlurSoftensOutsideASharpCentre) {
    const float px = 1080.0f / static_cast<float>(width_);
    auto grey = [](const Color32& c) { return c.r > 20 && c.r < 235; };
    for (bool on : {true, false}) {
        GameDefine::isBlurOn = on;
        engine::GameObject* scene = PlaceScene("Scenes/Sample_Blur");
        ASSERT_TRUE(scene);
        Frames(1);
        Shot(on ? "blur_on" : "blur_off");
        EXPECT_PIXEL(At(540 - 2 * px, 960), (Color32{255, 255, 255, 255})) << "the centre stays sharp";
        EXPECT_PIXEL(At(540 + 2 * px, 960), kBlack);
        const Color32 left = At(540 - 2 * px, 1700), right = At(540 + 2 * px, 1700);
        if (on) {
            EXPECT_TRUE(grey(left) && grey(right)) << "softened above: " << Str(left) << " " << Str(right);
        } else {
            EXPECT_PIXEL(left, (Color32{255, 255, 255, 255})) << "switched off: unchanged";
            EXPECT_PIXEL(right, kBlack);
        }
        runtime_->DestroyImmediate(scene);
    }
}

TEST_F(UiToolkitScreenshotTest, ModelTurnsInsideThePreviewPicture) {
    engine::GameObject* stage = PlaceScene("Scenes/Sample_Preview");
    ASSERT_TRUE(stage);
    ASSERT_TRUE(Place("UI/Sample_Preview"));
    auto* cube = stage->transform()->Find("Cube")->gameObject()->GetComponent<PoolNode_UIRender>();
    ASSERT_TRUE(cube && UIObjectRender::I);
    Frames(1);
    Shot("preview_before");
    // The lit cube's faces are shades of its red.
    auto red = [](const Color32& c) { return c.r > 90 && c.g < 60 && c.b < 60; };
    EXPECT_GT(CountOnRow(red, 960, 0, 1080), 0) << "on layer 0 the main camera sees the cube";
    EXPECT_EQ(CountOnRow(red, 1500, 340, 740), 0) << "and the preview does not";

    UIObjectRender::I->RenderTarget(cube);
    Frames(1);
    Shot("preview");
    EXPECT_EQ(cube->gameObject()->layer(), 27);
    EXPECT_GT(CountOnRow(red, 1500, 340, 740), 10) << "the cube inside the picture";
    EXPECT_EQ(CountOnRow(red, 960, 0, 1080) + CountOnRow(red, 1500, 0, 330) + CountOnRow(red, 1500, 750, 1080), 0)
        << "nowhere outside it";
    EXPECT_PIXEL(At(350, 1690), (Color32{0x20, 0x30, 0x40, 255})) << "the preview camera's background";
    EXPECT_PIXEL(At(100, 960), (Color32{0x10, 0x10, 0x10, 255})) << "the main camera's, without the cube";
}

}  // namespace
}  // namespace game
