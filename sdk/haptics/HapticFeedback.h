// sdk/haptics/HapticFeedback.h
#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

namespace sdk {

/// The phone's haptic feedback library. On a desktop there is no vibration motor: the
/// stand-in reports itself unsupported and records every pulse asked of it (with the real
/// time it was asked at), which is what tests and the developer log look at. Only the
/// latest `kKeptPulses` are kept: a long session must not grow the record without end.
class HapticFeedback {
public:
    enum class Pattern { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

    static constexpr size_t kKeptPulses = 256;

    struct Pulse {
        Pattern pattern;
        double realtime;  ///< engine::Time::realtimeSinceStartup when it was asked for.
    };

    /// Sets up the iPhone haptics engine; a no-op that is only counted here.
    static void Init();
    /// Releases what Init set up.
    static void Release();
    static bool initialized() { return initialized_; }
    /// False on a desktop.
    static bool IsSupported();

    /// Plays one pulse of the pattern (recorded, and written to the debug log).
    static void Play(Pattern pattern);

    static const std::vector<Pulse>& pulses() { return pulses_; }
    static void ClearPulses() { pulses_.clear(); }
    static std::string_view PatternName(Pattern pattern);

private:
    static inline std::vector<Pulse> pulses_;
    static inline bool initialized_ = false;
};

}  // namespace sdk
