// game/framework/PoolNode_Particle.h
#pragma once
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "game/framework/PoolNode_RecordTransform.h"

namespace game {

/// A pooled particle effect: plays when taken, and can stop and recycle itself later.
class PoolNode_Particle : public PoolNode_RecordTransform {
    GP_OBJECT(PoolNode_Particle, PoolNode_RecordTransform)

public:
    engine::Ref<engine::ParticleSystem> particleSystem;

    /// Takes the particle system of its object when none is set.
    void Awake() override;
    void OnActive() override { Play(); }
    void Play();
    /// Stops emitting and, after `_time` seconds of game time, recycles the node with
    /// `isChange` if it is still live.
    void StopAndRecycle(bool isChange, float _time);
    void DelayRecycle();

private:
    bool pendingChange_ = false;
};

}  // namespace game
