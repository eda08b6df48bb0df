/*
 * Turns a trigger entry into a bus post, then applies the one-shot and hide settings, using the
 * collider looked up on waking.
 */
#include "game/framework/ItemMsgTrigger.h"

#include "engine/core/GameObject.h"
#include "game/framework/NotifacitionManager.h"

namespace game {

GP_REGISTER(ItemMsgTrigger, "ItemMsgTrigger", "ItemMsgTrigger") {
    t.Field("type", &ItemMsgTrigger::type);
    t.Field("_cmd", &ItemMsgTrigger::_cmd);
    t.Field("isOnce", &ItemMsgTrigger::isOnce);
    t.Field("isHideAfterTrigger", &ItemMsgTrigger::isHideAfterTrigger);
}

void ItemMsgTrigger::Awake() {
    collider = GetComponent<engine::Collider>();
}

void ItemMsgTrigger::OnTriggerEnter(engine::Collider*) {
    NotifacitionManager::Post(type, NotifySender(this), _cmd);
    // The post has returned by now, so its listeners ran before this collider was touched.
    if (isOnce)
        if (engine::Collider* own = collider.get()) own->set_enabled(false);
    if (isHideAfterTrigger && gameObject()) gameObject()->SetActive(false);
}

}  // namespace game
