/*
 * Drives one analytics service through a start, a good call, a forced failure and another good
 * call, then reads its file back line by line to check what was stored.
 */
#include <string>
#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "sdk/analytics/AnalyticsService.h"

namespace sdk {
namespace {

TEST(AnalyticsService, AppendsOneJsonLinePerCallAndNeverTheKey) {
    const auto dir = std::filesystem::temp_directory_path() / ("gp_analytics_test-" + std::to_string(::getpid()));
    // The process id in the name keeps parallel runs apart. Leftovers go first because calls are
    // appended, and an old line would break the count of 3 below.
    std::filesystem::remove_all(dir);
    engine::Application::persistentDataPath = dir;
    AnalyticsService service("talkingdata");
    service.Initialize("SECRET-KEY", {{"channel", "1.0"}});
    service.Send("OnEvent", {{"event", "Level_Start"}, {"params", {{"Lv", "L_0001"}}}});
    // Arms one failure: the next Send throws and leaves no line, and the Send after it works
    // again, hence three lines from four calls.
    service.failCalls = 1;
    EXPECT_THROW(service.Send("OnEvent"), std::runtime_error);
    service.Send("OnEvent", {{"event", "after"}});

    std::ifstream in(service.file());
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) {
        EXPECT_EQ(line.find("SECRET-KEY"), std::string::npos);
        lines.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["call"], "Initialize");
    EXPECT_EQ(lines[0]["keySet"], true);
    EXPECT_EQ(lines[1]["params"]["Lv"], "L_0001");
    EXPECT_EQ(lines[2]["event"], "after");
    EXPECT_TRUE(service.IsInitialized());
    std::filesystem::remove_all(dir);
    engine::Application::persistentDataPath.clear();
}

}  // namespace
}  // namespace sdk
