// game/ui/SpriteAtlasExtension.cpp
#include "game/ui/SpriteAtlasExtension.h"

#include <string>

#include "engine/render/SpriteAtlas.h"
#include "game/framework/CacheManager.h"

namespace game {

std::shared_ptr<engine::Sprite> SpriteAtlasExtension::GetSpriteWithCache(const engine::SpriteAtlas& atlas,
                                                                         std::string_view key) {
    CacheGroup* cache = CacheManager::Texture();
    // The atlas name is part of the key, so equal sprite names in two atlases stay apart: "coin"
    // in atlas "ui" is kept under "Texture/ui/coin".
    std::string cacheKey = "Texture/" + atlas.name + "/";
    cacheKey += key;
    // Without a cache group the lookup still works and simply asks the atlas each time.
    if (cache)
        if (std::shared_ptr<engine::Sprite> hit = cache->GetShared<engine::Sprite>(cacheKey)) return hit;
    std::shared_ptr<engine::Sprite> sprite = atlas.GetSprite(key);
    if (cache) cache->SetObject(cacheKey, sprite);
    return sprite;
}

}  // namespace game
