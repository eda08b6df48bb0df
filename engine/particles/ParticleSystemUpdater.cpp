// engine/particles/ParticleSystemUpdater.cpp
#include "engine/particles/ParticleSystemUpdater.h"

#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

// Steps the registered particle systems from an unordered list. Each system stores its own index
// there, -1 when absent, which makes a repeated Add harmless and lets Remove work without a
// search.
void ParticleSystemUpdater::Add(ParticleSystem* system) {
    if (system->updaterSlot_ >= 0) return;
    system->updaterSlot_ = static_cast<int>(systems_.size());
    systems_.push_back(system);
}

void ParticleSystemUpdater::Remove(ParticleSystem* system) {
    int slot = system->updaterSlot_;
    if (slot < 0 || slot >= static_cast<int>(systems_.size()) || systems_[slot] != system) return;
    systems_[slot] = systems_.back();
    systems_[slot]->updaterSlot_ = slot;
    systems_.pop_back();
    // Must come last: when the system is itself the final entry, the line above the pop has just
    // rewritten its slot.
    system->updaterSlot_ = -1;
}

void ParticleSystemUpdater::OnLateUpdate() {
    // Simulation runs no game code, so the list cannot change while we walk it.
    for (ParticleSystem* s : systems_)
        s->Simulate(s->useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

}  // namespace engine
