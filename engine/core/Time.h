// engine/core/Time.h
#pragma once
#include <cstdint>

namespace engine {

/// The frame clock, set by the runtime at the start of every frame.
struct Time {
    static inline float deltaTime = 0;            ///< Scaled seconds of this frame.
    static inline float unscaledDeltaTime = 0;    ///< Seconds of this frame, ignoring timeScale.
    static inline float timeScale = 1;            ///< 0 pauses scaled time.
    static inline double time = 0;                ///< Scaled seconds since start.
    static inline double unscaledTime = 0;        ///< Unscaled seconds since start.
    static inline double realtimeSinceStartup = 0;///< Real seconds since start (the platform's clock).
    static inline int64_t frameCount = 0;         ///< Frames begun so far.
    static inline float maximumDeltaTime = 1.0f / 3.0f;  ///< Longest step a frame is allowed.

    static void Reset() {
        deltaTime = unscaledDeltaTime = 0;
        timeScale = 1;
        time = unscaledTime = realtimeSinceStartup = 0;
        frameCount = 0;
    }
};

}  // namespace engine
