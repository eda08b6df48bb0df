/*
 * Builds the developer overlay from its template when the scene object wakes; outside development
 * builds Awake has an empty body.
 */
#include "game/meta/DevelopmentOverlay.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#ifdef GRIDPARK_DEVELOPMENT_BUILD
#include "game/meta/devtools/GameDebug.h"
#endif

namespace game {

GP_REGISTER(DevelopmentOverlay, "DevelopmentOverlay", "DevelopmentOverlay") {
    t.Field("overlay", &DevelopmentOverlay::overlay);
}

void DevelopmentOverlay::Awake() {
#ifdef GRIDPARK_DEVELOPMENT_BUILD
    if (GameDebug::I) return;
    const auto made = engine::Resources::Load<engine::Template>(overlay);
    // A path that loads nothing is logged, and the scene goes on without the overlay.
    if (!made) {
        engine::Log::Error("DevelopmentOverlay: no template '" + overlay + "'");
        return;
    }
    made->Instantiate(nullptr);
#endif
}

}  // namespace game
