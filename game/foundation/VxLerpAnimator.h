// game/foundation/VxLerpAnimator.h
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/foundation/VxLerpBase.h"

namespace engine {
class Animator;
}

namespace game {

/// Poses an animator by percent: plays `state` on layer 0 at normalised time p. The animator
/// is stopped (speed 0) before the first frame, so only the driver moves it. Unlike the other
/// drivers it does not initialise when created.
class VxLerpAnimator : public VxLerpBase {
    GP_OBJECT(VxLerpAnimator, VxLerpBase)

public:
    /// Null: the animator on its own object (taken when it wakes).
    engine::Ref<engine::Animator> animator;
    std::string state;
    float currentAnimLen = 0;  ///< Not used.
    float bakeAnimLen = 0;     ///< Not used.

    void Awake() override;
    void Start() override;

protected:
    void _Lerp(float value, bool event) override;
};

}  // namespace game
