// engine/ui/Sprite.cpp
#include "engine/ui/Sprite.h"

namespace engine {

// Computes a sprite's texture coordinates, keeps sprites by name, and reads and writes sprite
// references as JSON. Reading passes the atlas path and sprite name to SpriteAtlas::resolver,
// which must be set before any non-null reference is read. Texture sizes are raised to at least 1
// so the divisions cannot hit zero.
Vector4 Sprite::outerUV() const {
    float w = static_cast<float>(std::max(textureWidth, 1)),
          h = static_cast<float>(std::max(textureHeight, 1));
    return {rect.xMin() / w, rect.yMin() / h, rect.xMax() / w, rect.yMax() / h};
}

// On a texture 256 wide, a rect from x 64 to 96 with a left border of 8 and a right border of 4
// gives u from 72/256 = 0.28125 to 92/256 = 0.359375.
Vector4 Sprite::innerUV() const {
    float w = static_cast<float>(std::max(textureWidth, 1)),
          h = static_cast<float>(std::max(textureHeight, 1));
    return {(rect.xMin() + border.x) / w, (rect.yMin() + border.y) / h, (rect.xMax() - border.z) / w,
            (rect.yMax() - border.w) / h};
}

void SpriteAtlas::Add(std::shared_ptr<Sprite> sprite) {
    // A sprite with a name already present replaces the earlier one; null is ignored.
    if (sprite) sprites_[sprite->name] = std::move(sprite);
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second;
}

// A JSON null succeeds and clears the target; a failed read reports an error and leaves out
// untouched.
bool FieldCodec<std::shared_ptr<Sprite>>::Read(std::shared_ptr<Sprite>& out, const nlohmann::json& j,
                                               FieldReadContext& ctx) {
    if (j.is_null()) {
        out = nullptr;
        return true;
    }
    if (!j.is_object() || !j.contains("atlas") || !j.contains("sprite") || !j["atlas"].is_string() ||
        !j["sprite"].is_string()) {
        ctx.Error("expected {\"atlas\": path, \"sprite\": name}");
        return false;
    }
    std::string atlas = j["atlas"].get<std::string>(), name = j["sprite"].get<std::string>();
    if (!SpriteAtlas::resolver) {
        ctx.Error("no sprite loader to find '" + name + "' in '" + atlas + "'");
        return false;
    }
    auto sprite = SpriteAtlas::resolver(atlas, name);
    if (!sprite) {
        ctx.Error("no sprite '" + name + "' in atlas '" + atlas + "'");
        return false;
    }
    out = std::move(sprite);
    return true;
}

void FieldCodec<std::shared_ptr<Sprite>>::Write(const std::shared_ptr<Sprite>& v, nlohmann::json& out,
                                                FieldWriteContext&) {
    if (!v)
        out = nullptr;
    else
        out = {{"atlas", v->atlas}, {"sprite", v->name}};
}

}  // namespace engine
