#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "tests/render/OffscreenFixture.h"

namespace engine::test {
namespace {

class ParticleRendererPixelTest : public OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        auto* go = GameObject::Create("Camera");
        auto* cam = go->AddComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 5;  // 10 px a unit on the 60 x 100 screen
        cam->backgroundColor = Color::Black();
        cam->transform()->set_position({0, 0, -10});
        go->set_tag("MainCamera");
    }
    /// A burst of still red particles at (1, 2), centred on pixel (40, 70).
    ParticleSystem* MakeBurst(int count, float lifetime) {
        auto* go = GameObject::Create("Fx");
        go->transform()->set_position({1, 2, 0});
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->rateOverTime = 0;
        ps->startSpeed = 0;
        ps->startSize = 1.0f;
        ps->startLifetime = lifetime;
        ps->startColor.color = Color(1, 0, 0, 1);
        ps->randomSeed = 3;
        ps->shape.radius = 0;
        renderer_ = go->AddComponent<ParticleRenderer>();
        ps->Emit(count);
        return ps;
    }
    int Red(int x0 = 0, int y0 = 0, int x1 = kWidth, int y1 = kHeight) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                Color32 c = Pixel(x, y);
                n += c.r > 100 && c.g < 10 && c.b < 10;
            }
        return n;
    }
    ParticleRenderer* renderer_ = nullptr;
};

TEST_F(ParticleRendererPixelTest, BurstShowsAroundTheEmitterAndIsGoneAfterItsLifetime) {
    ParticleSystem* ps = MakeBurst(20, 0.5f);
    ASSERT_EQ(ps->particleCount(), 20);
    RenderFrame();
    EXPECT_EQ(renderer_->quadCount(), 20);
    // A one-unit dot is 10 px across: bright at its centre, nothing a unit and a half away.
    EXPECT_GT(Red(35, 65, 45, 75), 40);
    EXPECT_EQ(Red() - Red(32, 62, 48, 78), 0);
    EXPECT_TRUE(Near(Pixel(5, 5), {0, 0, 0, 255}));
    for (int i = 0; i < 40; ++i) RenderFrame();  // two thirds of a second
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(Red(), 0);
}

TEST_F(ParticleRendererPixelTest, DotIsSoftAndRoundUnlessATextureIsSet) {
    MakeBurst(1, 10.0f);
    RenderFrame();
    // The corner of the quad is outside the round dot; its centre is full red.
    EXPECT_TRUE(Near(Pixel(40, 70), {255, 0, 0, 255}, 8));
    EXPECT_TRUE(Near(Pixel(36, 66), {0, 0, 0, 255}));

    renderer_->texture = Texture::White();
    RenderFrame();
    // A (white) texture replaces the dot: the whole quad is red.
    EXPECT_TRUE(Near(Pixel(36, 66), {255, 0, 0, 255}, 8));
    EXPECT_EQ(Red(30, 60, 50, 80), 100);
}

TEST_F(ParticleRendererPixelTest, FewerParticlesLeaveNoStaleQuads) {
    ParticleSystem* ps = MakeBurst(10, 10.0f);
    RenderFrame();
    ps->Clear();
    ps->transform()->set_position({-1, -2, 0});  // new particles elsewhere, fewer of them
    ps->Emit(2);
    RenderFrame();
    EXPECT_EQ(renderer_->quadCount(), 2);
    EXPECT_EQ(Red(32, 62, 48, 78), 0);
    EXPECT_GT(Red(15, 25, 25, 35), 10);
}

}  // namespace
}  // namespace engine::test
