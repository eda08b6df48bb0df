/*
 * Converts between decibels and linear gain with a floor at kSilenceDecibels; -20 dB corresponds
 * to 0.1.
 */
#include "engine/audio/Decibels.h"

#include <cmath>

namespace engine {

float DecibelsToGain(float decibels) {
    if (!(decibels > kSilenceDecibels)) return 0.0f;  // also NaN: silence rather than noise
    return std::pow(10.0f, decibels / 20.0f);
}

float GainToDecibels(float gain) {
    // Written as a negation so that NaN also gives silence.
    if (!(gain > 0.0f)) return kSilenceDecibels;
    float db = 20.0f * std::log10(gain);
    return db < kSilenceDecibels ? kSilenceDecibels : db;
}

}  // namespace engine
