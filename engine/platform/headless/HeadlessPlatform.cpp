/*
 * Replaces window, input and clock with a frame counter and a list of scripted actions. PumpEvents
 * runs the actions due, then advances the counter and the time derived from it, so it has to come
 * before each Step. RunUntil and Run keep that order themselves and neither present nor pace.
 */
#include "engine/platform/headless/HeadlessPlatform.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"

namespace engine {

bool HeadlessPlatform::Init(const PlatformConfig& config) {
    step_ = config.fixedStep > 0 ? config.fixedStep : 1.0f / 60;
    Application::isHeadless = true;
    return true;
}

bool HeadlessPlatform::PumpEvents(Runtime& runtime) {
    // Actions run in the order they were added; an action may add more for later frames.
    for (size_t i = 0; i < script_.size();) {
        if (script_[i].frame == frame_) {
            // The action is moved out and erased before it runs, since it may call At and
            // reallocate script_. The next entry slides into slot i, so i stays.
            auto action = std::move(script_[i].action);
            script_.erase(script_.begin() + static_cast<long>(i));
            action(runtime);
        } else {
            ++i;
        }
    }
    ++frame_;
    realtime_ = static_cast<double>(frame_) * step_;  // no drift from summing steps
    return true;
}

void HeadlessPlatform::At(long frame, std::function<void(Runtime&)> action) {
    script_.push_back({frame, std::move(action)});
}

bool HeadlessPlatform::RunUntil(Runtime& runtime, const std::function<bool()>& done, long maxFrames) {
    for (long i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        if (!PumpEvents(runtime) || Application::quitRequested) return done();
        runtime.Step(NextDelta(), Realtime());
    }
    // Checks once more, as the last frame may have met the condition.
    return done();
}

void HeadlessPlatform::Run(Runtime& runtime, long frames) {
    for (long i = 0; i < frames; ++i) {
        PumpEvents(runtime);
        runtime.Step(NextDelta(), Realtime());
    }
}

}  // namespace engine
