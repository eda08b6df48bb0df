// engine/input/Input.h
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

/// Keys the game and the text fields ask about.
enum class KeyCode {
    None,
    Backspace,
    Tab,
    Return,
    Escape,
    Space,
    Delete,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Home,
    End,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen this frame.
struct Touch {
    int fingerId = 0;
    Vector2 position;       ///< Screen pixels, y up from the bottom-left corner.
    Vector2 deltaPosition;  ///< Movement since the last frame.
    TouchPhase phase = TouchPhase::Began;
};

/// Mouse, touch and key state, polled each frame.
///
/// Positions are screen pixels with y up from the bottom-left corner, the convention of
/// the cameras' screen points and of screen-space canvases.
///
/// A backend (SDL, or the scripted source of headless runs) feeds events with the Feed
/// calls as they arrive; they take effect at once. At the end of every frame the
/// InputSystem calls EndFrame, which clears the per-frame transitions (pressed this frame,
/// released this frame, wheel, typed text), drops ended touches and applies the next step
/// of the scripted input.
class Input {
public:
    static constexpr int kMouseButtons = 3;  ///< 0 left, 1 right, 2 middle.

    // Mouse.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool mousePresent();

    // Touches. Ended and cancelled touches stay listed for the frame they ended in.
    static int touchCount();
    /// The touch at `index` (0..touchCount-1); a default touch for an index out of range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // Keys.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    /// Text typed this frame (UTF-8), for text fields.
    static const std::string& inputString();

    // Feeding, from a backend.
    static void FeedMousePosition(const Vector2& position);
    static void FeedMouseButton(int button, bool down, const Vector2& position);
    static void FeedMouseWheel(const Vector2& delta);
    /// A touch event: Began adds the finger, Moved updates it, Ended or Canceled ends it.
    /// A Moved or Ended finger that is not down is ignored; a second Began for a finger
    /// that is down moves it.
    static void FeedTouch(int fingerId, TouchPhase phase, const Vector2& position);
    static void FeedKey(KeyCode key, bool down);
    static void FeedText(std::string_view utf8);

    /// Ends the frame (see the class comment).
    static void EndFrame();
    /// Releases everything: no buttons, touches or keys down; a pending script stays.
    static void ClearState();
    /// ClearState, and the scripted input is emptied too.
    static void Reset();

private:
    static void EnsureSystem();
};

}  // namespace engine
