// engine/particles/ParticleModules.cpp
#include "engine/particles/ParticleModules.h"

namespace engine {

GP_REGISTER(ParticleStartColor, "ParticleStartColor", "Engine.ParticleStartColor") {
    t.Field("mode", &ParticleStartColor::mode);
    t.Field("color", &ParticleStartColor::color);
    // Pick blends these two with a single random factor, so every channel moves together; it
    // ignores them in Mode::Color.
    t.Field("colorMin", &ParticleStartColor::colorMin);
    t.Field("colorMax", &ParticleStartColor::colorMax);
}

GP_REGISTER(ParticleBurst, "ParticleBurst", "Engine.ParticleBurst") {
    // A default burst fires at time 0 with 10 particles.
    t.Field("time", &ParticleBurst::time);
    t.Field("count", &ParticleBurst::count);
}

GP_REGISTER(ParticleShape, "ParticleShape", "Engine.ParticleShape") {
    // The default is a cone of radius 1.
    t.Field("type", &ParticleShape::type);
    t.Field("radius", &ParticleShape::radius);
    t.Field("angle", &ParticleShape::angle);
}

}  // namespace engine
