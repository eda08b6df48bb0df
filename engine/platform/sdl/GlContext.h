// engine/platform/sdl/GlContext.h
#pragma once
#include <SDL2/SDL.h>

#include <string>

namespace engine {

/// An SDL window with an OpenGL 3.3 core context, and the OpenGL device installed as the
/// engine's graphics device while it lives. With `offscreen` the window comes from SDL's
/// offscreen video driver (no display needed; Mesa renders in software).
class GlContext {
public:
    struct Options {
        int width = 540;
        int height = 960;
        bool offscreen = false;
        bool resizable = true;
        bool vsync = true;
        std::string title = "Gridpark";
    };
    GlContext() = default;
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    /// False with `error` set when no window or context can be made here.
    bool Create(const Options& options, std::string& error);
    void Destroy();
    bool valid() const { return context_ != nullptr; }

    SDL_Window* window() const { return window_; }
    /// Sets the engine's Screen from the drawable size (pixels, high-DPI aware) and DPI.
    void UpdateScreen();
    void Swap();
    bool vsync() const { return vsync_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool ownsVideo_ = false;
    bool vsync_ = false;
};

}  // namespace engine
