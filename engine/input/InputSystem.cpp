// engine/input/InputSystem.cpp
#include "engine/input/InputSystem.h"

#include "engine/input/Input.h"

namespace engine {

// Clears Input's state when constructed, then closes Input's frame on every OnEndOfFrame call.
InputSystem::InputSystem() {
    Input::ClearState();
}

void InputSystem::OnEndOfFrame() {
    Input::EndFrame();
}

}  // namespace engine
