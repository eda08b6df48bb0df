// tests/engine/audio/MixTestUtil.h
#pragma once
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine::test {

/// A mono full-scale sine of `hz` lasting `seconds`.
inline std::shared_ptr<AudioClip> Sine(float hz, float seconds, int rate = 44100, std::string name = "sine") {
    // Rounds to the nearest frame instead of truncating: 0.05 s at 22050 Hz is 1102.5 and gives
    // 1103 frames.
    auto clip = AudioClip::Create(std::move(name), static_cast<int>(std::lround(seconds * rate)), 1, rate);
    auto data = clip->mutableData();
    // The phase is worked out afresh from i in double, so rounding errors do not add up along the
    // clip.
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<float>(std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
    return clip;
}

/// A clip holding one value everywhere.
inline std::shared_ptr<AudioClip> Constant(float value, int frames, int channels = 1, int rate = 44100) {
    auto clip = AudioClip::Create("constant", frames, channels, rate);
    std::fill(clip->mutableData().begin(), clip->mutableData().end(), value);
    return clip;
}

// Largest absolute sample, so negative swings count too; an empty span gives 0.
inline float Peak(std::span<const float> s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

// Squares are summed in double to keep small terms in long blocks; the empty check avoids dividing
// 0 by 0.
inline float Rms(std::span<const float> s) {
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

}  // namespace engine::test
