// engine/input/ScriptedInput.cpp
#include "engine/input/ScriptedInput.h"

#include <algorithm>

namespace engine {

// Queues scripted input as lists of callbacks, one list per frame, and replays them into Input.
// The gesture methods go through Push, which applies a lone frame at once or leaves it for
// EndFrame; ApplyNext takes one frame off the front and runs it. Callers of Get share one queue,
// so their frames run in push order.
ScriptedInput& ScriptedInput::Get() {
    static ScriptedInput instance;
    return instance;
}

void ScriptedInput::Push(std::vector<Event> frame) {
    frames_.push_back(std::move(frame));
    // Both flags must be clear: an event that pushes while its frame is running only queues, even
    // if it called Clear first, and a second frame never joins the current one.
    if (frames_.size() == 1 && !applying_ && !appliedThisFrame_) ApplyNext();
}

void ScriptedInput::EndFrame() {
    appliedThisFrame_ = false;
    ApplyNext();
}

void ScriptedInput::ApplyNext() {
    if (frames_.empty()) return;
    appliedThisFrame_ = true;
    applying_ = true;
    // Taken out and popped before running, so events that push to or clear the queue cannot
    // disturb the list being looped over.
    std::vector<Event> frame = std::move(frames_.front());
    frames_.pop_front();
    for (auto& e : frame) e();
    applying_ = false;
}

void ScriptedInput::Press(const Vector2& p, int id) {
    Push({[p, id] { Input::FeedTouch(id, TouchPhase::Began, p); }});
}
void ScriptedInput::Move(const Vector2& p, int id) {
    Push({[p, id] { Input::FeedTouch(id, TouchPhase::Moved, p); }});
}
void ScriptedInput::Release(const Vector2& p, int id) {
    Push({[p, id] { Input::FeedTouch(id, TouchPhase::Ended, p); }});
}

void ScriptedInput::Tap(const Vector2& p, int id) {
    Press(p, id);
    Release(p, id);
}

void ScriptedInput::Drag(const Vector2& from, const Vector2& to, int frames, int id) {
    frames = std::max(frames, 1);
    Press(from, id);
    // Starts at 1 because Press already placed the pointer at from. With x from 0 to 100 and 4
    // frames, the moves land on 25, 50, 75 and 100, six frames in all.
    for (int i = 1; i <= frames; ++i)
        Move(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / frames), id);
    Release(to, id);
}

void ScriptedInput::MouseClick(const Vector2& p, int button) {
    Push({[p, button] { Input::FeedMouseButton(button, true, p); }});
    Push({[p, button] { Input::FeedMouseButton(button, false, p); }});
}

void ScriptedInput::Wheel(const Vector2& p, const Vector2& delta) {
    Push({[p, delta] {
        // The wheel call carries no position, so the pointer is placed first, within the same
        // frame.
        Input::FeedMousePosition(p);
        Input::FeedMouseWheel(delta);
    }});
}

void ScriptedInput::KeyPress(KeyCode key) {
    Push({[key] { Input::FeedKey(key, true); }});
    Push({[key] { Input::FeedKey(key, false); }});
}

void ScriptedInput::Type(const std::string& utf8) {
    Push({[utf8] { Input::FeedText(utf8); }});
}

void ScriptedInput::Wait(int frames) {
    // An empty frame still uses up a turn in the queue; a count of zero or less adds nothing.
    for (int i = 0; i < frames; ++i) Push({});
}

}  // namespace engine
