// sdk/review/ReviewManager.cpp
#include "sdk/review/ReviewManager.h"

#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/AtomicFile.h"

namespace sdk {

// A silent operation has an infinite due time, so this comparison never holds for it.
bool ReviewOperation::IsDone() const {
    return engine::Time::realtimeSinceStartup >= due_;
}

// Worked out at each call, so a changed persistentDataPath takes effect with the next step.
std::filesystem::path ReviewManager::LogFile() {
    auto root = engine::Application::persistentDataPath.empty() ? engine::Application::DefaultDataPath()
                                                                : engine::Application::persistentDataPath;
    return root / "review.log";
}

// Shared by both steps. The line, including any scripted error, is logged when the step starts,
// not when it completes.
std::shared_ptr<ReviewOperation> ReviewManager::Start(const char* step, const std::string& error) {
    const std::string line = std::string("Review ") + step + (error.empty() ? "" : " error " + error);
    engine::Log::Info(line);
    engine::AtomicFile::AppendLine(LogFile(), std::to_string(engine::Clock::Current().NowUtcSeconds()) + ' ' + line,
                                   kLogRotateBytes);
    // Fixed at the start: begun at 5.0 with a delay of 0.2, the operation is done from 5.2 on,
    // even if the script changes meanwhile.
    const double due = script.silent ? std::numeric_limits<double>::infinity()
                                     : engine::Time::realtimeSinceStartup + script.delaySeconds;
    return std::make_shared<ReviewOperation>(due, error);
}

std::shared_ptr<ReviewOperation> ReviewManager::RequestReviewFlow() {
    return Start("request", script.requestError);
}
// Does not check that a request came first; that order is up to the caller.
std::shared_ptr<ReviewOperation> ReviewManager::LaunchReviewFlow() {
    return Start("launch", script.launchError);
}

}  // namespace sdk
