// game/data/LevelAnalytics.h
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Where the level helpers send the gameplay events. The analytics fan-out installs its own
/// sink; until one is installed the built-in recorder keeps the events and logs each one, so
/// nothing is lost silently and tests can read what went out.
class LevelAnalytics {
public:
    virtual ~LevelAnalytics() = default;
    /// An event with one parameter (key, value).
    virtual void OnEvent(std::string_view event, std::string_view key, std::string_view value) = 0;
    /// An event with a flag and named parameters.
    virtual void OnEvent(std::string_view event, std::string_view flag,
                         const std::map<std::string, std::string>& params) = 0;
    virtual void OnLevelBegin(std::string_view level) = 0;
    virtual void OnLevelComplete(std::string_view level) = 0;
    virtual void OnLevelFail(std::string_view level, std::string_view reason) = 0;

    /// The installed sink, or the built-in recorder.
    static LevelAnalytics& Current();
    /// Installs a sink (not owned); null goes back to the recorder. Returns the previous one.
    static LevelAnalytics* Install(LevelAnalytics* sink);
};

/// Keeps the most recent events (oldest dropped past kMaxEvents) and logs every one.
class RecordingLevelAnalytics : public LevelAnalytics {
public:
    static constexpr size_t kMaxEvents = 256;

    struct Event {
        std::string kind;  ///< "Event", "LevelBegin", "LevelComplete" or "LevelFail"
        std::string name;
        std::string key;    ///< parameter key, flag or empty
        std::string value;  ///< parameter value, reason or the joined params
        bool operator==(const Event&) const = default;
    };

    void OnEvent(std::string_view event, std::string_view key, std::string_view value) override;
    void OnEvent(std::string_view event, std::string_view flag,
                 const std::map<std::string, std::string>& params) override;
    void OnLevelBegin(std::string_view level) override;
    void OnLevelComplete(std::string_view level) override;
    void OnLevelFail(std::string_view level, std::string_view reason) override;

    std::vector<Event> events;

private:
    void Record(Event e);
};

}  // namespace game
