/*
 * Writes start colours and emission rate straight into the particle system's fields. The pointer
 * is dereferenced unchecked, so it must not be null.
 */
#include "game/foundation/ParticleExtensionMethods.h"

#include "engine/particles/ParticleSystem.h"

namespace game {

void ParticleExtensionMethods::ChangeColor(engine::ParticleSystem* ps, const engine::Color& color) {
    ps->startColor.color = color;
}

void ParticleExtensionMethods::ChangeColor(engine::ParticleSystem* ps, const engine::Color& min,
                                           const engine::Color& max) {
    ps->startColor.colorMin = min;
    ps->startColor.colorMax = max;
}

// Sets the same field as EmissionRateOverTime, so the later call wins and nothing is multiplied.
void ParticleExtensionMethods::EmissionRateOverTimeMultiplier(engine::ParticleSystem* ps, float x) {
    ps->rateOverTime = x;
}

void ParticleExtensionMethods::EmissionRateOverTime(engine::ParticleSystem* ps, float rate) {
    ps->rateOverTime = rate;
}

}  // namespace game
