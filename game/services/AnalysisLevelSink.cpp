// game/services/AnalysisLevelSink.cpp
#include "game/services/AnalysisLevelSink.h"

#include "game/services/AnalysisHelper.h"

namespace game {

// Adapts the level helpers' string_view interface to the static Send functions of AnalysisHelper
// and keeps no state of its own. Each view is copied into a std::string, because those functions
// take string references and a view does not convert implicitly, nor need it be null-terminated.
void AnalysisLevelSink::OnEvent(std::string_view event, std::string_view key, std::string_view value) {
    AnalysisHelper::SendEvent(std::string(event), std::string(key), std::string(value));
}
void AnalysisLevelSink::OnEvent(std::string_view event, std::string_view,
                                const std::map<std::string, std::string>& params) {
    AnalysisHelper::SendEvent(std::string(event), params);
}
void AnalysisLevelSink::OnLevelBegin(std::string_view level) { AnalysisHelper::SendLevelBegin(std::string(level)); }
void AnalysisLevelSink::OnLevelComplete(std::string_view level) {
    AnalysisHelper::SendLevelComplete(std::string(level));
}
void AnalysisLevelSink::OnLevelFail(std::string_view level, std::string_view reason) {
    AnalysisHelper::SendLevelFail(std::string(level), std::string(reason));
}

}  // namespace game
