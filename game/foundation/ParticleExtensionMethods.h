// game/foundation/ParticleExtensionMethods.h
#pragma once
#include "engine/math/Color.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Helpers on particle systems: start colours and the emission rate.
struct ParticleExtensionMethods {
    /// The single start colour; the colour mode stays as it is.
    static void ChangeColor(engine::ParticleSystem* ps, const engine::Color& color);
    /// The two colours of the random-between-two-colours form.
    static void ChangeColor(engine::ParticleSystem* ps, const engine::Color& min, const engine::Color& max);
    /// The emission rate is one constant, so its multiplier is that constant.
    static void EmissionRateOverTimeMultiplier(engine::ParticleSystem* ps, float x);
    static void EmissionRateOverTime(engine::ParticleSystem* ps, float rate);
};

}  // namespace game
