/*
 * Renders real frames off screen and compares the resulting pixels with what the camera settings
 * and conversions predict. Tests build a camera and perhaps a mesh through the two helpers, call
 * RenderFrame, then count pixels near a colour or read single ones. The last two tests follow the
 * image further, through a PNG file and back. Cameras and meshes must be in place before
 * RenderFrame, since the checks read the frame it leaves behind.
 */
#include <string>
#include <unistd.h>
#include <cmath>
#include <fstream>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "tests/render/OffscreenFixture.h"

namespace engine::test {
namespace {

Camera* MakeCamera(bool orthographic, const Color& background) {
    auto* go = GameObject::Create("Camera");
    auto* cam = go->AddComponent<Camera>();
    cam->orthographic = orthographic;
    cam->backgroundColor = background;
    go->set_tag("MainCamera");
    return cam;
}

// Every call creates its own material, so a colour set for one mesh does not reach another.
MeshRenderer* MakeMesh(std::shared_ptr<Mesh> mesh, const char* shader, const Color& color) {
    auto* go = GameObject::Create("Mesh");
    go->AddComponent<MeshFilter>()->sharedMesh = std::move(mesh);
    auto* r = go->AddComponent<MeshRenderer>();
    auto m = Material::Create(shader);
    m->set_color(color);
    r->set_sharedMaterial(m);
    return r;
}

using CameraPixelTest = OffscreenTest;

TEST_F(CameraPixelTest, ClearsToTheBackgroundColour) {
    MakeCamera(true, Color(1, 0, 0, 1));
    RenderFrame();
    EXPECT_EQ(CountNear({255, 0, 0, 255}), kWidth * kHeight);
}

TEST_F(CameraPixelTest, CameraViewportClearsOnlyItsRectangle) {
    Camera* cam = MakeCamera(true, Color(0, 0, 1, 1));
    // The rect is in fractions of the screen: this camera takes the left half and the second one
    // the right half.
    cam->rect = Rect(0, 0, 0.5f, 1);
    auto* second = MakeCamera(true, Color(0, 1, 0, 1));
    second->rect = Rect(0.5f, 0, 0.5f, 1);
    // The higher depth renders later. If its clear ignored the rect, it would paint over the blue
    // half and the first count would fall to 0.
    second->depth = 1;
    RenderFrame();
    EXPECT_EQ(CountNear({0, 0, 255, 255}, 0, 0, kWidth / 2, kHeight), kWidth / 2 * kHeight);
    EXPECT_EQ(CountNear({0, 255, 0, 255}, kWidth / 2, 0, kWidth, kHeight), kWidth / 2 * kHeight);
}

TEST_F(CameraPixelTest, OrthographicCameraPutsQuadWhereItsScreenPointSays) {
    Camera* cam = MakeCamera(true, Color::Black());
    cam->orthographicSize = 5;  // 10 units tall, 6 wide on a 60 x 100 screen: 10 px a unit
    cam->transform()->set_position({0, 0, -10});
    auto* quad = MakeMesh(Mesh::Quad(), "Unlit/Color", Color(0, 1, 0, 1));
    quad->transform()->set_position({1, 2, 0});
    quad->transform()->set_localScale({2, 2, 1});
    RenderFrame();
    // At 10 px a unit from the screen centre (30, 50), the point (1, 2) lands at 30 + 10 = 40 and
    // 50 + 20 = 70.
    Vector3 centre = cam->WorldToScreenPoint({1, 2, 0});
    EXPECT_NEAR(centre.x, 40, 0.01);
    EXPECT_NEAR(centre.y, 70, 0.01);
    // 20 x 20 px around (40, 70): green inside, black outside.
    EXPECT_EQ(CountNear({0, 255, 0, 255}, 31, 61, 49, 79), 18 * 18);
    // The inner count leaves a one-pixel margin on each side. This one covers the whole screen, so
    // the quad can be neither larger than 20 x 20 nor drawn a second time elsewhere.
    EXPECT_EQ(CountNear({0, 255, 0, 255}), 20 * 20);
    EXPECT_TRUE(Near(Pixel(5, 5), {0, 0, 0, 255}));
}

TEST_F(CameraPixelTest, PerspectiveWorldToScreenLandsOnTheCube) {
    Camera* cam = MakeCamera(false, Color::Black());
    cam->fieldOfView = 60;
    cam->transform()->set_position({0, 3, -6});
    cam->transform()->LookAt({0, 0, 0});
    auto* cube = MakeMesh(Mesh::Cube(), "Unlit/Color", Color(1, 1, 0, 1));
    cube->transform()->set_position({1, 0, 1});
    RenderFrame();
    Vector3 p = cam->WorldToScreenPoint({1, 0, 1});
    // The depth must be positive, in front of the camera, for the screen position to mean
    // anything.
    ASSERT_GT(p.z, 0);
    int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
    // Keeps the 5 x 5 window read below inside the image. All 25 of its pixels must be yellow.
    ASSERT_TRUE(x >= 2 && x < kWidth - 2 && y >= 2 && y < kHeight - 2) << x << "," << y;
    EXPECT_EQ(CountNear({255, 255, 0, 255}, x - 2, y - 2, x + 3, y + 3), 25);
    // A point well beside the cube stays background.
    Vector3 off = cam->WorldToScreenPoint({-2.5f, 0, 1});
    EXPECT_TRUE(Near(Pixel(static_cast<int>(off.x), static_cast<int>(off.y)), {0, 0, 0, 255}));
    // The ray through the cube's screen point passes through the cube.
    Ray ray = cam->ScreenPointToRay(p);
    // A box standing where the cube does. The ray is built from the projected point, so this
    // checks that the two conversions agree.
    Bounds box({1, 0, 1}, {1, 1, 1});
    float distance = 0;
    EXPECT_TRUE(box.IntersectRay(ray.origin, ray.direction, distance));
    // Screen to world at the point's depth gives the point back.
    Vector3 back = cam->ScreenToWorldPoint(p);
    EXPECT_NEAR(back.x, 1, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
    EXPECT_NEAR(back.z, 1, 1e-3);
}

TEST_F(CameraPixelTest, CullingMaskHidesOtherLayers) {
    Camera* cam = MakeCamera(true, Color::Black());
    cam->transform()->set_position({0, 0, -10});
    // Only layer 0 is in the mask. The quad goes to layer 5, so it is skipped although it stands
    // in full view.
    cam->cullingMask = 1 << 0;
    auto* quad = MakeMesh(Mesh::Quad(), "Unlit/Color", Color(0, 1, 0, 1));
    quad->gameObject()->set_layer(5);
    RenderFrame();
    EXPECT_EQ(CountNear({0, 255, 0, 255}), 0);
}

TEST_F(CameraPixelTest, ScreenshotWritesThePngThatWasRendered) {
    MakeCamera(true, Color(0, 0, 1, 1));
    RenderFrame();
    // The process id in the path keeps test runs at the same time from sharing a file. Any older
    // file is removed first, so the load below can only find the new screenshot.
    auto path = std::filesystem::temp_directory_path() / ("gp_render_test-" + std::to_string(::getpid())) / "shot.png";
    std::filesystem::remove(path);
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(path));
    auto image = Texture::LoadPng(path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), kWidth);
    EXPECT_EQ(image->height(), kHeight);
    EXPECT_EQ(image->GetPixel(3, 3), (Color32{0, 0, 255, 255}));
}

TEST_F(CameraPixelTest, LastFrameIsKeptForWritingAfterTheLoop) {
    auto path = std::filesystem::temp_directory_path() / ("gp_render_test-" + std::to_string(::getpid())) / "last.png";
    // Keeping has to be switched on before the frame is rendered, and with no frame yet there is
    // nothing to write.
    ScreenCapture::KeepLastFrame(true);
    EXPECT_FALSE(ScreenCapture::WriteLastFrame(path));  // nothing rendered yet
    Camera* cam = MakeCamera(true, Color(1, 0, 0, 1));
    RenderFrame();
    // The second frame has another colour, so green in the file shows that the latest frame was
    // kept and not the first.
    cam->backgroundColor = Color(0, 1, 0, 1);
    RenderFrame();
    ASSERT_TRUE(ScreenCapture::WriteLastFrame(path));
    // The switch is static and would otherwise stay on for the tests that follow.
    ScreenCapture::KeepLastFrame(false);
    auto image = Texture::LoadPng(path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetPixel(kWidth / 2, kHeight / 2), (Color32{0, 255, 0, 255}));
}

}  // namespace
}  // namespace engine::test
