// engine/particles/ParticleSystem.cpp
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystemUpdater.h"

namespace engine {

// Emits particles in timed cycles, then moves and ages them in one packed array. Play only resets
// the clock. Each Simulate call first steps the live particles, then cuts the elapsed time at
// cycle ends and hands each stretch to EmitOver, which turns rate and bursts into a count for
// Spawn. Emit goes straight to Spawn, whether or not the system is emitting. Both routes share the
// maxParticles limit and one random source, so the order of the random picks shapes the result for
// a given seed.
GP_REGISTER(ParticleSystem, "ParticleSystem", "Engine.ParticleSystem") {
    t.Field("duration", &ParticleSystem::duration);
    t.Field("looping", &ParticleSystem::looping);
    t.Field("playOnAwake", &ParticleSystem::playOnAwake);
    t.Field("startLifetime", &ParticleSystem::startLifetime);
    t.Field("startSpeed", &ParticleSystem::startSpeed);
    t.Field("startSize", &ParticleSystem::startSize);
    t.Field("startColor", &ParticleSystem::startColor);
    t.Field("gravityModifier", &ParticleSystem::gravityModifier);
    t.Field("simulationSpace", &ParticleSystem::simulationSpace);
    t.Field("useUnscaledTime", &ParticleSystem::useUnscaledTime);
    t.Field("maxParticles", &ParticleSystem::maxParticles);
    t.Field("randomSeed", &ParticleSystem::randomSeed);
    t.Field("rateOverTime", &ParticleSystem::rateOverTime);
    t.Field("bursts", &ParticleSystem::bursts);
    t.Field("shape", &ParticleSystem::shape);
    t.Field("colorOverLifetimeEnabled", &ParticleSystem::colorOverLifetimeEnabled);
    t.Field("colorOverLifetime", &ParticleSystem::colorOverLifetime);
    t.Field("sizeOverLifetimeEnabled", &ParticleSystem::sizeOverLifetimeEnabled);
    t.Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
}

namespace {
constexpr float kGravity = 9.81f;
// Bounds the work when a step spans many short cycles: with a duration of 0.01 and a step of 1, 64
// cycles run and the remaining 0.36 seconds are dropped.
constexpr int kMaxCyclesPerStep = 64;
}  // namespace

void ParticleSystem::Awake() {
    // Seed 0 leaves the generator as constructed. Going through 32 bits keeps a negative seed from
    // sign-extending: -1 becomes 4294967295.
    if (randomSeed != 0)
        random_.InitState(static_cast<std::uint64_t>(static_cast<std::uint32_t>(randomSeed)));
    colorOverLifetime.Sort();
    EnsureCapacity();
}

void ParticleSystem::OnEnable() {
    Runtime::Get().System<ParticleSystemUpdater>().Add(this);
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    if (auto* updater = Runtime::Get().FindSystem<ParticleSystemUpdater>()) updater->Remove(this);
    // A deactivated effect shows nothing and starts afresh when it is shown again.
    Stop(true);
}

void ParticleSystem::EnsureCapacity() {
    size_t wanted = static_cast<size_t>(std::max(maxParticles, 0));
    if (particles_.capacity() < wanted) particles_.reserve(wanted);
}

void ParticleSystem::Play() {
    if (emitting_) return;
    time_ = 0.0f;
    emitRemainder_ = 0.0f;
    cycleStart_ = true;
    emitting_ = true;
    played_ = true;
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    Spawn(count);
}

Matrix4x4 ParticleSystem::localToWorld() const {
    return simulationSpace == ParticleSimulationSpace::World ? Matrix4x4::Identity()
                                                             : transform()->localToWorldMatrix();
}

void ParticleSystem::Spawn(int count) {
    EnsureCapacity();
    // Clips to the room left: with a limit of 1000 and 990 alive, a request for 50 gives 10. A
    // limit lowered below the live count makes this negative, and the loop does not run.
    count = std::min(count, std::max(maxParticles, 0) - particleCount());
    const bool world = simulationSpace == ParticleSimulationSpace::World;
    const Transform* tr = transform();
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.lifetime = startLifetime.Pick(random_);
        // Rejects NaN too. Simulate divides by the lifetime, so it must be above zero; a rejected
        // particle still uses up one of the count.
        if (!(p.lifetime > 0.0f)) continue;
        Vector3 position = Vector3::Zero(), direction = Vector3::Forward();
        switch (shape.type) {
            case ParticleShapeType::Point:
                break;
            case ParticleShapeType::Sphere: {
                Vector3 inside = random_.InsideUnitSphere();
                position = inside * shape.radius;
                // Particles fly outwards; a point almost at the centre has no usable direction, so
                // a random one is taken.
                direction = inside.SqrMagnitude() > 1e-8f ? inside.Normalized() : random_.OnUnitSphere();
                break;
            }
            case ParticleShapeType::Cone: {
                Vector2 disc = random_.InsideUnitCircle();
                position = Vector3(disc.x, disc.y, 0.0f) * shape.radius;
                // Spread grows towards the rim, as if every particle left the cone's apex.
                float spread = std::tan(Mathf::Clamp(shape.angle, 0.0f, 89.0f) * Mathf::Deg2Rad);
                // At 45 degrees the spread is 1: a particle on the rim leaves at 45 degrees, one
                // at the centre straight ahead.
                direction = Vector3(disc.x * spread, disc.y * spread, 1.0f).Normalized();
                break;
            }
        }
        Vector3 velocity = direction * startSpeed.Pick(random_);
        if (world) {
            position = tr->TransformPoint(position);
            velocity = tr->TransformDirection(velocity);
        }
        p.position = position;
        p.velocity = velocity;
        p.startSize = p.size = startSize.Pick(random_);
        p.startColor = p.color = startColor.Pick(random_);
        // New particles are not stepped until the next Simulate, so their over-life values at
        // birth are set here.
        if (colorOverLifetimeEnabled) p.color = p.startColor * colorOverLifetime.Evaluate(0.0f);
        if (sizeOverLifetimeEnabled) p.size = p.startSize * sizeOverLifetime.Evaluate(0.0f);
        particles_.push_back(p);
    }
}

void ParticleSystem::EmitOver(float from, float to, float dt) {
    // The fraction carries over between steps: at 10 per second and steps of 0.016, each adds
    // 0.16, so the seventh reaches 1.12, emits one and keeps 0.12.
    emitRemainder_ += std::max(rateOverTime, 0.0f) * dt;
    int due = static_cast<int>(std::floor(emitRemainder_));
    emitRemainder_ -= static_cast<float>(due);
    // The stretch excludes its start and includes its end, so a burst on a step boundary fires
    // once. A burst at time 0 would be missed by that, hence the cycleStart_ case.
    for (const ParticleBurst& b : bursts)
        if ((b.time > from || (cycleStart_ && b.time == from)) && b.time <= to) due += std::max(b.count, 0);
    cycleStart_ = false;
    if (due > 0) Spawn(due);
}

void ParticleSystem::Simulate(float dt) {
    if (!(dt >= 0.0f) || !std::isfinite(dt)) return;

    // Live particles age, fall and change over their life; the dead are swapped out.
    Vector3 gravity = Vector3::Down() * (kGravity * gravityModifier);
    if (simulationSpace == ParticleSimulationSpace::Local)
        gravity = transform()->InverseTransformDirection(gravity);
    // Walking backwards means the particle swapped in from the end has already been stepped.
    for (size_t i = particles_.size(); i-- > 0;) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        float life = p.age / p.lifetime;
        if (colorOverLifetimeEnabled) p.color = p.startColor * colorOverLifetime.Evaluate(life);
        if (sizeOverLifetimeEnabled) p.size = p.startSize * sizeOverLifetime.Evaluate(life);
    }

    if (!emitting_) return;
    if (!(duration > 0.0f)) {  // no cycle to run: what is due at 0 comes out once
        EmitOver(0.0f, 0.0f, 0.0f);
        emitting_ = false;
        return;
    }
    // With a duration of 5, a time of 4.9 and a step of 0.2, a looping system emits over 4.9 to 5,
    // then over 0 to 0.1, and ends at time 0.1.
    float from = time_, to = time_ + dt;
    for (int cycle = 0; cycle < kMaxCyclesPerStep; ++cycle) {
        float end = std::min(to, duration);
        EmitOver(from, end, end - from);
        if (to < duration) {
            time_ = to;
            return;
        }
        if (!looping) {
            time_ = duration;
            emitting_ = false;
            return;
        }
        to -= duration;
        from = 0.0f;
        cycleStart_ = true;
    }
    time_ = std::min(to, duration);
}

}  // namespace engine
