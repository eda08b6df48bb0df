/*
 * Passes trigger contacts on to one receiver, which each notification looks up afresh through
 * reciver().
 */
#include "game/foundation/TriggerEvent.h"

namespace game {

GP_REGISTER(TriggerEvent, "TriggerEvent", "TriggerEvent") {}

ITriggerReciver* TriggerEvent::reciver() const {
    // The raw pointer of a destroyed engine object would dangle, so for those the reference
    // decides. A plain receiver gets no such check and must outlive its use here or be replaced
    // with null.
    return watched_ && !reciverObject_ ? nullptr : reciver_;
}

void TriggerEvent::set_reciver(ITriggerReciver* value) {
    reciver_ = value;
    auto* object = dynamic_cast<engine::Object*>(value);
    reciverObject_ = object;
    watched_ = object != nullptr;
}

void TriggerEvent::OnTriggerEnter(engine::Collider* other) {
    if (ITriggerReciver* r = reciver()) r->OnTriggerEnterEvent(other);
}

void TriggerEvent::OnTriggerStay(engine::Collider* other) {
    if (ITriggerReciver* r = reciver()) r->OnTriggerStayEvent(other);
}

void TriggerEvent::OnTriggerExit(engine::Collider* other) {
    if (ITriggerReciver* r = reciver()) r->OnTriggerExitEvent(other);
}

}  // namespace game
