// engine/input/Input.cpp
#include "engine/input/Input.h"

#include <algorithm>
#include <array>

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"

namespace engine {
namespace {

constexpr int kKeyCount = static_cast<int>(KeyCode::Count);

// held and keyHeld last until a release; the down and up arrays, anyKeyDown, wheel and text cover
// one frame and are cleared by EndFrame.
struct State {
    std::array<bool, Input::kMouseButtons> held{}, down{}, up{};
    Vector2 mouse;
    Vector2 wheel;
    bool mouseSeen = false;
    std::vector<Touch> touches;
    std::array<bool, kKeyCount> keyHeld{}, keyDown{}, keyUp{};
    bool anyKeyDown = false;
    std::string text;
};

// Built on first use, so a call made during static initialization still finds a constructed state.
// There is no locking here.
State& S() {
    static State s;
    return s;
}

bool ValidButton(int b) {
    return b >= 0 && b < Input::kMouseButtons;
}
// Gives -1 for None, Count and values outside the enum, so callers must test the index before
// touching the key arrays.
int KeyIndex(KeyCode k) {
    int i = static_cast<int>(k);
    return i > 0 && i < kKeyCount ? i : -1;
}

}  // namespace

// The Feed calls come through here because the InputSystem is what calls EndFrame; without it a
// press would read as "down" in later frames too. With no Runtime it does nothing.
void Input::EnsureSystem() {
    if (Runtime::Exists() && !Runtime::Get().FindSystem<InputSystem>()) Runtime::Get().System<InputSystem>();
}

bool Input::GetMouseButton(int b) {
    return ValidButton(b) && S().held[b];
}
bool Input::GetMouseButtonDown(int b) {
    return ValidButton(b) && S().down[b];
}
bool Input::GetMouseButtonUp(int b) {
    return ValidButton(b) && S().up[b];
}
Vector3 Input::mousePosition() {
    return {S().mouse.x, S().mouse.y, 0.0f};
}
Vector2 Input::mouseScrollDelta() {
    return S().wheel;
}
bool Input::mousePresent() {
    return S().mouseSeen;
}

int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}
Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) return {};
    return S().touches[static_cast<size_t>(index)];
}
// A live reference: a later FeedTouch may grow the list and EndFrame erases from it, so iterators
// and element references do not outlast them.
const std::vector<Touch>& Input::touches() {
    return S().touches;
}

bool Input::GetKey(KeyCode k) {
    int i = KeyIndex(k);
    return i >= 0 && S().keyHeld[i];
}
bool Input::GetKeyDown(KeyCode k) {
    int i = KeyIndex(k);
    return i >= 0 && S().keyDown[i];
}
bool Input::GetKeyUp(KeyCode k) {
    int i = KeyIndex(k);
    return i >= 0 && S().keyUp[i];
}
bool Input::anyKeyDown() {
    return S().anyKeyDown;
}
const std::string& Input::inputString() {
    return S().text;
}

void Input::FeedMousePosition(const Vector2& p) {
    EnsureSystem();
    S().mouse = p;
    S().mouseSeen = true;
}

void Input::FeedMouseButton(int b, bool down, const Vector2& p) {
    FeedMousePosition(p);
    if (!ValidButton(b)) return;
    State& s = S();
    // Only a change of state counts, so a repeated press does not raise down again. A press and
    // release within one frame leaves held false with down and up both true.
    if (down && !s.held[b]) {
        s.held[b] = true;
        s.down[b] = true;
        s.anyKeyDown = true;
    } else if (!down && s.held[b]) {
        s.held[b] = false;
        s.up[b] = true;
    }
}

void Input::FeedMouseWheel(const Vector2& delta) {
    EnsureSystem();
    S().wheel += delta;
}

void Input::FeedTouch(int fingerId, TouchPhase phase, const Vector2& p) {
    EnsureSystem();
    auto& list = S().touches;
    // Ended touches stay listed until EndFrame, so they are skipped here; a finger that lifts and
    // lands again in one frame gets a second entry.
    auto it = std::find_if(list.begin(), list.end(), [&](const Touch& t) {
        return t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
    if (phase == TouchPhase::Began && it == list.end()) {
        list.push_back({fingerId, p, {}, TouchPhase::Began});
        S().anyKeyDown = true;
        return;
    }
    if (it == list.end()) return;
    // The delta must be taken before position is overwritten, and it adds up over the frame: x
    // going 10, 14, 20 gives 4 + 6 = 10.
    it->deltaPosition += p - it->position;
    it->position = p;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled)
        it->phase = phase;
    else if (it->phase != TouchPhase::Began)  // a touch that began this frame reads as Began
        it->phase = TouchPhase::Moved;
}

void Input::FeedKey(KeyCode k, bool down) {
    EnsureSystem();
    int i = KeyIndex(k);
    if (i < 0) return;
    State& s = S();
    // Key repeats from a backend are ignored here, since keyHeld is already set.
    if (down && !s.keyHeld[i]) {
        s.keyHeld[i] = s.keyDown[i] = true;
        s.anyKeyDown = true;
    } else if (!down && s.keyHeld[i]) {
        s.keyHeld[i] = false;
        s.keyUp[i] = true;
    }
}

void Input::FeedText(std::string_view utf8) {
    EnsureSystem();
    S().text.append(utf8);
}

void Input::EndFrame() {
    State& s = S();
    s.down.fill(false);
    s.up.fill(false);
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.anyKeyDown = false;
    s.wheel = {};
    s.text.clear();
    // Ended touches must go before the loop below, which would otherwise turn them into Stationary
    // ones that never leave.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // Runs last: the scripted step feeds events for the coming frame, and the clearing above would
    // wipe them.
    ScriptedInput::Get().EndFrame();
}

// Nothing is reported as released: the up flags are reset with the rest, as are the mouse position
// and mousePresent.
void Input::ClearState() {
    S() = State{};
}

void Input::Reset() {
    ClearState();
    ScriptedInput::Get().Clear();
}

}  // namespace engine
