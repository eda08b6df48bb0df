/*
 * Lays out one city's buildings for a given build index and progress, and answers where the fill
 * line is. UpdateInfo touches each building in the list, so it also clears leftovers such as a
 * pulse's scale.
 */
#include "game/meta/LevelGroundCountry.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "game/meta/LevelEvn_ObjRenderBlack.h"

namespace game {

GP_REGISTER(LevelGroundCountry, "LevelGroundCountry", "LevelGroundCountry") {
    t.Field("Renderers", &LevelGroundCountry::Renderers);
}

void LevelGroundCountry::UpdateInfo(int buildId, float p) {
    for (size_t k = 0; k < Renderers.size(); ++k) {
        LevelEvn_ObjRenderBlack* building = Renderers[k].get();
        if (!building) continue;
        const int i = static_cast<int>(k);
        building->gameObject()->SetActive(i <= buildId);
        // With buildId 2 and p 0.4, buildings 0 and 1 get 1, building 2 gets 0.4, and later ones
        // get 0.4 while hidden.
        building->set_Percent(i < buildId ? 1.0f : p);
        building->transform()->set_localScale(engine::Vector3::One());
        building->SetAnimationStatus(building->Percent() >= 1);
    }
}

LevelEvn_ObjRenderBlack* LevelGroundCountry::Building(int buildId) const {
    if (Renderers.empty()) return nullptr;
    return Renderers[static_cast<size_t>(std::clamp(buildId, 0, static_cast<int>(Renderers.size()) - 1))].get();
}

engine::Vector3 LevelGroundCountry::GetPercentPos(int buildId, float p) const {
    const LevelEvn_ObjRenderBlack* b = Building(buildId);
    if (!b) return transform()->position();
    // A building from height 0 to 8 at p 0.25 gives a height of 2.
    return {b->Center.x, b->Min + engine::Mathf::Clamp01(p) * (b->Max - b->Min), b->Center.z};
}

}  // namespace game
