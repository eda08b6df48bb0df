/*
 * Gives the ground renderer the material named by a skin's data row, and keeps the current one
 * with a warning when the row or the material is not found.
 */
#include "game/gameplay/SkinMaterial.h"

#include "engine/render/Material.h"
#include "game/data/DataTables.h"
#include "game/data/SkinAsset.h"
#include "game/framework/CacheManager.h"
#include "game/framework/VxDebug.h"

namespace game {

GP_REGISTER(SkinMaterial, "SkinMaterial", "SkinMaterial") {
    t.Field("Ground", &SkinMaterial::Ground).Field("SkinId", &SkinMaterial::SkinId);
}

void SkinMaterial::SetSkin(GameManager& /*board*/, int skinId) {
    if (skinId == SkinId) return;
    // Stored before the lookups, so repeating an id that failed neither searches nor warns again.
    SkinId = skinId;
    const auto* row = data::DataTables::GetInstance()->GetFromArray<data::SkinAsset>(skinId);
    if (!row) {
        VxDebug::Warnning("SkinMaterial: no SkinAsset row " + std::to_string(skinId));
        return;
    }
    const std::string key = row->root + "/Ground";
    CacheGroup* cache = CacheManager::Material();
    // A null cache, an absent entry and an asset of another type all end up as null here.
    auto material = cache ? std::dynamic_pointer_cast<engine::Material>(cache->GetShared<engine::Asset>(key)) : nullptr;
    if (!material) {
        VxDebug::Warnning("SkinMaterial: no material \"" + key + "\" in the material cache");
        return;
    }
    if (engine::Renderer* r = Ground.get()) r->set_sharedMaterial(std::move(material));
}

}  // namespace game
