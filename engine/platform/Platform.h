// engine/platform/Platform.h
#pragma once
#include <functional>
#include <string>

namespace engine {

class Runtime;

/// What the application asks of its platform at start-up.
struct PlatformConfig {
    int width = 540;          ///< Window (or offscreen surface) size in pixels, portrait.
    int height = 960;
    bool headless = false;    ///< No window: fixed time step, scripted input.
    bool offscreen = false;   ///< A window-less rendering context (for screenshots).
    float fixedStep = 1.0f / 60;
    std::string title = "Gridpark";
};

/// A backend that feeds the frame loop: events, the clock, and presenting a frame.
/// The headless backend runs on a fixed step; the SDL backend drives a real window.
class Platform {
public:
    virtual ~Platform() = default;
    /// Prepares the backend; false (with a logged error) when it cannot run here.
    virtual bool Init(const PlatformConfig& config) = 0;
    /// Handles pending events (input, pause, focus, resize, close) before a frame; returns
    /// false once the application should quit.
    virtual bool PumpEvents(Runtime& runtime) = 0;
    /// Seconds the next frame covers (unscaled), and the real clock since start.
    virtual float NextDelta() = 0;
    virtual double Realtime() const = 0;
    /// Shows the frame just rendered (swap buffers; nothing when headless).
    virtual void Present() {}
    /// Waits as needed to keep the application's target frame rate.
    virtual void Pace() {}
    virtual void Shutdown() {}
};

/// Runs frames until the platform or the application asks to quit, or `maxFrames` frames
/// have run (0: no limit). Returns the number of frames run.
long RunFrameLoop(Platform& platform, Runtime& runtime, long maxFrames,
                  const std::function<bool()>& stopAfterFrame = {});

}  // namespace engine
