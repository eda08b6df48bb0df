// engine/particles/ColorGradient.h
#pragma once
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/math/Color.h"

namespace engine {

/// One colour of a gradient at a time from 0 to 1.
struct GradientKey {
    GP_RECORD(GradientKey)
    float time = 0.0f;
    Color color = Color::White();
};

/// Colours over 0..1, blended linearly between keys (kept in time order) and held beyond the first
/// and last. Without keys it is white.
struct ColorGradient {
    GP_RECORD(ColorGradient)
    std::vector<GradientKey> keys;

    /// Sorts the keys by time (stable); call after editing them.
    void Sort();
    Color Evaluate(float t) const;
};

}  // namespace engine
