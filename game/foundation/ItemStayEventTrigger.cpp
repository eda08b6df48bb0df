/*
 * Stamps accepted entries, then measures each stay against that one shared stamp.
 */
#include "game/foundation/ItemStayEventTrigger.h"

#include "engine/core/Time.h"

namespace game {

GP_REGISTER(ItemStayEventTrigger, "ItemStayEventTrigger", "ItemStayEventTrigger") {
    t.Field("stayTime", &ItemStayEventTrigger::stayTime);
}

void ItemStayEventTrigger::OnTriggerEnter(engine::Collider* other) {
    if (Accepts(other)) timestamp = engine::Time::realtimeSinceStartup;
}

void ItemStayEventTrigger::OnTriggerStay(engine::Collider* other) {
    // With `stayTime` 1, entry at 10.0 fires from 11.0 on.
    if (Accepts(other) && engine::Time::realtimeSinceStartup - timestamp >= stayTime) Call();
}

}  // namespace game
