/*
 * Plays its effect on activation and returns to the pool through a delayed call.
 */
#include "game/framework/PoolNode_Particle.h"

namespace game {

GP_REGISTER(PoolNode_Particle, "PoolNode_Particle", "VxFramework.Core.PoolNode_Particle") {
    t.Field("particleSystem", &PoolNode_Particle::particleSystem);
    // Invoke finds the method by this name, so it must match the string in StopAndRecycle.
    t.Method("DelayRecycle", &PoolNode_Particle::DelayRecycle);
}

void PoolNode_Particle::Awake() {
    if (!particleSystem) particleSystem = GetComponent<engine::ParticleSystem>();
}

void PoolNode_Particle::Play() {
    if (particleSystem) particleSystem->Play();
}

void PoolNode_Particle::StopAndRecycle(bool isChange, float _time) {
    if (particleSystem) particleSystem->Stop();
    // The delayed call takes no arguments, so the choice waits here until DelayRecycle reads it.
    pendingChange_ = isChange;
    Invoke("DelayRecycle", _time);
}

void PoolNode_Particle::DelayRecycle() {
    if (isLive) Recycle(pendingChange_);
}

}  // namespace game
