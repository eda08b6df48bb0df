/*
 * Drives a platform and a runtime through frames in a fixed order, from events to pacing, until a
 * limit or a quit request ends the loop.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"

namespace engine {

long RunFrameLoop(Platform& platform, Runtime& runtime, long maxFrames, const std::function<bool()>& stopAfterFrame) {
    long frames = 0;
    Application::isPlaying = true;
    while (maxFrames <= 0 || frames < maxFrames) {
        if (!platform.PumpEvents(runtime) || Application::quitRequested) break;
        runtime.Step(platform.NextDelta(), platform.Realtime());
        platform.Present();
        platform.Pace();
        ++frames;
        // Tested after counting, so the frame that asks to quit is included.
        if (Application::quitRequested || (stopAfterFrame && stopAfterFrame())) break;
    }
    runtime.SendQuit();
    Application::isPlaying = false;
    return frames;
}

}  // namespace engine
