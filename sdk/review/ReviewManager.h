// sdk/review/ReviewManager.h
#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace sdk {

/// One pending store operation: done once its real-time delay has passed (never, when the
/// store is scripted to stay silent), then with an error code ("" for none).
class ReviewOperation {
public:
    ReviewOperation(double due, std::string error) : due_(due), error_(std::move(error)) {}
    bool IsDone() const;
    const std::string& error() const { return error_; }

private:
    double due_;
    std::string error_;
};

/// How the simulated store answers; set by tests.
struct ReviewScript {
    double delaySeconds = 0.2;
    std::string requestError;  ///< e.g. "PLAY_STORE_NOT_FOUND"
    std::string launchError;
    bool silent = false;  ///< operations never complete
};

/// The store's in-app review flow on a desktop: a request, then a launch; every step is
/// written to review.log in the data folder and to the debug log. The store never tells
/// the rating.
class ReviewManager {
public:
    static inline ReviewScript script;

    std::shared_ptr<ReviewOperation> RequestReviewFlow();
    std::shared_ptr<ReviewOperation> LaunchReviewFlow();

    static constexpr std::size_t kLogRotateBytes = 1024 * 1024;  ///< review.log becomes review.log.1 past this
    static std::filesystem::path LogFile();

private:
    std::shared_ptr<ReviewOperation> Start(const char* step, const std::string& error);
};

}  // namespace sdk
