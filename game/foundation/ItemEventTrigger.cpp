/*
 * Filters trigger entries and fires the wired events, using the collider cached in `Awake` to
 * switch itself off afterwards.
 */
#include "game/foundation/ItemEventTrigger.h"

#include "engine/core/GameObject.h"

namespace game {

GP_REGISTER(ItemEventTrigger, "ItemEventTrigger", "ItemEventTrigger") {
    t.Field("tagFilter", &ItemEventTrigger::tagFilter);
    t.Field("eventArr", &ItemEventTrigger::eventArr);
    t.Field("isOnce", &ItemEventTrigger::isOnce);
    t.Field("isHideAfterTrigger", &ItemEventTrigger::isHideAfterTrigger);
}

void ItemEventTrigger::Awake() {
    collider = GetComponent<engine::Collider>();
}

void ItemEventTrigger::OnTriggerEnter(engine::Collider* other) {
    if (Accepts(other)) Call();
}

bool ItemEventTrigger::Accepts(const engine::Collider* other) const {
    if (eventArr.empty() || !other) return false;
    // With a tag set, a collider without an object is rejected; with none set, it passes.
    return tagFilter.empty() || (other->gameObject() && other->gameObject()->CompareTag(tagFilter));
}

void ItemEventTrigger::Call() {
    for (size_t i = 0; i < eventArr.size(); ++i) eventArr[i].Invoke();
    // When `Awake` found no collider, this disables nothing and later entries fire again.
    if (isOnce)
        if (engine::Collider* own = collider.get()) own->set_enabled(false);
    // Deactivation comes last, after all events were invoked.
    if (isHideAfterTrigger && gameObject()) gameObject()->SetActive(false);
}

}  // namespace game
