/*
 * Renders a cube with an Outline component offscreen and checks the green band around it pixel by
 * pixel. The fixture builds the scene once per test; a test then changes the outline, renders a
 * frame and reads the pixels of that frame. Changes show only after another RenderFrame, since the
 * pixel helpers work on the last frame read back.
 */
#include <functional>
#include <limits>

#include "engine/animation/Outline.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/render/OffscreenFixture.h"

namespace engine::test {
namespace {

constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kGreen{0, 255, 0, 255};

/// A blue cube two units wide in front of an orthographic camera (10 px a unit): its
/// silhouette is the pixels [20, 40) x [40, 60). The outline is green.
class OutlinePixelTest : public OffscreenTest {
protected:
    // The base set-up goes first because it makes the GL context and the runtime that the scene is
    // built in.
    void SetUp() override {
        OffscreenTest::SetUp();
        auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
        cam->orthographic = true;
        // This is half the visible height: 10 units over 100 pixels give 10 pixels a unit, with
        // the origin at pixel (30, 50).
        cam->orthographicSize = 5;
        cam->backgroundColor = Color::Black();
        cam->transform()->set_position({0, 0, -10});
        auto* go = GameObject::Create("Cube");
        go->AddComponent<MeshFilter>()->sharedMesh = Mesh::Cube();
        auto* r = go->AddComponent<MeshRenderer>();
        auto m = Material::Create("Unlit/Color");
        m->set_color(Color(0, 0, 1, 1));
        r->set_sharedMaterial(m);
        go->transform()->set_localScale({2, 2, 2});
        outline_ = go->AddComponent<Outline>();
        outline_->color = Color(0, 1, 0, 1);
        outline_->set_width(4);
    }
    // Counts over the whole frame, so 0 means that no green was drawn anywhere.
    int Ring() { return CountNear(kGreen); }
    Outline* outline_ = nullptr;
};

TEST_F(OutlinePixelTest, BandLiesJustOutsideTheSilhouette) {
    RenderFrame();
    // The first pixel outside each edge's middle, and the one after it.
    for (auto [x, y] : {std::pair{40, 50}, {41, 50}, {19, 50}, {18, 50}, {30, 60}, {30, 39}})
        EXPECT_TRUE(Near(Pixel(x, y), kGreen)) << x << "," << y;
    // The cube covers the hull inside; far away is the background.
    EXPECT_EQ(CountNear(kBlue), 20 * 20);
    // The area is one pixel smaller on each side than the silhouette.
    EXPECT_EQ(CountNear(kGreen, 21, 41, 39, 59), 0);
    EXPECT_TRUE(Near(Pixel(50, 50), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(30, 80), {0, 0, 0, 255}));
    EXPECT_EQ(CountNear(kGreen, 0, 0, kWidth, 30), 0);
}

TEST_F(OutlinePixelTest, WiderOutlineDrawsAThickerBand) {
    RenderFrame();
    const int narrow = Ring();
    outline_->set_width(8);
    RenderFrame();
    const int wide = Ring();
    // 80 pixels is a band one pixel thick along four sides of 20, so the narrow outline must be
    // thicker than that.
    EXPECT_GT(narrow, 4 * 20);
    EXPECT_GT(wide, narrow * 3 / 2);
    // Columns 44 and 15 are both the fifth pixel outside the silhouette, on its right and left.
    EXPECT_TRUE(Near(Pixel(44, 50), kGreen));
    EXPECT_TRUE(Near(Pixel(20 - 5, 50), kGreen));
}

TEST_F(OutlinePixelTest, NoBandWhenDisabledOrWithoutWidth) {
    const std::pair<const char*, std::function<void(Outline&)>> cases[] = {
        {"disabled", [](Outline& o) { o.set_enabled(false); }},
        {"width 0", [](Outline& o) { o.set_width(0); }},
        {"negative width", [](Outline& o) { o.set_width(-3); }},
        {"infinite width", [](Outline& o) { o.width = std::numeric_limits<float>::infinity(); }},
    };
    for (const auto& [name, change] : cases) {
        // The cases share one outline, so each starts from a visible one. Otherwise the disabled
        // state of the first case would hide the band in those after it.
        outline_->set_enabled(true);
        outline_->set_width(4);
        change(*outline_);
        RenderFrame();
        EXPECT_EQ(Ring(), 0) << name;
        // The cube must still be there in full, or a blank frame would pass as having no outline.
        EXPECT_EQ(CountNear(kBlue), 20 * 20) << name;
    }
}

}  // namespace
}  // namespace engine::test
