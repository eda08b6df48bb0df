// sdk/analytics/AnalyticsService.h
#pragma once
#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace sdk {

/// One analytics SDK on a desktop: every call is appended as one JSON line
/// ({"call": ..., "utc": ..., fields...}) to analytics/<name>.jsonl in the data folder.
/// Keys are never written: Initialize records only whether one was given. A file that
/// reaches kRotateBytes becomes <name>.jsonl.1 (one older file is kept), so the folder
/// stays bounded however long the game is played.
class AnalyticsService {
public:
    static constexpr std::size_t kRotateBytes = 4u * 1024 * 1024;

    explicit AnalyticsService(std::string name) : name_(std::move(name)) {}

    /// The process-wide service of that name ("facebook", "gameanalytics", "tenjin", "talkingdata").
    static AnalyticsService& Get(std::string_view name);

    /// Starts the SDK; `fields` describe the set-up (never the key itself).
    void Initialize(const std::string& key, nlohmann::json fields = nlohmann::json::object());
    bool IsInitialized() const { return initialized_; }

    /// Sends one call. Throws std::runtime_error while scripted to fail.
    void Send(std::string_view call, nlohmann::json fields = nlohmann::json::object());

    const std::string& name() const { return name_; }
    /// The file the calls go to.
    std::filesystem::path file() const;

    /// Scripted: the next this many calls throw (a failing SDK).
    int failCalls = 0;
    /// Forgets the initialisation and the script; the file is left alone.
    void Reset() {
        initialized_ = false;
        failCalls = 0;
    }

private:
    std::string name_;
    bool initialized_ = false;
};

}  // namespace sdk
