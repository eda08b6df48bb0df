/*
 * Relays an object's collision callbacks to one receiver, looking it up through reciver() each
 * time so that a destroyed engine object is skipped.
 */
#include "game/foundation/ColliderEvent.h"

namespace game {

GP_REGISTER(ColliderEvent, "ColliderEvent", "ColliderEvent") {}

IColliderEventReciver* ColliderEvent::reciver() const {
    // The raw pointer cannot show that its object is gone, so the Ref decides for watched
    // receivers. Other receivers must be unset before they die.
    return watched_ && !reciverObject_ ? nullptr : reciver_;
}

void ColliderEvent::set_reciver(IColliderEventReciver* value) {
    reciver_ = value;
    auto* object = dynamic_cast<engine::Object*>(value);
    reciverObject_ = object;
    watched_ = object != nullptr;
}

void ColliderEvent::OnCollisionEnter(const engine::Collision& collision) {
    if (IColliderEventReciver* r = reciver()) r->OnCollisionEnterEvent(collision, gameObject());
}

void ColliderEvent::OnCollisionStay(const engine::Collision& collision) {
    if (IColliderEventReciver* r = reciver()) r->OnCollisionStayEvent(collision, gameObject());
}

void ColliderEvent::OnCollisionExit(const engine::Collision& collision) {
    if (IColliderEventReciver* r = reciver()) r->OnCollisionExitEvent(collision, gameObject());
}

}  // namespace game
