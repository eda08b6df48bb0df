// engine/platform/sdl/SdlPlatform.h
#pragma once
#include <SDL2/SDL.h>

#include <functional>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/sdl/GlContext.h"

namespace engine {

/// The desktop backend: a portrait window with an OpenGL context, vsync and the
/// application's target frame rate. Minimising pauses the game and restoring resumes it;
/// focus changes and resizes reach the engine; closing the window quits. With
/// `config.offscreen` it renders without a window (screenshots); with `config.headless`
/// frames advance by the fixed step instead of the real clock.
class SdlPlatform : public Platform {
public:
    ~SdlPlatform() override;
    bool Init(const PlatformConfig& config) override;
    bool PumpEvents(Runtime& runtime) override;
    float NextDelta() override;
    double Realtime() const override;
    void Present() override;
    void Pace() override;
    void Shutdown() override;

    /// Every SDL event that is not a window event (keys, mouse, touch, text) goes to the
    /// listeners, in the order they were added: the input module reads them here.
    using EventListener = std::function<void(const SDL_Event&)>;
    int AddEventListener(EventListener listener);
    void RemoveEventListener(int handle);

    bool paused() const { return paused_; }
    SDL_Window* window() const { return context_.window(); }

private:
    void HandleWindowEvent(const SDL_WindowEvent& e, Runtime& runtime);
    void SetPaused(bool paused, Runtime& runtime);

    struct Listener {
        int handle;
        EventListener call;
    };
    GlContext context_;
    std::vector<Listener> listeners_;
    int nextHandle_ = 1;
    bool headless_ = false;
    bool paused_ = false;
    bool quit_ = false;
    bool initialised_ = false;
    float fixedStep_ = 1.0f / 60;
    double fixedRealtime_ = 0;
    Uint64 start_ = 0;
    Uint64 last_ = 0;
    Uint64 frameStart_ = 0;
};

}  // namespace engine
