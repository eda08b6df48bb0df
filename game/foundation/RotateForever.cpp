/*
 * Scales speed by the frame time, so the turn rate is independent of frame rate: 90 at 0.02 s
 * turns 1.8 degrees.
 */
#include "game/foundation/RotateForever.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

GP_REGISTER(RotateForever, "RotateForever", "RotateForever") {
    t.Field("speed", &RotateForever::speed);
}

void RotateForever::Update() {
    transform()->Rotate(speed * engine::Time::deltaTime);
}

}  // namespace game
