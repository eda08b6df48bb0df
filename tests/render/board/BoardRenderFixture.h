// tests/render/board/BoardRenderFixture.h
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/sdl/GlContext.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/render/ScreenCapture.h"
#include "tests/game/gameplay/BoardFixture.h"

namespace game::testing {

/// The headless board of BoardFixture drawn into a window-less OpenGL context of a phone's
/// shape, with reads of the frame's pixels at the screen points of board positions.
class BoardRenderTest : public BoardFixture {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    void SetUp() override {
        engine::GlContext::Options options;
        options.width = kWidth;
        options.height = kHeight;
        options.offscreen = true;
        options.vsync = false;
        std::string error;
        ASSERT_TRUE(context_.Create(options, error)) << error;
        BoardFixture::SetUp();
        cam->backgroundColor = engine::Color(0x7E / 255.0f, 0xC7 / 255.0f, 0xE8 / 255.0f, 1);  // the sky
        // The scene's ground: both plates under the board, sized by the ground configuration.
        auto* ground = engine::GameObject::Create("GroundLook");
        auto plate = [&](const char* name, const char* material, float y) {
            auto* go = engine::GameObject::Create(name, ground->transform());
            go->transform()->set_localPosition({0, y, 0});
            go->AddComponent<engine::MeshFilter>()->sharedMesh = engine::Resources::Load<engine::Mesh>("Game/Mesh/Plate");
            go->AddComponent<engine::MeshRenderer>()->sharedMaterials = {
                engine::Resources::Load<engine::Material>(material)};
            return go->AddComponent<RoundedRectMesh>();
        };
        config = ground->AddComponent<LevelGroundConfig_Game>();
        config->camera = cam;
        config->ParkingBg = plate("ParkingBg", "Game/Materials/Ground_Plate", -0.01f);
        config->ParkingGridBg = plate("ParkingGridBg", "Game/Materials/Ground_Grid", -0.005f);
        board->GroundGame = config;
        board->isOrthographic = true;
    }
    void TearDown() override {
        BoardFixture::TearDown();
        context_.Destroy();
    }

    /// Runs one frame and reads the screen back.
    void Render() {
        Frame();
        int w = 0, h = 0;
        ASSERT_TRUE(engine::ScreenCapture::ReadScreen(pixels_, w, h));
        ASSERT_EQ(w, kWidth);
        ASSERT_EQ(h, kHeight);
    }
    /// The pixel at screen point (x, y), y up as screen points are.
    engine::Color32 Pixel(int x, int y) const {
        x = std::clamp(x, 0, kWidth - 1);
        y = std::clamp(y, 0, kHeight - 1);
        size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
    }
    /// The pixel over a world position.
    engine::Color32 PixelAt(const engine::Vector3& world) const {
        const engine::Vector3 p = cam->WorldToScreenPoint(world);
        return Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    /// The screen pixels a world-space square of half size `half` (x-z) covers around `world`.
    std::vector<engine::Color32> Patch(const engine::Vector3& world, float half) const {
        const engine::Vector3 a = cam->WorldToScreenPoint(world - engine::Vector3{half, 0, half});
        const engine::Vector3 b = cam->WorldToScreenPoint(world + engine::Vector3{half, 0, half});
        std::vector<engine::Color32> out;
        for (int y = static_cast<int>(std::min(a.y, b.y)); y <= static_cast<int>(std::max(a.y, b.y)); ++y)
            for (int x = static_cast<int>(std::min(a.x, b.x)); x <= static_cast<int>(std::max(a.x, b.x)); ++x)
                out.push_back(Pixel(x, y));
        return out;
    }
    static int Distance(const engine::Color32& a, const engine::Color32& b) {
        auto d = [](int x, int y) { return x > y ? x - y : y - x; };
        return d(a.r, b.r) + d(a.g, b.g) + d(a.b, b.b);
    }
    static int CountNear(const std::vector<engine::Color32>& patch, const engine::Color32& c, int tolerance = 40) {
        int n = 0;
        for (const auto& p : patch) n += Distance(p, c) <= tolerance;
        return n;
    }
    bool WritePng(const std::string& path) const {
        return engine::WritePng(path, pixels_.data(), kWidth, kHeight);
    }

    LevelGroundConfig_Game* config = nullptr;
    engine::GlContext context_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace game::testing
