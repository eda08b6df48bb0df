// engine/particles/ParticleSystem.h
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Matrix4x4.h"
#include "engine/particles/ColorGradient.h"
#include "engine/particles/ParticleModules.h"

namespace engine {

/// One live particle.
struct Particle {
    Vector3 position;  ///< In the simulation space.
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float startSize = 1.0f;
    float size = 1.0f;
    Color startColor = Color::White();
    Color color = Color::White();
};

enum class ParticleSimulationSpace { Local, World };

/// Particles simulated on the CPU: emitted at a rate and in bursts during each cycle of `duration`,
/// moved by their speed and gravity, coloured and sized over their life, gone when their lifetime
/// ends. The array is allocated once for `maxParticles`; stepping allocates nothing.
///
/// Drawing reads `particles()` (positions in the simulation space, see localToWorld()) and draws each
/// as a quad of its size facing the camera, in its colour.
class ParticleSystem : public Component {
    GP_OBJECT(ParticleSystem, Component)

public:
    // Main settings.
    float duration = 5.0f;  ///< Seconds of one emission cycle.
    bool looping = true;
    bool playOnAwake = true;
    ParticleRange startLifetime = 5.0f;
    ParticleRange startSpeed = 5.0f;
    ParticleRange startSize = 1.0f;
    ParticleStartColor startColor;
    float gravityModifier = 0.0f;  ///< Times the standard gravity, 9.81 down.
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    bool useUnscaledTime = false;
    int maxParticles = 1000;
    int randomSeed = 0;  ///< 0: a new seed each time the system is created.

    // Emission.
    float rateOverTime = 10.0f;  ///< Particles per second.
    std::vector<ParticleBurst> bursts;

    ParticleShape shape;

    // Over the life of each particle (0 born, 1 gone).
    bool colorOverLifetimeEnabled = false;
    ColorGradient colorOverLifetime;  ///< Multiplies the start colour.
    bool sizeOverLifetimeEnabled = false;
    AnimationCurve sizeOverLifetime;  ///< Multiplies the start size.

    bool WantsUpdate() const override { return false; }

    /// Starts (or resumes) emitting; a stopped system starts a new cycle.
    void Play();
    /// Stops emitting; live particles play out unless `clear`.
    void Stop(bool clear = false);
    /// Removes every live particle.
    void Clear();
    /// Emits `count` particles now (as far as maxParticles allows).
    void Emit(int count);

    /// Emitting, or stopped with particles still alive.
    bool isPlaying() const { return emitting_ || (played_ && !particles_.empty()); }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Seconds into the current cycle.
    float time() const { return time_; }

    const std::vector<Particle>& particles() const { return particles_; }
    /// Maps particle positions to world space (identity for world simulation).
    Matrix4x4 localToWorld() const;

    /// Advances by dt seconds now; the frame loop calls it with the (scaled or unscaled) frame time.
    void Simulate(float dt);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticleSystemUpdater;
    void EnsureCapacity();
    void Spawn(int count);
    void EmitOver(float from, float to, float dt);

    std::vector<Particle> particles_;
    RandomSource random_;
    float time_ = 0.0f;
    float emitRemainder_ = 0.0f;
    bool emitting_ = false;
    bool played_ = false;
    bool cycleStart_ = false;  ///< Bursts at time 0 are due.
    int updaterSlot_ = -1;
};

}  // namespace engine
