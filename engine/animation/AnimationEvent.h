// engine/animation/AnimationEvent.h
#pragma once
#include <string>

#include "engine/core/TypeInfo.h"

namespace engine {

/// A call a clip makes when its playback passes `time` (seconds into the clip): the registered method
/// `functionName` on every component of the animated object, with a text parameter when one is
/// given, else the int parameter.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    int intParameter = 0;
    std::string stringParameter;

    MessageArg argument() const {
        if (!stringParameter.empty()) return stringParameter;
        return intParameter;
    }
};

}  // namespace engine
