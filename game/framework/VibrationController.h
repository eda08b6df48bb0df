// game/framework/VibrationController.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/HapticTypes.h"

namespace game {

/// Plays haptic pulses, at most one every `delay` seconds of real time: a pulse asked for
/// sooner is dropped, not delayed. A scene component kept across scene loads.
class VibrationController : public engine::Component {
    GP_OBJECT(VibrationController, engine::Component)

public:
    static inline engine::Ref<VibrationController> instance;

    bool vibrate = true;   ///< The player's vibration switch ("ShakeSetting").
    float delay = 0.15f;   ///< Shortest gap between two pulses, seconds.
    float timestamp = -10; ///< Real time of the last pulse.

    void Impact(HapticTypes _type = HapticTypes::LightImpact);

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace game
