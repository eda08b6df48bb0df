// game/services/AnalysisBaseHelper.h
#pragma once
#include <map>
#include <string>

#include "game/services/AdType.h"

namespace game {

using AnalysisParams = std::map<std::string, std::string>;

/// One analytics back-end of the fan-out.
class AnalysisBaseHelper {
public:
    // The fan-out owns its back-ends as unique_ptr to this base, so deleting one runs the derived
    // destructor only because this one is virtual.
    virtual ~AnalysisBaseHelper() = default;
    virtual void Init() = 0;
    // Empty by default, so a back-end that does not wait for the A/B value need not override it.
    virtual void InitByAbTest() {}
    virtual void OnApplication(bool isPause) = 0;
    virtual void OnEvent(const std::string& event, const std::string& flag, const std::string& value) = 0;
    virtual void OnEvent(const std::string& event, const AnalysisParams& params) = 0;
    virtual void OnLevelBegin(const std::string& levelName) = 0;
    virtual void OnLevelComplete(const std::string& levelName) = 0;
    virtual void OnLevelFail(const std::string& levelName, const std::string& reason) = 0;
    virtual void PlayLevel(int level) = 0;
    virtual void OnAdEvent(AdType type, AdStatus status, const std::string& place, const std::string& sdk,
                           const std::string& info) = 0;
    virtual void OnAdEvent(AdType type, AdStatus status, const std::string& place, const std::string& sdk,
                           const AnalysisParams& params) = 0;
    virtual void OnGDPRSet(bool isAgree) = 0;
    // Arguments in order: product id, currency code, quantity, unit price, receipt, signature,
    // transaction id. Two neighbouring strings swapped by mistake would still compile. The empty
    // body lets back-ends without purchase reports ignore it.
    virtual void OnIAPSuccess(const std::string&, const std::string&, int, double, const std::string&,
                              const std::string&, const std::string&) {}
};

}  // namespace game
