/*
 * Turns the start of a physical collision into a bus post: it marks the hit, dispatches at once
 * and only then hides the object.
 */
#include "game/framework/ItemMsgCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/framework/NotifacitionManager.h"

namespace game {

GP_REGISTER(ItemMsgCollider, "ItemMsgCollider", "ItemMsgCollider") {
    t.Field("type", &ItemMsgCollider::type);
    t.Field("_cmd", &ItemMsgCollider::_cmd);
    t.Field("isOnce", &ItemMsgCollider::isOnce);
    t.Field("isHideAfterTrigger", &ItemMsgCollider::isHideAfterTrigger);
}

void ItemMsgCollider::OnCollisionEnter(const engine::Collision& collision) {
    if (isOnce && isHit) return;
    // Set before the post, so with isOnce a collision that begins while listeners run is already
    // refused.
    isHit = true;
    NotifacitionManager::Post(type, NotifySender(collision.collider), _cmd);
    if (isHideAfterTrigger && gameObject()) gameObject()->SetActive(false);
}

}  // namespace game
