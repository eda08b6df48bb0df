// engine/render/Screen.h
#pragma once

namespace engine {

/// The size of the screen (the window's drawable area) in pixels, and its density. Set by
/// the platform; headless runs keep the configured size.
struct Screen {
    static inline int width = 540;
    static inline int height = 960;
    static inline float dpi = 96.0f;
};

}  // namespace engine
