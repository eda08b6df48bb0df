// engine/particles/ParticleSystemUpdater.h
#pragma once
#include <vector>

#include "engine/core/FrameSystem.h"

namespace engine {

class ParticleSystem;

/// Simulates every enabled particle system once a frame, after LateUpdate (so emitters have moved),
/// with the scaled or unscaled frame time each one asks for.
class ParticleSystemUpdater : public FrameSystem {
public:
    int Order() const override { return 500; }
    void OnLateUpdate() override;

    void Add(ParticleSystem* system);
    void Remove(ParticleSystem* system);
    int count() const { return static_cast<int>(systems_.size()); }

private:
    std::vector<ParticleSystem*> systems_;
};

}  // namespace engine
