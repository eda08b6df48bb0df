// game/framework/IResFlowLoaderCallback.h
#pragma once
#include <any>
#include <string>

#include "game/framework/ResObject.h"

namespace game {

/// Progress of a ResFlowLoader.
class IResFlowLoaderCallback {
public:
    virtual ~IResFlowLoaderCallback() = default;
    /// One object of the running step arrived; `left` objects of the step are still to come.
    virtual void OnObjectLoad(const ResObject& target, const std::string& path, int left, const std::any& data) = 0;
    virtual void OnStepComplete(const std::string& path) = 0;
    virtual void OnAllComplete() = 0;
};

}  // namespace game
