// engine/audio/Decibels.h
#pragma once

namespace engine {

/// Levels at or below this many decibels are silence (a gain of exactly 0).
inline constexpr float kSilenceDecibels = -80.0f;

/// The linear gain of a level in decibels: 10^(dB/20); 0 dB is 1, -80 dB and below is 0.
float DecibelsToGain(float decibels);
/// The level in decibels of a linear gain; 0 (or less) gives kSilenceDecibels.
float GainToDecibels(float gain);

}  // namespace engine
