// game/services/AnalysisLevelSink.h
#pragma once
#include "game/data/LevelAnalytics.h"

namespace game {

/// Carries the level helpers' events into the analytics fan-out of the SDK host. The host
/// installs it while it runs; events while no fan-out exists have nowhere to go.
class AnalysisLevelSink : public LevelAnalytics {
public:
    void OnEvent(std::string_view event, std::string_view key, std::string_view value) override;
    /// The fan-out has no flagged form of a parameter event: the params go out, the flag
    /// does not.
    void OnEvent(std::string_view event, std::string_view flag,
                 const std::map<std::string, std::string>& params) override;
    void OnLevelBegin(std::string_view level) override;
    void OnLevelComplete(std::string_view level) override;
    void OnLevelFail(std::string_view level, std::string_view reason) override;
};

}  // namespace game
