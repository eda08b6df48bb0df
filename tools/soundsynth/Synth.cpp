/*
 * Builds sound effects as float samples by adding layers into a buffer whose length is fixed at
 * construction; whatever runs past its end is cut off. Tones multiply a wave by an envelope, bells
 * are stacks of sine tones, and noise is random samples through a swept filter. Pulse and Finish
 * rework what the buffer already holds, so call order matters: Finish belongs last, since a layer
 * added later would escape its scaling and end fade.
 */
#include "tools/soundsynth/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundsynth {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr int kMaxHarmonics = 40;
constexpr float kMaxNoiseCentre = 4000;  // the filter below stays stable under this
constexpr float kEndFade = 0.005f;

// With decay 0 the level stays at 1 after the attack and sustain is ignored. The release
// multiplies whatever the earlier stages give: for a 0.13 s sound with release 0.03, the factor at
// 0.115 s is 0.5.
float Level(const Envelope& e, float t, float seconds) {
    float v = 1;
    if (t < e.attack)
        v = t / e.attack;
    else if (e.decay > 0)
        v = e.sustain + (1 - e.sustain) * std::exp(-(t - e.attack) / e.decay);
    if (e.release > 0 && t > seconds - e.release) v *= std::max(0.0f, (seconds - t) / e.release);
    return v;
}

/// One period of the wave at `phase` (radians), from harmonics below the Nyquist rate.
float Shape(Wave wave, double phase, float hz) {
    if (wave == Wave::Sine) return static_cast<float>(std::sin(phase));
    // At least the fundamental is kept, however high the pitch. The cap bounds the cost of low
    // notes: a 70 Hz saw stops at 2800 Hz.
    const int limit = std::clamp(static_cast<int>(kRate / 2 / std::max(hz, 1.0f)), 1, kMaxHarmonics);
    double sum = 0;
    for (int n = 1; n <= limit; ++n) {
        switch (wave) {
            case Wave::Triangle:
                // Odd harmonics with alternating signs: n = 1 adds, 3 subtracts, 5 adds.
                if (n % 2)
                    sum += ((n / 2) % 2 ? -1.0 : 1.0) * std::sin(n * phase) / (n * n) * 8 /
                           (std::numbers::pi * std::numbers::pi);
                break;
            case Wave::Square:
                if (n % 2) sum += std::sin(n * phase) / n * 4 / std::numbers::pi;
                break;
            case Wave::Saw:
                sum += std::sin(n * phase) / n * 2 / std::numbers::pi;
                break;
            case Wave::Sine:
                break;
        }
    }
    return static_cast<float>(sum);
}

}  // namespace

float Note(int midi) {
    return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
}

Clip::Clip(float seconds) : s_(static_cast<size_t>(std::lround(seconds * kRate)), 0.0f) {}

void Clip::Tone(float start, float seconds, float from, float to, Wave wave, float amp, Envelope env,
                float vibratoHz, float vibratoDepth) {
    const size_t first = static_cast<size_t>(std::lround(start * kRate));
    const size_t count = static_cast<size_t>(std::lround(seconds * kRate));
    double phase = 0;
    for (size_t i = 0; i < count && first + i < s_.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The sweep covers equal pitch ratios in equal times, so 500 to 1100 passes about 742
        // halfway, not 800. Both ends must be above zero.
        float hz = from * std::pow(to / from, t / seconds);
        if (vibratoHz > 0) hz *= 1 + vibratoDepth * static_cast<float>(std::sin(kTwoPi * vibratoHz * t));
        s_[first + i] += amp * Level(env, t, seconds) * Shape(wave, phase, hz);
        // Summing the phase step by step keeps the wave continuous while hz changes.
        phase += kTwoPi * hz / kRate;
        if (phase > kTwoPi) phase -= kTwoPi;
    }
}

void Clip::Bell(float start, float seconds, float pitch, float amp, float decay) {
    struct Partial {
        float ratio, level;
    };
    constexpr Partial partials[] = {
        {1.0f, 1.0f}, {2.0f, 0.45f}, {2.76f, 0.3f}, {5.4f, 0.15f}, {8.93f, 0.08f}};
    for (const Partial& p : partials) {
        // Shape does not limit a sine, so partials at or above half the sample rate are dropped
        // here.
        if (pitch * p.ratio >= kRate / 2) continue;
        Envelope e{0.001f, decay / (1 + 0.6f * (p.ratio - 1)), 0.0f, 0.02f};
        Tone(start, seconds, pitch * p.ratio, pitch * p.ratio, Wave::Sine, amp * p.level, e);
    }
}

void Clip::Noise(float start, float seconds, float from, float to, float amp, Envelope env, float q) {
    const size_t first = static_cast<size_t>(std::lround(start * kRate));
    const size_t count = static_cast<size_t>(std::lround(seconds * kRate));
    float low = 0, band = 0;
    const float damping = 1 / std::max(q, 0.5f);
    for (size_t i = 0; i < count && first + i < s_.size(); ++i) {
        // The seed must never be zero, because these shifts would keep it there.
        seed_ ^= seed_ << 13;
        seed_ ^= seed_ >> 17;
        seed_ ^= seed_ << 5;
        const float white = static_cast<float>(seed_) / 2147483648.0f - 1.0f;
        const float t = static_cast<float>(i) / kRate;
        // A sweep that starts at 6000 stays at the cap until it falls below 4000.
        const float centre = std::min(kMaxNoiseCentre, from * std::pow(to / from, t / seconds));
        const float f = 2 * static_cast<float>(std::sin(std::numbers::pi * centre / kRate));
        low += f * band;
        const float high = white - low - damping * band;
        band += f * high;
        s_[first + i] += amp * Level(env, t, seconds) * band;
    }
}

// Only layers already in the clip are throbbed; those added afterwards stay steady. The gain
// swings between 1 and 1 - depth, so depth 0.6 dips to 0.4.
void Clip::Pulse(float start, float seconds, float rateHz, float depth) {
    const size_t first = static_cast<size_t>(std::lround(start * kRate));
    const size_t count = static_cast<size_t>(std::lround(seconds * kRate));
    for (size_t i = 0; i < count && first + i < s_.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        s_[first + i] *= 1 - depth * 0.5f * (1 + static_cast<float>(std::sin(kTwoPi * rateHz * t)));
    }
}

void Clip::Finish(float peak) {
    float max = 0;
    for (float v : s_) max = std::max(max, std::fabs(v));
    if (max > 0)
        for (float& v : s_) v *= peak / max;
    const size_t fade = std::min(s_.size(), static_cast<size_t>(kEndFade * kRate));
    // Counts back from the last sample, which becomes exactly zero, so the clip ends without a
    // click.
    for (size_t i = 0; i < fade; ++i) s_[s_.size() - 1 - i] *= static_cast<float>(i) / fade;
}

}  // namespace soundsynth
