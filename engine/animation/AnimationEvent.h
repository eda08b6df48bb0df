// engine/animation/AnimationEvent.h
#pragma once
#include <string>

#include "engine/core/TypeInfo.h"

namespace engine {

class GameObject;

/// A call a clip makes when its playback passes `time` (seconds into the clip): the registered method
/// `functionName` on every component of the animated object, with a text parameter when one is
/// given, else the int parameter. An event added at run time by a component may name that
/// component as its owner: clips are shared, so such an event is delivered to its owner only, and
/// on an object the owner is not on it does nothing.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    int intParameter = 0;
    std::string stringParameter;
    int ownerId = 0;  ///< The owner's instance id; 0 for an event of every receiver.

    MessageArg argument() const {
        if (!stringParameter.empty()) return stringParameter;
        return intParameter;
    }
};

/// Delivers an owned event (ownerId not 0) to its owner when the owner is a component of
/// `target`, active and with the method; otherwise does nothing. True when the owner got it.
bool SendToOwner(GameObject& target, const AnimationEvent& event);

}  // namespace engine
