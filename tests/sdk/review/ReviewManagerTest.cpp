/*
 * Runs simulated store review operations against a hand-set clock and reads back the log they
 * leave in a temporary folder.
 */
#include <string>
#include <unistd.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "sdk/review/ReviewManager.h"

namespace sdk {
namespace {

TEST(ReviewManager, OperationsCompleteAfterTheDelayAndAreLogged) {
    const auto dir = std::filesystem::temp_directory_path() / ("gp_review_test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    engine::Application::persistentDataPath = dir;
    engine::Time::realtimeSinceStartup = 10;
    // The script is static and outlives a ReviewManager, so it is reset here and again at the end.
    ReviewManager::script = {};
    ReviewManager::script.requestError = "PLAY_STORE_NOT_FOUND";
    ReviewManager store;
    auto op = store.RequestReviewFlow();
    EXPECT_FALSE(op->IsDone());
    // IsDone compares against the clock when asked, with no tick in between: moving it from 10 to
    // 10.3 is enough to finish the request, and a scripted error still counts as done.
    engine::Time::realtimeSinceStartup = 10.3;
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(op->error(), "PLAY_STORE_NOT_FOUND");
    // A silent operation is still logged, as the search for "Review launch" shows.
    ReviewManager::script.silent = true;
    EXPECT_FALSE(store.LaunchReviewFlow()->IsDone());
    std::ifstream in(ReviewManager::LogFile());
    // The empty braces stand for the end-of-stream iterator, so the whole file is read into one
    // string.
    std::string all((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(all.find("Review request error PLAY_STORE_NOT_FOUND"), std::string::npos);
    EXPECT_NE(all.find("Review launch"), std::string::npos);
    ReviewManager::script = {};
    engine::Time::Reset();
    std::filesystem::remove_all(dir);
    engine::Application::persistentDataPath.clear();
}

}  // namespace
}  // namespace sdk
