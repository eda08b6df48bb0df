/*
 * Keeps one shared set of animation curves reachable through a static reference across scene
 * loads.
 */
#include "game/foundation/AnimationCurveManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace game {

GP_REGISTER(AnimationCurveManager, "AnimationCurveManager", "AnimationCurveManager") {
    t.Field("CarGridMove", &AnimationCurveManager::CarGridMove);
    t.Field("PropEffectFlyScale", &AnimationCurveManager::PropEffectFlyScale);
}

void AnimationCurveManager::Awake() {
    if (I) {
        engine::Destroy(gameObject());
        return;
    }
    I = this;
    // The root is kept, so everything else under it survives scene loads too.
    engine::DontDestroyOnLoad(transform()->root()->gameObject());
}

}  // namespace game
