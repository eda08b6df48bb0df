// game/meta/DebugEntryGesture.h
#pragma once
#include "engine/input/Input.h"

namespace game {

/// The hidden entry to the developer menu that the profile and the settings carry: taps
/// made while at least two fingers touch the screen are counted, the count restarting after
/// a pause longer than `kGapSeconds` of real time; more than `kCount` of them ask for the
/// menu. A desktop mouse is one finger, so in a window `kKey` asks at once. Development
/// builds only: a release build never asks.
struct DebugEntryGesture {
    static constexpr int kCount = 5;           ///< three two-finger taps exceed it
    static constexpr float kGapSeconds = 1.0f;  ///< real time between taps of one gesture
    static constexpr engine::KeyCode kKey = engine::KeyCode::F12;
#ifdef GRIDPARK_DEVELOPMENT_BUILD
    static inline bool isEnabled = true;
#else
    static inline bool isEnabled = false;
#endif

    float tapTime = 0;  ///< real seconds of the last counted frame
    int tapTimes = 0;

    /// One frame of the open window; true when the menu is asked for (the count starts over).
    bool Step();
};

}  // namespace game
