// tests/render/TempContent.h
#pragma once
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/render/RenderContent.h"
#include "engine/render/ScreenCapture.h"
#include "engine/resources/Resources.h"

namespace engine::test {

/// A fresh content root with the render loaders installed; the previous root comes back
/// afterwards.
class TempContent {
public:
    // The old root is saved in the initialiser, before SetContentRoot replaces it.
    TempContent() : previous_(Application::contentPath) {
        static std::atomic<int> counter{0};
        // Process id and counter keep parallel test processes, and several instances in one
        // process, apart; a directory left by an earlier process with the same id is removed
        // first.
        root_ = std::filesystem::temp_directory_path() /
                ("gp-render-content-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        Resources::SetContentRoot(root_);
        RenderContent::Install();
    }
    ~TempContent() {
        // The root is switched back before the directory goes. The error_code overload keeps a
        // failed removal from throwing out of the destructor.
        Resources::SetContentRoot(previous_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // Each instance deletes its directory, so a copy would pull it from under the other.
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    void Write(const std::string& file, const std::string& text) const {
        std::filesystem::create_directories((root_ / file).parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete when
        // Write returns.
        std::ofstream(root_ / file, std::ios::binary) << text;
    }
    /// A PNG of `width` x `height` whose left half is `left` and right half `right` (RGBA).
    void WritePng(const std::string& file, int width, int height, std::uint32_t left,
                  std::uint32_t right) const {
        std::filesystem::create_directories((root_ / file).parent_path());
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                std::uint32_t c = x < width / 2 ? left : right;
                // Highest byte first: 0xFF0000FF becomes FF, 00, 00, FF, opaque red.
                for (int s : {24, 16, 8, 0}) rgba.push_back(static_cast<std::uint8_t>(c >> s));
            }
        // Qualified, since the member of the same name hides the free function.
        engine::WritePng(root_ / file, rgba.data(), width, height);
    }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
    std::filesystem::path previous_;
};

}  // namespace engine::test
