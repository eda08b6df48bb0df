// engine/input/ScriptedInput.h
#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

/// Input for headless runs, tests and bots: a queue of frames, each a list of input
/// events. The first queued frame applies at once when nothing is pending (so a tap asked
/// for between two frames is seen by the next one); each later frame applies at the end of
/// the frame before it.
class ScriptedInput {
public:
    static ScriptedInput& Get();

    /// Press and release at a screen point: down in one frame, up in the next.
    void Tap(const Vector2& position, int fingerId = 0);
    /// Press, move to `to` over `frames` frames (at least 1), release in the frame after.
    void Drag(const Vector2& from, const Vector2& to, int frames, int fingerId = 0);
    /// Separate steps for multi-touch scripts; each call is a frame of its own.
    void Press(const Vector2& position, int fingerId = 0);
    void Move(const Vector2& position, int fingerId = 0);
    void Release(const Vector2& position, int fingerId = 0);
    void MouseClick(const Vector2& position, int button = 0);
    void Wheel(const Vector2& position, const Vector2& delta);
    /// A key pressed in one frame and released in the next.
    void KeyPress(KeyCode key);
    void Type(const std::string& utf8);
    /// A frame without events (lets a press be held).
    void Wait(int frames = 1);

    bool idle() const { return frames_.empty(); }
    size_t pendingFrames() const { return frames_.size(); }
    void Clear() {
        frames_.clear();
        appliedThisFrame_ = false;
    }

    /// Starts a new frame and applies its events (called by Input::EndFrame).
    void EndFrame();

private:
    using Event = std::function<void()>;
    /// Adds a frame; when it is the only one it applies now.
    void Push(std::vector<Event> frame);
    void ApplyNext();
    std::deque<std::vector<Event>> frames_;
    bool applying_ = false;
    bool appliedThisFrame_ = false;  ///< A queued frame already went into the current one.
};

}  // namespace engine
