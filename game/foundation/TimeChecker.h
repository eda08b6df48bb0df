// game/foundation/TimeChecker.h
#pragma once
#include <utility>

#include "engine/core/Time.h"

namespace game {

/// A throttle on real time: Invoke runs its action at most once per `delay` seconds.
class TimeChecker {
public:
    TimeChecker& Init(float delay_) {
        timestamp = static_cast<float>(engine::Time::realtimeSinceStartup);
        delay = delay_;
        return *this;
    }
    /// Strictly more than `delay` seconds since the last stamp.
    bool CanDo() const { return static_cast<float>(engine::Time::realtimeSinceStartup) - timestamp > delay; }
    void Dump() { timestamp = static_cast<float>(engine::Time::realtimeSinceStartup); }
    template <class F>
    void Invoke(F&& action) {
        if (!CanDo()) return;
        Dump();
        std::forward<F>(action)();
    }

    float timestamp = 0;
    float delay = 0.1f;
};

}  // namespace game
