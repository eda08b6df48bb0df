// engine/math/Random.h
#pragma once
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/RandomSource.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

/// The one global generator that game code draws from (main thread only). It starts from an entropy
/// seed; InitState makes every later draw reproducible. Code that needs its own sequence keeps a
/// RandomSource instead.
struct Random {
    static void InitState(std::uint64_t seed) { Global().InitState(seed); }
    /// [min, max); min when max <= min.
    static int Range(int min, int max) { return Global().Range(min, max); }
    /// [min, max], both ends included.
    static float Range(float min, float max) { return Global().Range(min, max); }
    /// [0, 1], both ends included.
    static float Value() { return Global().Value(); }
    static Vector2 InsideUnitCircle() { return Global().InsideUnitCircle(); }
    static Vector3 InsideUnitSphere() { return Global().InsideUnitSphere(); }
    static Vector3 OnUnitSphere() { return Global().OnUnitSphere(); }
    static Quaternion RotationUniform() { return Global().RotationUniform(); }

    /// The generator behind the statics.
    static RandomSource& Global();
};

}  // namespace engine
