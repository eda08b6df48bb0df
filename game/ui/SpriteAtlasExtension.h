// game/ui/SpriteAtlasExtension.h
#pragma once
#include <memory>
#include <string_view>

namespace engine {
class Sprite;
class SpriteAtlas;
}  // namespace engine

namespace game {

/// Sprites of an atlas looked up once: kept in the cache group "Texture" under
/// "Texture/" + the atlas's name + "/" + the sprite's name.
class SpriteAtlasExtension {
public:
    /// The cached sprite, else the atlas's (then cached, also when it is missing). A missing
    /// sprite is asked of the atlas again on every call.
    static std::shared_ptr<engine::Sprite> GetSpriteWithCache(const engine::SpriteAtlas& atlas, std::string_view key);
};

}  // namespace game
