// app/TapButton.h
#pragma once
#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace gridpark {

/// What a tap on a control came to: `ok` with the screen point tapped, or why the control
/// could not be tapped, naming it ("Bg/Btn_Start_Ad is covered by CoverCanvas/CoverTouch").
struct TapResult {
    bool ok = false;
    std::string error;
    engine::Vector2 point;
    explicit operator bool() const { return ok; }
};

/// Where a finger would land on a control: the centre of its rect on screen, through its
/// canvas. It fails when the control is inactive, has no raycast target of its own (on it
/// or below it), lies off screen, or when the topmost raycast target at that point belongs
/// to something else (a window above it, the touch cover). `label` names it in errors.
TapResult TapPointOf(engine::GameObject* control, std::string_view label);

/// The control at a path inside the open windows ("Bg/Btn_Start_Ad"), looked up from the
/// newest window down; null when no open window has it.
engine::GameObject* FindInOpenWindows(std::string_view path);

/// Presses a control as a finger does: checks it with TapPointOf and queues a tap at its
/// centre with the scripted input, so the event system routes it as it routes a touch (down
/// in the next frame, up in the one after). Nothing is queued when it fails.
TapResult TapObject(engine::GameObject* control, std::string_view label);
/// TapObject on the control at a path in the open windows; fails naming the path when no
/// open window has it.
TapResult TapButton(std::string_view path);

}  // namespace gridpark
