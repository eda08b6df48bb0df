/*
 * Connects SDL's window, event queue and performance counter to the frame loop. PumpEvents sorts
 * events into quitting, window changes that reach the runtime or Screen, and input for the
 * listeners, then marks the start of the frame that Pace measures from. Init has to succeed before
 * frames run. In headless mode both clocks follow the fixed step, and neither a pause nor Pace
 * holds up the loop.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace engine {

SdlPlatform::~SdlPlatform() {
    Shutdown();
}

bool SdlPlatform::Init(const PlatformConfig& config) {
    headless_ = config.headless;
    fixedStep_ = config.fixedStep > 0 ? config.fixedStep : 1.0f / 60;
    if (config.width <= 0 || config.height <= 0) {
        Log::Error("SdlPlatform: window size must be positive");
        return false;
    }
    // Set before SDL_Init because the context's own hint comes after video is already running.
    if (config.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("SdlPlatform: ") + SDL_GetError());
        return false;
    }
    GlContext::Options options;
    options.width = config.width;
    options.height = config.height;
    options.offscreen = config.offscreen;
    options.title = config.title;
    // Offscreen frames are read back, never shown: there is nothing to wait for.
    options.vsync = !config.offscreen;
    std::string error;
    if (!context_.Create(options, error)) {
        Log::Error("SdlPlatform: " + error);
        // initialised_ is still false here, so Shutdown would skip this cleanup.
        SDL_Quit();
        return false;
    }
    Application::isHeadless = config.headless;
    initialised_ = true;
    // All clocks start from one count, so the first delta covers the time since Init ended.
    start_ = last_ = frameStart_ = SDL_GetPerformanceCounter();
    return true;
}

void SdlPlatform::Shutdown() {
    if (!initialised_) return;
    // The window and context go first, while SDL is still running to release them.
    context_.Destroy();
    SDL_Quit();
    initialised_ = false;
}

int SdlPlatform::AddEventListener(EventListener listener) {
    // Handles start at 1 and count up, so a removed listener's handle isn't given out again.
    listeners_.push_back({nextHandle_, std::move(listener)});
    return nextHandle_++;
}

void SdlPlatform::RemoveEventListener(int handle) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [&](const Listener& l) { return l.handle == handle; }),
                     listeners_.end());
}

void SdlPlatform::SetPaused(bool paused, Runtime& runtime) {
    // Window events can repeat a state, such as maximizing a window that was never minimized; the
    // runtime hears only of real changes.
    if (paused_ == paused) return;
    paused_ = paused;
    runtime.SendPause(paused);
}

void SdlPlatform::HandleWindowEvent(const SDL_WindowEvent& e, Runtime& runtime) {
    switch (e.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            SetPaused(true, runtime);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            SetPaused(false, runtime);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: {
            bool focused = e.event == SDL_WINDOWEVENT_FOCUS_GAINED;
            if (Application::isFocused != focused) {
                Application::isFocused = focused;
                runtime.SendFocus(focused);
            }
            break;
        }
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Another display can have a different DPI even when the window's size stays the same.
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            context_.UpdateScreen();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            // Only sets the flag; PumpEvents returns it once the queue is drained.
            quit_ = true;
            break;
        default:
            break;
    }
}

bool SdlPlatform::PumpEvents(Runtime& runtime) {
    // A frame is drawn (cleared at least) even before the first camera exists.
    runtime.System<RenderSystem>();
    SDL_Event e;
    auto handle = [&](const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            quit_ = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(event.window, runtime);
        } else {
            for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i].call(event);
        }
    };
    while (SDL_PollEvent(&e)) handle(e);
    // While minimised nothing is shown: sleep on the event queue instead of running frames.
    while (paused_ && !quit_ && !headless_) {
        // A timeout handles nothing and just tests the loop's conditions again. The event that
        // restores or closes the window ends the wait.
        if (SDL_WaitEventTimeout(&e, 250)) handle(e);
    }
    // Taken after the events, so time spent handling them or waiting while minimized doesn't count
    // toward this frame's pacing.
    frameStart_ = SDL_GetPerformanceCounter();
    if (headless_) fixedRealtime_ += fixedStep_;
    return !quit_;
}

float SdlPlatform::NextDelta() {
    if (headless_) return fixedStep_;
    Uint64 now = SDL_GetPerformanceCounter();
    // Ticks are subtracted as integers and divided as doubles; only the small result is narrowed
    // to float.
    double delta = static_cast<double>(now - last_) / static_cast<double>(SDL_GetPerformanceFrequency());
    last_ = now;
    return static_cast<float>(delta);
}

double SdlPlatform::Realtime() const {
    // Moves one step per PumpEvents, so it stays the same however often it is read within a frame.
    if (headless_) return fixedRealtime_;
    return static_cast<double>(SDL_GetPerformanceCounter() - start_) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlPlatform::Present() {
    context_.Swap();
}

void SdlPlatform::Pace() {
    if (headless_ || Application::targetFrameRate <= 0) return;
    // Vsync already holds the display's rate; sleep only for a lower target.
    double target = 1.0 / Application::targetFrameRate;
    double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) / freq;
    if (elapsed < target) {
        // Rounds down to whole milliseconds: with a target of 30 and 10 ms used, 23.3 ms remain
        // and it sleeps 23. Less than 1 ms left means no sleep.
        auto ms = static_cast<Uint32>((target - elapsed) * 1000.0);
        if (ms > 0) SDL_Delay(ms);
    }
}

}  // namespace engine
