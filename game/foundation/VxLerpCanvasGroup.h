// game/foundation/VxLerpCanvasGroup.h
#pragma once
#include "engine/core/Ref.h"
#include "game/foundation/VxLerpBase.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// Fades a canvas group: its alpha is p (the group keeps it within 0..1).
class VxLerpCanvasGroup : public VxLerpBase {
    GP_OBJECT(VxLerpCanvasGroup, VxLerpBase)

public:
    /// Null: the canvas group on its own object (taken when it wakes).
    engine::Ref<engine::CanvasGroup> graphic;

    void Awake() override;

protected:
    void _Lerp(float value, bool event) override;
};

}  // namespace game
