// game/foundation/TriggerEventSender.h
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/ContactListener.h"

namespace game {

/// Hands its object's trigger enter, stay and exit on to the contact listeners of `target`, as if
/// the target's own collider had been touched. Listeners are told as the physics world tells them:
/// enabled ones, on an active target. Nothing happens while `target` is unset.
class TriggerEventSender : public engine::Component, public engine::ContactListener {
    GP_OBJECT(TriggerEventSender, engine::Component)

public:
    engine::Ref<engine::GameObject> target;

    bool WantsUpdate() const override { return false; }
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    using Notice = void (engine::ContactListener::*)(engine::Collider*);
    void Relay(Notice notice, engine::Collider* other);

    std::vector<engine::Ref<engine::Component>> listeners_;  ///< Kept to relay without allocating.
    bool relaying_ = false;  ///< Stops a loop of senders that point at each other.
};

}  // namespace game
