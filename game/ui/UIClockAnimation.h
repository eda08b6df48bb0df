// game/ui/UIClockAnimation.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace game {

/// A clock-hand spinner: turns the minute hand clockwise at `MinSpeed` degrees a second of
/// game time. The second hand and its values are kept for content but not moved.
class UIClockAnimation : public engine::Component {
    GP_OBJECT(UIClockAnimation, engine::Component)

public:
    engine::Ref<engine::RectTransform> Min;
    engine::Ref<engine::RectTransform> Snd;
    float MinSpeed = 60;
    float SndSpeed = 360;
    engine::Vector3 MinRotate;
    engine::Vector3 SndRotate;

    /// z -= step; back to 0 once below -360.
    static void CalcRotate(float step, engine::Vector3& rotate);

    void Update() override;
    bool WantsUpdate() const override { return true; }
};

}  // namespace game
