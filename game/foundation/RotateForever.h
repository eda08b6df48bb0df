// game/foundation/RotateForever.h
#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace game {

/// Turns its object by `speed` Euler degrees a second about its own axes, in game time.
class RotateForever : public engine::Component {
    GP_OBJECT(RotateForever, engine::Component)

public:
    engine::Vector3 speed;
    void Update() override;
};

}  // namespace game
