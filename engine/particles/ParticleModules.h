// engine/particles/ParticleModules.h
#pragma once
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/math/Color.h"
#include "engine/math/RandomSource.h"

namespace engine {

/// A value that is either a constant (min equal to max) or picked at random between two constants for
/// each particle. In content: a number, or [min, max].
struct ParticleRange {
    float min = 0.0f;
    float max = 0.0f;

    constexpr ParticleRange() = default;
    constexpr ParticleRange(float value) : min(value), max(value) {}
    constexpr ParticleRange(float lo, float hi) : min(lo), max(hi) {}
    float Pick(RandomSource& random) const { return min == max ? min : random.Range(min, max); }
};

template <>
struct FieldCodec<ParticleRange> {
    static bool Read(ParticleRange& out, const nlohmann::json& j, FieldReadContext& ctx) {
        if (j.is_number()) {
            out = ParticleRange(j.get<float>());
            return true;
        }
        if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
            out = ParticleRange(j[0].get<float>(), j[1].get<float>());
            return true;
        }
        ctx.Error("expected a number or [min, max]");
        return false;
    }
    static void Write(const ParticleRange& v, nlohmann::json& out, FieldWriteContext&) {
        if (v.min == v.max)
            out = v.min;
        else
            out = {v.min, v.max};
    }
};

/// The colour a particle starts with: one colour, or a random blend between two.
struct ParticleStartColor {
    GP_RECORD(ParticleStartColor)
    enum class Mode { Color, TwoColors };
    Mode mode = Mode::Color;
    Color color = Color::White();     ///< For Mode::Color.
    Color colorMin = Color::White();  ///< For Mode::TwoColors.
    Color colorMax = Color::White();

    Color Pick(RandomSource& random) const {
        return mode == Mode::Color ? color : Color::Lerp(colorMin, colorMax, random.Value());
    }
};

/// A number of particles emitted at once, `time` seconds into each cycle of the system.
struct ParticleBurst {
    GP_RECORD(ParticleBurst)
    float time = 0.0f;
    int count = 10;
};

enum class ParticleShapeType { Point, Sphere, Cone };

/// Where particles start and which way they fly, in the system's local space.
/// Point: at the origin along +z. Sphere: inside a sphere of `radius`, outward. Cone: from a disc of
/// `radius` facing +z, spread up to `angle` degrees from +z.
struct ParticleShape {
    GP_RECORD(ParticleShape)
    ParticleShapeType type = ParticleShapeType::Cone;
    float radius = 1.0f;
    float angle = 25.0f;
};

}  // namespace engine
