// tests/render/OffscreenFixture.h
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/platform/sdl/GlContext.h"
#include "engine/render/ScreenCapture.h"

namespace engine::test {

/// A window-less OpenGL context of a small portrait size, a runtime, and pixel reads of
/// the frame just rendered (x, y from the bottom-left, as screen points are).
class OffscreenTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 60;
    static constexpr int kHeight = 100;

    void SetUp() override {
        GlContext::Options options;
        options.width = kWidth;
        options.height = kHeight;
        options.offscreen = true;
        options.vsync = false;
        std::string error;
        ASSERT_TRUE(context_.Create(options, error)) << error;
        runtime_ = std::make_unique<Runtime>();
    }
    void TearDown() override {
        runtime_.reset();
        context_.Destroy();
    }

    /// Runs one frame and reads the screen back.
    void RenderFrame() {
        runtime_->Step(1.0f / 60, ++frames_ / 60.0);
        int w = 0, h = 0;
        ASSERT_TRUE(ScreenCapture::ReadScreen(pixels_, w, h));
        ASSERT_EQ(w, kWidth);
        ASSERT_EQ(h, kHeight);
    }
    Color32 Pixel(int x, int y) const {
        size_t i = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
        return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
    }
    static bool Near(const Color32& a, const Color32& b, int tolerance = 3) {
        auto d = [](int x, int y) { return x > y ? x - y : y - x; };
        return d(a.r, b.r) <= tolerance && d(a.g, b.g) <= tolerance && d(a.b, b.b) <= tolerance;
    }
    /// Pixels whose colour is near `c`, counted inside [x0, x1) x [y0, y1).
    int CountNear(const Color32& c, int x0 = 0, int y0 = 0, int x1 = kWidth, int y1 = kHeight,
                  int tolerance = 3) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += Near(Pixel(x, y), c, tolerance);
        return n;
    }

    GlContext context_;
    std::unique_ptr<Runtime> runtime_;
    std::vector<std::uint8_t> pixels_;
    long frames_ = 0;
};

}  // namespace engine::test
