/*
 * Simulates haptics by logging each requested pulse and adding it, with its real time, to a
 * bounded in-memory record. Init and Release only flip a flag that Play does not consult, so
 * pulses are recorded in either state. The record is shared static state: at 256 pulses Play
 * erases the oldest 128, then appends, leaving 129.
 */
#include "sdk/haptics/HapticFeedback.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace sdk {

void HapticFeedback::Init() { initialized_ = true; }

void HapticFeedback::Release() { initialized_ = false; }

bool HapticFeedback::IsSupported() { return false; }

void HapticFeedback::Play(Pattern pattern) {
    // Drops the older half at once, so the record is trimmed once per 128 pulses, not each.
    if (pulses_.size() >= kKeptPulses) pulses_.erase(pulses_.begin(), pulses_.begin() + kKeptPulses / 2);
    pulses_.push_back({pattern, engine::Time::realtimeSinceStartup});
    engine::Log::Info("Haptics (simulated): " + std::string(PatternName(pattern)));
}

std::string_view HapticFeedback::PatternName(Pattern pattern) {
    switch (pattern) {
        case Pattern::Selection: return "Selection";
        case Pattern::Success: return "Success";
        case Pattern::Warning: return "Warning";
        case Pattern::Failure: return "Failure";
        case Pattern::LightImpact: return "LightImpact";
        case Pattern::MediumImpact: return "MediumImpact";
        case Pattern::HeavyImpact: return "HeavyImpact";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

}  // namespace sdk
