// game/meta/LevelGroundCountry.h
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace game {

class LevelEvn_ObjRenderBlack;

/// One city of the lobby's town: its buildings in build order. The buildings before the one
/// under way stand complete, the one under way stands as far as it is paid, the later ones
/// are not there yet.
class LevelGroundCountry : public engine::Component {
    GP_OBJECT(LevelGroundCountry, engine::Component)

public:
    std::vector<engine::Ref<LevelEvn_ObjRenderBlack>> Renderers;

    /// Building k is shown for k ≤ `buildId`, complete below it and at `p` from it on.
    void UpdateInfo(int buildId, float p);
    /// The fill line of building `buildId` (clamped) at `p` in world space.
    engine::Vector3 GetPercentPos(int buildId, float p) const;
    /// The building `buildId`, clamped into the list; null for a city without buildings.
    LevelEvn_ObjRenderBlack* Building(int buildId) const;

    bool WantsUpdate() const override { return false; }
};

}  // namespace game
