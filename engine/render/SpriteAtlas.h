// engine/render/SpriteAtlas.h
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/resources/Asset.h"

namespace engine {

/// Sprites cut from one texture, found by name. The file is JSON:
/// {"texture": "Atlas.png", "pixelsPerUnit": 100, "sprites": [{"name": "Coin", "rect": [x, y, w, h],
///  "pivot": [0.5, 0.5], "border": [left, bottom, right, top]}]}
/// with rectangles in image pixels from the top-left corner (as image editors show them) and the
/// texture path relative to the atlas file.
class SpriteAtlas : public Asset {
public:
    /// Loaded from content as "<path>.json" beside its PNG (RenderContent).
    static constexpr std::string_view kAssetKind = "SpriteAtlas";

    /// Reads an atlas file and its texture; null and an error naming the file and entry.
    static std::shared_ptr<SpriteAtlas> Load(const std::filesystem::path& path);
    /// Builds an atlas from JSON text and an already loaded texture.
    static std::shared_ptr<SpriteAtlas> Parse(const std::string& json, std::shared_ptr<Texture> texture,
                                              const std::string& fileName, std::string& error);

    std::string name;
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    /// The sprite of that name; null when the atlas has none.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    const std::vector<std::shared_ptr<Sprite>>& sprites() const { return sprites_; }

private:
    std::shared_ptr<Texture> texture_;
    std::vector<std::shared_ptr<Sprite>> sprites_;
    std::unordered_map<std::string, size_t> byName_;
};

}  // namespace engine
