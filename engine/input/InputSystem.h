// engine/input/InputSystem.h
#pragma once
#include "engine/core/FrameSystem.h"

namespace engine {

/// Closes the input frame after everything else has seen it. Created by the first Feed
/// call (or by the event system), once per runtime; it clears the input state on creation
/// (keeping a pending script) so that a new runtime starts with nothing pressed.
class InputSystem : public FrameSystem {
public:
    InputSystem();
    int Order() const override { return 1000000; }  ///< Last, so every system saw the frame.
    void OnEndOfFrame() override;
};

}  // namespace engine
