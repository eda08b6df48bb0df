/*
 * Registers the fields of a test component and two records by name, and points the engine's
 * content root at a fresh temporary folder for the lifetime of one object.
 */
#include "TestContent.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/resources/Resources.h"

namespace engine::test {

GP_REGISTER(ResProbe, "ResProbe", "Test.ResProbe") {
    t.Field("speed", &ResProbe::speed);
    t.Field("label", &ResProbe::label);
    t.Field("target", &ResProbe::target);
    t.Field("buddy", &ResProbe::buddy);
}

GP_REGISTER(Inner, "Inner", "Test.Inner") {
    t.Field("id", &Inner::id);
    t.Field("name", &Inner::name);
}

GP_REGISTER(ResSettings, "ResSettings", "Test.ResSettings") {
    t.Field("count", &ResSettings::count);
    t.Field("scale", &ResSettings::scale);
    t.Field("title", &ResSettings::title);
    t.Field("ids", &ResSettings::ids);
    t.Field("rows", &ResSettings::rows);
}

ContentFolder::ContentFolder() : previous_(Application::contentPath) {
    // The process id separates test processes running side by side, and the counter separates
    // folders made within one process.
    static std::atomic<int> counter{0};
    root_ = std::filesystem::temp_directory_path() /
            ("gp-resources-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // Clears what an earlier process with the same id may have left.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    Resources::SetContentRoot(root_);
}

ContentFolder::~ContentFolder() {
    Resources::SetContentRoot(previous_);
    // The error code overload keeps a failed cleanup from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

void ContentFolder::Write(const std::string& file, const std::string& text) const {
    std::filesystem::path target = root_ / file;
    std::filesystem::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary) << text;
}

}  // namespace engine::test
