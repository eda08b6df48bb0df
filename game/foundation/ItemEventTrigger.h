// game/foundation/ItemEventTrigger.h
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/ui/Button.h"

namespace game {

/// Fires its content-wired events when another collider enters its object's trigger. With
/// `isOnce` it then disables its own collider, with `isHideAfterTrigger` it deactivates its object.
class ItemEventTrigger : public engine::Component, public engine::ContactListener {
    GP_OBJECT(ItemEventTrigger, engine::Component)

public:
    std::string tagFilter;  ///< Empty: any collider; else only colliders on objects of this tag.
    std::vector<engine::UIEvent> eventArr;
    bool isOnce = false;
    bool isHideAfterTrigger = false;
    engine::Ref<engine::Collider> collider;  ///< Its own, taken when made.

    void Awake() override;
    bool WantsUpdate() const override { return false; }
    void OnTriggerEnter(engine::Collider* other) override;

    /// Fires every event in order, then applies `isOnce` and `isHideAfterTrigger`.
    void Call();

protected:
    /// True when there are events and the other collider passes the tag filter.
    bool Accepts(const engine::Collider* other) const;
};

}  // namespace game
