// engine/input/SdlInput.h
#pragma once

union SDL_Event;

namespace engine {

/// Feeds Input from SDL events: the platform's event loop passes each event with the
/// window's drawable size in pixels. Mouse positions flip to y up; finger positions
/// (normalised by SDL) scale to pixels, and fingers take pointer ids from 1 so the mouse
/// keeps 0. Mouse events SDL makes up from touches are dropped (the touches come through
/// themselves). Returns whether the event was an input event.
struct SdlInput {
    static bool Handle(const SDL_Event& event, int width, int height);
};

}  // namespace engine
