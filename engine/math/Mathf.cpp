// engine/math/Mathf.cpp
#include "engine/math/Mathf.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

/// A fixed shuffle of 0..255, repeated once so that hash lookups need no wrap. Built at compile time by
/// a Fisher-Yates shuffle driven by a fixed linear congruential sequence, so the noise never changes.
constexpr std::array<std::uint8_t, 512> MakePermutation() {
    std::array<std::uint8_t, 512> p{};
    for (int i = 0; i < 256; ++i) p[i] = static_cast<std::uint8_t>(i);
    std::uint32_t state = 0x9E3779B9u;
    for (int i = 255; i > 0; --i) {
        state = state * 1664525u + 1013904223u;
        int j = static_cast<int>((state >> 8) % static_cast<std::uint32_t>(i + 1));
        std::uint8_t t = p[i];
        p[i] = p[j];
        p[j] = t;
    }
    for (int i = 0; i < 256; ++i) p[256 + i] = p[i];
    return p;
}

constexpr std::array<std::uint8_t, 512> kPermutation = MakePermutation();

constexpr double Fade(double t) {
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

/// Dot product of the offset with one of eight gradients, all of length sqrt(2): this keeps the
/// noise inside -1..1.
constexpr double Grad(int hash, double x, double y) {
    constexpr double kS = 1.4142135623730951;
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return kS * x;
        case 5:
            return -kS * x;
        case 6:
            return kS * y;
        default:
            return -kS * y;
    }
}

/// The lattice cell of a coordinate, wrapped into 0..255; exact also for huge values.
int LatticeIndex(double floored) {
    return static_cast<int>(floored - 256.0 * std::floor(floored / 256.0)) & 255;
}

}  // namespace

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Critically damped spring, integrated with a Taylor approximation of exp(-omega * dt).
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never step past the target: stop on it instead.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    double fx = std::floor(static_cast<double>(x));
    double fy = std::floor(static_cast<double>(y));
    int xi = LatticeIndex(fx);
    int yi = LatticeIndex(fy);
    double dx = x - fx;
    double dy = y - fy;
    double u = Fade(dx);
    double v = Fade(dy);
    const auto& p = kPermutation;
    int a = p[xi] + yi;
    int b = p[xi + 1] + yi;
    double bottom = Grad(p[a], dx, dy) + u * (Grad(p[b], dx - 1.0, dy) - Grad(p[a], dx, dy));
    double top = Grad(p[a + 1], dx, dy - 1.0) +
                 u * (Grad(p[b + 1], dx - 1.0, dy - 1.0) - Grad(p[a + 1], dx, dy - 1.0));
    double n = bottom + v * (top - bottom);
    return Clamp01(static_cast<float>((n + 1.0) * 0.5));
}

}  // namespace engine
