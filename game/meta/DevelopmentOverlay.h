// game/meta/DevelopmentOverlay.h
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

/// Where a scene places the developer overlay: in a development build it builds the
/// overlay's template once (the overlay then outlives scene loads, so a scene loaded again
/// builds no second one); a release build has no overlay and this does nothing.
class DevelopmentOverlay : public engine::Component {
    GP_OBJECT(DevelopmentOverlay, engine::Component)

public:
    std::string overlay = "UI/GameDebug";  ///< The overlay's template.

    void Awake() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace game
