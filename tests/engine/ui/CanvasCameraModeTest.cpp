// Camera-mode and world-space canvases drawn offscreen through their cameras, and pointer
// hits on a camera-mode canvas found through the same camera.
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRenderSystem.h"
#include "tests/render/OffscreenFixture.h"

namespace engine::test {
namespace {

const Color32 kBack{10, 10, 40, 255};
const Color32 kGreen{40, 200, 60, 255};

class CanvasCameraModeTest : public OffscreenTest {
protected:
    Camera* MakeCamera(Rect viewport) {
        auto* go = GameObject::Create("Camera");
        auto* cam = go->AddComponent<Camera>();
        cam->rect = viewport;
        cam->backgroundColor = Color(kBack);
        return cam;
    }
    Canvas* MakeCanvas(RenderMode mode) {
        auto* go = GameObject::Create("Canvas");
        go->AddComponent<RectTransform>();
        auto* canvas = go->AddComponent<Canvas>();
        canvas->renderMode = mode;
        return canvas;
    }
    Image* Box(Canvas* canvas, Vector2 aMin, Vector2 aMax, Vector2 pos, Vector2 size) {
        auto* go = GameObject::Create("Box", canvas->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->Set(aMin, aMax, pos, size, {0, 0});
        auto* img = go->AddComponent<Image>();
        img->set_color(Color(kGreen));
        return img;
    }
};

TEST_F(CanvasCameraModeTest, CameraModeDrawsThroughItsCameraAndHitsThroughIt) {
    // The camera sees the right half of the screen: x 30..60.
    Camera* cam = MakeCamera({0.5f, 0, 0.5f, 1});
    cam->fieldOfView = 50;
    Canvas* canvas = MakeCanvas(RenderMode::ScreenSpaceCamera);
    canvas->worldCamera = cam;
    canvas->planeDistance = 7;
    Image* box = Box(canvas, {0, 0}, {0, 0}, {5, 10}, {10, 10});
    canvas->UpdateRootRect();
    RenderFrame();
    EXPECT_TRUE(Near(Pixel(40, 15), kGreen)) << "laid out over the camera's rect, at (35, 10)..(45, 20)";
    EXPECT_TRUE(Near(Pixel(10, 15), {0, 0, 0, 255})) << "not at the overlay's place";
    EXPECT_TRUE(Near(Pixel(50, 15), kBack));
    EXPECT_EQ(UIRenderSystem::Get()->lastFrame().graphics, 1);

    auto* events = EventSystem::Get();
    EXPECT_EQ(events->RaycastTop({40, 15}), box->gameObject());
    EXPECT_EQ(events->RaycastTop({10, 15}), nullptr) << "outside the camera's rect";

    // Turning the camera turns the plane with it: the layout keeps its place on screen.
    cam->transform()->set_rotation(Quaternion::Euler(0, 40, 0));
    cam->transform()->set_position({3, -2, 1});
    RenderFrame();
    EXPECT_TRUE(Near(Pixel(40, 15), kGreen));
    EXPECT_EQ(events->RaycastTop({40, 15}), box->gameObject());
    // The box's centre (layout (35, 15) over the camera's rect at x 30) goes back to its pixel.
    Vector2 screen;
    ASSERT_TRUE(canvas->CanvasToScreenPoint({40, 15}, screen));
    EXPECT_NEAR(screen.x, 40, 1e-2f);
    EXPECT_NEAR(screen.y, 15, 1e-2f);
    Vector2 layout;
    ASSERT_TRUE(canvas->ScreenToCanvasPoint(screen, layout));
    EXPECT_NEAR(layout.x, 40, 1e-2f);

    // A nearer plane in an orthographic camera still fills the same pixels.
    cam->orthographic = true;
    canvas->planeDistance = 2;
    RenderFrame();
    EXPECT_TRUE(Near(Pixel(40, 15), kGreen));
    EXPECT_TRUE(Near(Pixel(50, 15), kBack));
}

TEST_F(CanvasCameraModeTest, CameraModeWithoutCameraDrawsAsOverlay) {
    Canvas* canvas = MakeCanvas(RenderMode::ScreenSpaceCamera);
    Box(canvas, {0, 0}, {0, 0}, {5, 10}, {10, 10});
    canvas->UpdateRootRect();
    RenderFrame();
    EXPECT_TRUE(Near(Pixel(10, 15), kGreen));
}

TEST_F(CanvasCameraModeTest, WorldSpaceCanvasDrawsInEveryCameraThatSeesItsLayer) {
    Camera* left = MakeCamera({0, 0, 0.5f, 1});
    Camera* right = MakeCamera({0.5f, 0, 0.5f, 1});
    Canvas* canvas = MakeCanvas(RenderMode::WorldSpace);
    // A 2 × 2 world-unit panel 5 units in front of both cameras.
    auto* rt = canvas->GetComponent<RectTransform>();
    rt->Set({0, 0}, {0, 0}, {0, 0}, {2, 2}, {0.5f, 0.5f});
    rt->set_position({0, 0, 5});
    Box(canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    RenderFrame();
    EXPECT_TRUE(Near(Pixel(15, 50), kGreen)) << "the centre of the left camera";
    EXPECT_TRUE(Near(Pixel(45, 50), kGreen)) << "the centre of the right camera";
    EXPECT_TRUE(Near(Pixel(15, 90), kBack));

    canvas->gameObject()->set_layer(5);
    right->cullingMask = ~(1 << 5);
    RenderFrame();
    EXPECT_TRUE(Near(Pixel(15, 50), kGreen));
    EXPECT_TRUE(Near(Pixel(45, 50), kBack)) << "the right camera does not see layer 5";
    (void)left;
}

}  // namespace
}  // namespace engine::test
