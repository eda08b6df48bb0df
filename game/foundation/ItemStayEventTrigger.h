// game/foundation/ItemStayEventTrigger.h
#pragma once
#include "game/foundation/ItemEventTrigger.h"

namespace game {

/// Fires its events once a collider that passes the filter has stayed `stayTime` real seconds
/// in its trigger, and again at every later physics step while one stays (unless `isOnce` or
/// `isHideAfterTrigger` ends it). Each accepted entry restarts the wait; leaving does nothing.
class ItemStayEventTrigger : public ItemEventTrigger {
    GP_OBJECT(ItemStayEventTrigger, ItemEventTrigger)

public:
    float stayTime = 1.0f;
    double timestamp = 0;  ///< Real seconds since start at the last accepted entry.

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;
};

}  // namespace game
