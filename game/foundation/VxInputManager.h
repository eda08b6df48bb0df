// game/foundation/VxInputManager.h
#pragma once
#include <memory>

#include "engine/input/Input.h"
#include "engine/math/Vector3.h"

namespace game {

/// Mouse and key queries with an on/off switch. A button held while input is switched back on
/// counts once as a fresh press (the latch value 2); keys and the pointer position pass through.
class VxInputManager {
public:
    static inline std::unique_ptr<VxInputManager> I;
    /// The instance, made (active) on first use.
    static VxInputManager* Init();

    bool isActive = true;
    int isOpenDown = 0;
    int isOpenHold = 0;

    engine::Vector3 mousePosition() const { return engine::Input::mousePosition(); }
    bool GetMouseButtonDown(int button);
    bool GetMouseButton(int button);
    bool GetMouseButtonUp(int button);
    bool GetKeyDown(engine::KeyCode key) const { return engine::Input::GetKeyDown(key); }
    bool GetKey(engine::KeyCode key) const { return engine::Input::GetKey(key); }
    bool GetKeyUp(engine::KeyCode key) const { return engine::Input::GetKeyUp(key); }
    void Active();
    void DeActive();
};

}  // namespace game
