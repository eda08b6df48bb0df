// engine/ui/Sprite.h
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"

namespace engine {

class Texture;

/// A rectangle of a texture with its nine-slice border, as images draw it.
struct Sprite {
    std::string name;
    std::string atlas;                 ///< Content path of the atlas it came from, for writing back.
    std::shared_ptr<Texture> texture;  ///< Null draws white.
    int textureWidth = 1, textureHeight = 1;
    Rect rect{0, 0, 1, 1};  ///< In texture pixels, y up.
    Vector4 border;         ///< Left, bottom, right, top, in pixels.
    float pixelsPerUnit = 100.0f;

    /// Outer and inner (border-inset) uv rects: xMin, yMin, xMax, yMax.
    Vector4 outerUV() const;
    Vector4 innerUV() const;
    bool hasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
};

/// Sprites by name, as one atlas file holds them.
class SpriteAtlas {
public:
    void Add(std::shared_ptr<Sprite> sprite);
    /// Null when the atlas has no sprite of that name.
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;
    size_t spriteCount() const { return sprites_.size(); }

    /// How templates find sprites by atlas path and name; set by the content loader.
    static inline std::function<std::shared_ptr<Sprite>(const std::string& atlas, const std::string& name)>
        resolver;

private:
    std::map<std::string, std::shared_ptr<Sprite>> sprites_;
};

/// In templates a sprite is {"atlas": "Texture/PropItem", "sprite": "Coin"}; null for none.
template <>
struct FieldCodec<std::shared_ptr<Sprite>> {
    static bool Read(std::shared_ptr<Sprite>& out, const nlohmann::json& j, FieldReadContext& ctx);
    static void Write(const std::shared_ptr<Sprite>& v, nlohmann::json& out, FieldWriteContext& ctx);
};

}  // namespace engine
