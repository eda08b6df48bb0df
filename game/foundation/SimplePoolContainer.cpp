// game/foundation/SimplePoolContainer.cpp
#include "game/foundation/SimplePoolContainer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

GP_REGISTER(SimplePoolContainer, "SimplePoolContainer", "Game.SimplePoolContainer") {}

// The children are pooled in whatever active state they have; nothing is hidden here.
void SimplePoolContainer::Awake() {
    engine::Transform* self = transform();
    for (int i = 0; i < self->childCount(); ++i) pool.Add(engine::Ref<engine::Transform>(self->GetChild(i)));
}

// Throws when the pool is empty, and returns null when the object taken has been destroyed. That
// dead entry has then left the pool.
engine::Transform* SimplePoolContainer::Get() {
    return pool.Get().get();
}

engine::Transform* SimplePoolContainer::GetWithParams(const engine::Vector3& worldPosition,
                                                      float delayToRecyle) {
    engine::Transform* t = Get();
    if (!t) return nullptr;  // a pooled object destroyed by someone else
    t->gameObject()->SetActive(true);
    t->set_position(worldPosition);
    DelayToRecyle(t, delayToRecyle);
    return t;
}

void SimplePoolContainer::DelayToRecyle(engine::Transform* transform, float seconds) {
    // Fractions are dropped: at time 10.0 a delay of 2.7 is due at 12.0. Negative, infinite and
    // NaN delays count as 0.
    double whole = std::isfinite(seconds) && seconds > 0 ? std::floor(seconds) : 0.0;
    pending_.push_back({engine::Ref<engine::Transform>(transform), engine::Time::time + whole});
}

void SimplePoolContainer::Update() {
    // Walk by index: Recyle may be called from here and does not touch pending_.
    size_t kept = 0;
    for (size_t i = 0; i < pending_.size(); ++i) {
        Pending p = pending_[i];
        if (!p.transform) continue;  // destroyed meanwhile: nothing to return
        if (p.due <= engine::Time::time) {
            Recyle(p.transform.get());
            continue;
        }
        // Compacts in place and keeps the order. kept never exceeds i, so no entry is overwritten
        // before it has been read.
        pending_[kept++] = p;
    }
    pending_.resize(kept);
}

// Null is ignored. The object joins the end of the queue, so those already free are handed out
// first.
void SimplePoolContainer::Recyle(engine::Transform* transform) {
    if (!transform) return;
    transform->gameObject()->SetActive(false);
    pool.Recycle(engine::Ref<engine::Transform>(transform));
}

}  // namespace game
