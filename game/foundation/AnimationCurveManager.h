// game/foundation/AnimationCurveManager.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"

namespace game {

/// Holds the curves that several pieces share, set in content: a car's turn between grid
/// directions and the flying prop sprite's scale. The first one made stays; later ones
/// destroy their object.
class AnimationCurveManager : public engine::Component {
    GP_OBJECT(AnimationCurveManager, engine::Component)

public:
    static inline engine::Ref<AnimationCurveManager> I;
    engine::AnimationCurve CarGridMove;
    engine::AnimationCurve PropEffectFlyScale;

    void Awake() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace game
