/*
 * Creates an SDL window and OpenGL context, installs a graphics device on them and publishes the
 * drawable's size and DPI to Screen. Create builds these in order of dependence, and Destroy takes
 * them down in reverse. Destroy copes with a half-built state, so failed creation steps and the
 * destructor share it.
 */
#include "engine/platform/sdl/GlContext.h"

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlDevice.h"

namespace engine {

namespace {
// A plain function whose address lets the device look up OpenGL entry points by name.
void* GetProc(const char* name) {
    return SDL_GL_GetProcAddress(name);
}
}  // namespace

GlContext::~GlContext() {
    Destroy();
}

bool GlContext::Create(const Options& options, std::string& error) {
    Destroy();
    // SDL reads the driver hint when video starts, so it has to be set before that.
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("SDL video: ") + SDL_GetError();
            return false;
        }
        // Remembers that video was started here, so Destroy leaves it running when someone else
        // started it.
        ownsVideo_ = true;
    }
    // These attributes affect only windows and contexts created afterwards.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.offscreen) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (!window_) {
        error = std::string("SDL window: ") + SDL_GetError();
        Destroy();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("OpenGL 3.3 core context: ") + SDL_GetError();
        Destroy();
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    // True only if the driver accepted the swap interval, not merely because it was asked for.
    vsync_ = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!options.vsync) SDL_GL_SetSwapInterval(0);
    // Needs the context to be current already, as entry points are looked up through it.
    auto device = gl::GlDevice::Create(&GetProc, error);
    if (!device) {
        Destroy();
        return false;
    }
    Log::Info("OpenGL device on " + device->rendererName() +
              (device->supportsIndirect() ? " (indirect draws)" : ""));
    Graphics::SetDevice(std::move(device));
    UpdateScreen();
    return true;
}

void GlContext::Destroy() {
    // The device's objects must go while their context is current.
    if (context_) Graphics::SetDevice(nullptr);
    if (context_) SDL_GL_DeleteContext(context_);
    // Clearing each handle makes a repeated Destroy harmless, such as the one at the start of
    // Create.
    context_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ownsVideo_ = false;
}

void GlContext::UpdateScreen() {
    if (!window_) return;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    // An empty drawable keeps the last size, so Screen isn't set to zero.
    if (w > 0 && h > 0) {
        Screen::width = w;
        Screen::height = h;
    }
    float ddpi = 0;
    int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        // The drawable may be larger than the window on high-DPI displays.
        Screen::dpi = ww > 0 ? ddpi * static_cast<float>(w) / static_cast<float>(ww) : ddpi;
    } else {
        // Used when SDL can't tell the display or its DPI.
        Screen::dpi = 96.0f;
    }
}

void GlContext::Swap() {
    if (window_) SDL_GL_SwapWindow(window_);
}

}  // namespace engine
