// engine/particles/ColorGradient.cpp
#include "engine/particles/ColorGradient.h"

#include <algorithm>

namespace engine {

GP_REGISTER(GradientKey, "GradientKey", "Engine.GradientKey") {
    t.Field("time", &GradientKey::time);
    t.Field("color", &GradientKey::color);
}

GP_REGISTER(ColorGradient, "ColorGradient", "Engine.ColorGradient") {
    t.Field("keys", &ColorGradient::keys);
}

// Stability matters for keys that share a time: Evaluate returns the earlier one at exactly that
// time and blends from the later one just after it, giving a hard step.
void ColorGradient::Sort() {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
}

Color ColorGradient::Evaluate(float t) const {
    if (keys.empty()) return Color::White();
    // Written as a negation so that a NaN t also takes the first colour.
    if (!(t > keys.front().time)) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i) {
        const GradientKey& a = keys[i - 1];
        const GradientKey& b = keys[i];
        if (t > b.time) continue;
        float span = b.time - a.time;
        // With keys at 0.2 and 0.6, t = 0.3 blends by 0.25.
        return span > 0.0f ? Color::Lerp(a.color, b.color, (t - a.time) / span) : b.color;
    }
    return keys.back().color;
}

}  // namespace engine
