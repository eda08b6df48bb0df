/*
 * Relays trigger contacts from this object to the listeners on another. The three handlers differ
 * only in the member pointer they give Relay, which first lists the target's listeners and then
 * calls them.
 */
#include "game/foundation/TriggerEventSender.h"

namespace game {

GP_REGISTER(TriggerEventSender, "TriggerEventSender", "TriggerEventSender") {
    t.Field("target", &TriggerEventSender::target);
}

void TriggerEventSender::OnTriggerEnter(engine::Collider* other) {
    Relay(&engine::ContactListener::OnTriggerEnter, other);
}

void TriggerEventSender::OnTriggerStay(engine::Collider* other) {
    Relay(&engine::ContactListener::OnTriggerStay, other);
}

void TriggerEventSender::OnTriggerExit(engine::Collider* other) {
    Relay(&engine::ContactListener::OnTriggerExit, other);
}

void TriggerEventSender::Relay(Notice notice, engine::Collider* other) {
    engine::GameObject* to = target.get();
    // If two senders target each other, the second one's relay comes back to the first while its
    // flag is set and ends here. This also keeps listeners_ from being cleared in mid-walk.
    if (!to || relaying_ || !to->activeInHierarchy()) return;
    // A listener may add, remove or destroy components while being told.
    listeners_.clear();
    for (const auto& c : to->components())
        if (c.get() != this && dynamic_cast<engine::ContactListener*>(c.get()))
            listeners_.emplace_back(c.get());
    relaying_ = true;
    // Clears the flag on every way out, an exception included; left set, it would mute this sender
    // for good.
    struct Unmark {
        bool& flag;
        ~Unmark() { flag = false; }
    } unmark{relaying_};
    for (size_t i = 0; i < listeners_.size(); ++i) {
        engine::Component* c = listeners_[i].get();
        // Checked just before each call, since a listener told earlier in the walk may have
        // destroyed or disabled this one.
        if (!c || !c->isActiveAndEnabled()) continue;
        (dynamic_cast<engine::ContactListener*>(c)->*notice)(other);
    }
}

}  // namespace game
