// engine/ui/UIScreen.h
#pragma once
#include "engine/math/Vector2.h"

// The screen size comes from the renderer's Screen (set by the platform). Until that
// header is part of the tree the UI keeps its own, with the same defaults.
#if __has_include("engine/render/Screen.h")
#include "engine/render/Screen.h"
#else
namespace engine {
struct Screen {
    static inline int width = 540;
    static inline int height = 960;
    static inline float dpi = 96.0f;
};
}  // namespace engine
#endif

namespace engine {
inline Vector2 ScreenSize() {
    return {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
}
}  // namespace engine
