// tests/e2e/Shot.h
// The frame just drawn by the window-less OpenGL context, for the e2e tests that look at
// what a player sees.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/render/ScreenCapture.h"
#include "engine/ui/RectTransform.h"
#include "tests/e2e/GameBoot.h"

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

/// Options of a run that renders through the window-less OpenGL context, at the phone size
/// GRIDPARK_E2E_SIZE names (WxH) or the default.
inline AppOptions ShotOptions(const fs::path& data, const fs::path& shots) {
    AppOptions options;
    options.dataDir = data.string();
    options.screenshot = (shots / "unused.png").string();  // the offscreen GL path
    if (const char* size = std::getenv("GRIDPARK_E2E_SIZE"))  // another phone size, to look at
        std::sscanf(size, "%dx%d", &options.width, &options.height);
    return options;
}

inline void KeepShots(const fs::path& shots) {
    if (const char* keep = std::getenv("GRIDPARK_E2E_SHOTS"); keep && *keep)  // a folder to keep them in
        fs::copy(shots, keep, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

/// Pixels of the last frame inside a rect on screen that are dark (text), and that are near
/// a colour (a panel, a button).
struct RectPixels {
    int dark = 0, near = 0, all = 0;
};
inline RectPixels Inspect(engine::GameObject* go, std::array<int, 3> colour = {0, 0, 0}) {
    engine::Vector3 c[4];
    go->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
    // The box around the corners: a turned rect (a label on the wheel) is not axis-aligned.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& p : c) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    RectPixels out;
    for (int y = static_cast<int>(y0) + 1; y < static_cast<int>(y1); ++y)
        for (int x = static_cast<int>(x0) + 1; x < static_cast<int>(x1); ++x) {
            const auto p = GameBoot::Pixel(x, y);
            ++out.all;
            if (p[0] + p[1] + p[2] < 3 * 110) ++out.dark;
            if (std::abs(p[0] - colour[0]) + std::abs(p[1] - colour[1]) + std::abs(p[2] - colour[2]) < 40) ++out.near;
        }
    return out;
}

}  // namespace gridpark::e2e
