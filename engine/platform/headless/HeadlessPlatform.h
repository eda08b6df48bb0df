// engine/platform/headless/HeadlessPlatform.h
#pragma once
#include <functional>
#include <vector>

#include "engine/platform/Platform.h"

namespace engine {

/// No window: every frame covers the same fixed step, and real time advances by that step
/// too, so a run is repeatable. Tests script what happens before chosen frames.
class HeadlessPlatform : public Platform {
public:
    bool Init(const PlatformConfig& config) override;
    bool PumpEvents(Runtime& runtime) override;
    float NextDelta() override { return step_; }
    double Realtime() const override { return realtime_; }

    /// Runs `action` before the frame numbered `frame` (0 = the first frame run).
    void At(long frame, std::function<void(Runtime&)> action);
    /// Runs frames until `done` answers true (checked before each frame) or `maxFrames` ran.
    /// Returns true when `done` became true.
    bool RunUntil(Runtime& runtime, const std::function<bool()>& done, long maxFrames);
    /// Runs exactly `frames` frames.
    void Run(Runtime& runtime, long frames);
    long framesRun() const { return frame_; }

private:
    struct Scripted {
        long frame;
        std::function<void(Runtime&)> action;
    };
    float step_ = 1.0f / 60;
    double realtime_ = 0;
    long frame_ = 0;
    std::vector<Scripted> script_;
};

}  // namespace engine
