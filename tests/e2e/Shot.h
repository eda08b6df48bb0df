// tests/e2e/Shot.h
// The frame just drawn by the window-less OpenGL context, for the e2e tests that look at
// what a player sees.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/render/ScreenCapture.h"

namespace gridpark::e2e {

/// The frame just drawn, rows top-down, with pixel and region helpers in screen points
/// (y up from the bottom-left, as UI world positions are).
struct Shot {
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;

    static Shot Take(const fs::path& save) {
        Shot s;
        EXPECT_TRUE(engine::ScreenCapture::ReadScreen(s.rgba, s.width, s.height));
        if (!save.empty()) engine::WritePng(save, s.rgba.data(), s.width, s.height);
        return s;
    }
    const std::uint8_t* At(int x, int y) const {
        return &rgba[(static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    }
    /// Pixels in the box whose colour lies within `tolerance` of `c` in every channel.
    int Count(int x0, int y0, int x1, int y1, std::uint8_t r, std::uint8_t g, std::uint8_t b, int tolerance) const {
        int n = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, height); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, width); ++x) {
                const std::uint8_t* p = At(x, y);
                n += std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance && std::abs(p[2] - b) <= tolerance;
            }
        return n;
    }
    /// Pixels of the box that are gold (a coin's face) here but were not in `before`.
    int NewGold(const Shot& before, int x0, int y0, int x1, int y1) const {
        int n = 0;
        // The coin's gold face (#FFC83D, lighter at the top); the cars' orange and yellow are not.
        auto gold = [](const std::uint8_t* p) { return p[0] > 245 && p[1] > 180 && p[1] < 232 && p[2] > 30 && p[2] < 150; };
        for (int y = std::max(y0, 0); y < std::min(y1, height); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, width); ++x) n += gold(At(x, y)) && !gold(before.At(x, y));
        return n;
    }
};

}  // namespace gridpark::e2e
