// tests/game/data/DataTestFolder.h
// A temporary folder for one test, used as the content root or as the save-file folder.
#pragma once
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/resources/Resources.h"

namespace game::data::test {

class TempFolder {
public:
    explicit TempFolder(const std::string& tag) {
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("gp-data-" + tag + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// Writes a file relative to the folder, making its folders.
    void Write(const std::string& file, const std::string& text) const {
        const auto path = root_ / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string Read(const std::string& file) const {
        std::ifstream in(root_ / file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool Exists(const std::string& file) const { return std::filesystem::exists(root_ / file); }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

/// A temporary content root for one test; the previous root comes back afterwards.
class ContentRoot : public TempFolder {
public:
    ContentRoot() : TempFolder("content"), previous_(engine::Application::contentPath) {
        engine::Resources::SetContentRoot(root());
    }
    ~ContentRoot() { engine::Resources::SetContentRoot(previous_); }

private:
    std::filesystem::path previous_;
};

}  // namespace game::data::test
