// game/services/AnalysisHelper.cpp
#include "game/services/AnalysisHelper.h"

#include "game/services/AnalysisBackends.h"
#include "game/services/SdkHelper.h"

namespace game {

template <class F>
void AnalysisHelper::ForEach(F&& call) {
    try {
        for (auto& a : analyses) call(*a);
    } catch (...) {
        // An analytics failure never reaches the game; the rest of this call is dropped.
    }
}

void AnalysisHelper::Init() {
    analyses.push_back(std::make_unique<AnalysisHelper_FaceBook>());
    analyses.push_back(std::make_unique<AnalysisHelper_GameAnalytics>());
    analyses.push_back(std::make_unique<AnalysisHelper_Tenjin>());
    analyses.push_back(std::make_unique<AnalysisHelper_TalkingData>());
    for (auto& a : analyses) a->Init();
}

void AnalysisHelper::InitByAbTest() {
    for (auto& a : analyses) a->InitByAbTest();
}

void AnalysisHelper::OnApplication(bool isPause) {
    ForEach([&](AnalysisBaseHelper& a) { a.OnApplication(isPause); });
}
void AnalysisHelper::OnEvent(const std::string& event, const std::string& flag, const std::string& value) {
    ForEach([&](AnalysisBaseHelper& a) { a.OnEvent(event, flag, value); });
}
void AnalysisHelper::OnEvent(const std::string& event, const AnalysisParams& params) {
    ForEach([&](AnalysisBaseHelper& a) { a.OnEvent(event, params); });
}
void AnalysisHelper::OnLevelBegin(const std::string& levelName) {
    ForEach([&](AnalysisBaseHelper& a) { a.OnLevelBegin(levelName); });
}
void AnalysisHelper::OnLevelComplete(const std::string& levelName) {
    ForEach([&](AnalysisBaseHelper& a) { a.OnLevelComplete(levelName); });
}
void AnalysisHelper::OnLevelFail(const std::string& levelName, const std::string& reason) {
    ForEach([&](AnalysisBaseHelper& a) { a.OnLevelFail(levelName, reason); });
}
void AnalysisHelper::PlayLevel(int level) {
    ForEach([&](AnalysisBaseHelper& a) { a.PlayLevel(level); });
}
void AnalysisHelper::OnGDPRSet(bool isAgree) {
    ForEach([&](AnalysisBaseHelper& a) { a.OnGDPRSet(isAgree); });
}
void AnalysisHelper::OnAdEvent(AdType type, AdStatus status, const std::string& place, const std::string& sdk,
                               const std::string& info) {
    ForEach([&](AnalysisBaseHelper& a) { a.OnAdEvent(type, status, place, sdk, info); });
}
void AnalysisHelper::OnAdEvent(AdType type, AdStatus status, const std::string& place, const std::string& sdk,
                               const AnalysisParams& params) {
    ForEach([&](AnalysisBaseHelper& a) { a.OnAdEvent(type, status, place, sdk, params); });
}

void AnalysisHelper::SendEvent(const std::string& event, const std::string& flag, const std::string& value) {
    if (SdkHelper::Analysis) SdkHelper::Analysis->OnEvent(event, flag, value);
}
void AnalysisHelper::SendEvent(const std::string& event, const AnalysisParams& params) {
    if (SdkHelper::Analysis) SdkHelper::Analysis->OnEvent(event, params);
}
void AnalysisHelper::SendLevelBegin(const std::string& levelName) {
    if (SdkHelper::Analysis) SdkHelper::Analysis->OnLevelBegin(levelName);
}
void AnalysisHelper::SendLevelComplete(const std::string& levelName) {
    if (SdkHelper::Analysis) SdkHelper::Analysis->OnLevelComplete(levelName);
}
void AnalysisHelper::SendLevelFail(const std::string& levelName, const std::string& reason) {
    if (SdkHelper::Analysis) SdkHelper::Analysis->OnLevelFail(levelName, reason);
}

}  // namespace game
