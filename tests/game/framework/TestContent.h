// tests/game/framework/TestContent.h
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"

namespace game::testing {

/// A content root of its own for one test: files are written under a temporary folder,
/// which is the resources' root until the test ends.
class TestContent {
public:
    TestContent()
        : root_(std::filesystem::temp_directory_path() /
                ("gp-fw-content-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        engine::Resources::SetContentRoot(root_);
    }
    ~TestContent() {
        engine::Resources::SetContentRoot({});  // back to the default root
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TestContent(const TestContent&) = delete;
    TestContent& operator=(const TestContent&) = delete;

    /// Writes a file relative to the root ("Game/Car.json").
    void Write(const std::string& file, const std::string& text) const {
        std::filesystem::path path = root_ / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    /// A template of one object with the given name.
    void Template(const std::string& path, const std::string& name, const std::string& components = "[]") const {
        Write(path + ".json", R"({"name": ")" + name + R"(", "components": )" + components + "}");
    }

private:
    std::filesystem::path root_;
};

}  // namespace game::testing
