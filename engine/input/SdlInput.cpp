// engine/input/SdlInput.cpp
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include "engine/input/Input.h"

namespace engine {
namespace {

// Translates SDL events into calls on Input. Handle picks the branch by event type, converts
// coordinates to a y-up pixel space, and uses ToKey and MouseButton to map SDL's codes to the
// engine's. Codes without a mapping come back as KeyCode::None or -1, and Handle then feeds
// nothing but still returns true. It keeps no state between events.
KeyCode ToKey(SDL_Keycode k) {
    // Offsets from the first letter, so SDLK_c becomes KeyCode::A + 2. This needs the KeyCode
    // letters to be consecutive, as the next two ranges need for digits and function keys.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;  // the Android back key reads as Escape
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        default: return KeyCode::None;
    }
}

int MouseButton(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        // Negative marks a button the engine does not track, such as the extra side buttons;
        // Handle tests for it before feeding.
        default: return -1;
    }
}

}  // namespace

bool SdlInput::Handle(const SDL_Event& e, int width, int height) {
    auto flip = [height](int x, int y) {
        // SDL counts rows from the top. The -1 keeps the result on a valid row: with a height of
        // 600, row 0 becomes 599 and row 599 becomes 0.
        return Vector2{static_cast<float>(x), static_cast<float>(height - 1 - y)};
    };
    switch (e.type) {
        case SDL_MOUSEMOTION:
            // True although nothing is fed: the event is an input event, and the touch it was made
            // from arrives separately.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            Input::FeedMousePosition(flip(e.motion.x, e.motion.y));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int b = MouseButton(e.button.button);
            if (e.button.which == SDL_TOUCH_MOUSEID || b < 0) return true;
            Input::FeedMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN, flip(e.button.x, e.button.y));
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
            // SDL reports a flipped wheel with both axes negated; multiplying by -1 brings them
            // back to the normal direction.
            float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::FeedMouseWheel({sign * static_cast<float>(e.wheel.x), sign * static_cast<float>(e.wheel.y)});
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            TouchPhase phase = e.type == SDL_FINGERDOWN   ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
            // Finger coordinates are fractions of the window, so y is flipped before scaling: y
            // 0.25 in a height of 800 gives 600.
            Vector2 p{e.tfinger.x * static_cast<float>(width), (1.0f - e.tfinger.y) * static_cast<float>(height)};
            // The mask keeps the low 30 bits, so the 64-bit SDL id fits a non-negative int and
            // adding 1 cannot overflow. Finger 0 becomes pointer 1.
            Input::FeedTouch(static_cast<int>(e.tfinger.fingerId & 0x3FFFFFFF) + 1, phase, p);
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat events are swallowed, so holding a key feeds a single press. Repeated
            // characters still arrive through SDL_TEXTINPUT.
            if (e.key.repeat) return true;
            KeyCode k = ToKey(e.key.keysym.sym);
            if (k != KeyCode::None) Input::FeedKey(k, e.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_TEXTINPUT:
            Input::FeedText(e.text.text);
            return true;
        default:
            return false;
    }
}

}  // namespace engine
