// engine/animation/AnimationEvent.cpp
#include "engine/animation/AnimationEvent.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

// Searches the target's components for the owner's instance id and calls the named method with the
// event's argument. An exception from that method passes through to the caller.
bool SendToOwner(GameObject& target, const AnimationEvent& event) {
    if (event.ownerId == 0 || !target.activeInHierarchy()) return false;
    for (const auto& c : target.components()) {
        if (c->GetInstanceID() != event.ownerId) continue;
        const MethodInfo* method = c->GetType().FindMethod(event.functionName);
        if (!method) return false;
        method->call(c.get(), event.argument());
        return true;
    }
    return false;
}

}  // namespace engine
