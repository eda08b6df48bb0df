// Two instances of a quad drawn by a painter on a real OpenGL context: one draw call, each
// colour where its instance is.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"
#include "game/framework/GPUInstance.h"
#include "game/framework/GPUInstance_Painter_Position_Color.h"
#include "tests/game/framework/GpuInstanceDot.h"
#include "tests/render/OffscreenFixture.h"

namespace game {
namespace {

using GPUInstancePixelTest = engine::test::OffscreenTest;

TEST_F(GPUInstancePixelTest, TwoInstancesInOneDrawEachInItsColourAtItsPlace) {
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5;  // 10 px a unit on the 60 x 100 screen
    camera->backgroundColor = engine::Color::Black();
    camera->transform()->set_position({0, 0, -10});
    engine::GameObject::Create("GPUInstance")->AddComponent<GPUInstance>();
    auto* painter = engine::GameObject::Create("Painter")->AddComponent<GPUInstance_Painter_Position_Color>();
    painter->instanceMesh = engine::Mesh::Quad();
    painter->instanceMaterial = engine::Material::Create("Instanced/Default");

    testing::GpuInstanceDot red, green;
    red.set_position({-1.5f, 2, 0});
    red.set_color(engine::Color(1, 0, 0, 1));
    green.set_position({1.5f, -2, 0});
    green.set_color(engine::Color(0, 1, 0, 1));
    IGPUInstance_Object* objs[] = {&red, &green};
    painter->Init(objs);
    RenderFrame();

    EXPECT_EQ(engine::RenderSystem::Current()->lastFrame().drawCalls, 1);
    const engine::Vector3 r = camera->WorldToScreenPoint({-1.5f, 2, 0});
    const engine::Vector3 g = camera->WorldToScreenPoint({1.5f, -2, 0});
    EXPECT_TRUE(Near(Pixel(static_cast<int>(r.x), static_cast<int>(r.y)), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(static_cast<int>(g.x), static_cast<int>(g.y)), {0, 255, 0, 255}));
    // Each a 10 x 10 px square, nothing else drawn.
    EXPECT_NEAR(CountNear({255, 0, 0, 255}), 100, 12);
    EXPECT_NEAR(CountNear({0, 255, 0, 255}), 100, 12);
    EXPECT_TRUE(Near(Pixel(30, 50), {0, 0, 0, 255}));
    GPUInstance::I.reset();
}

}  // namespace
}  // namespace game
