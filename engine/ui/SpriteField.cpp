// engine/ui/SpriteField.cpp
#include "engine/ui/SpriteField.h"

#include <map>

#include "engine/render/RenderFields.h"

namespace engine {
namespace {

struct Known {
    std::weak_ptr<Sprite> sprite;  ///< Tells a live entry from one whose address was reused.
    std::string atlas;
};
std::map<const Sprite*, Known>& Atlases() {
    static std::map<const Sprite*, Known> m;
    return m;
}

}  // namespace

std::string SpriteField::AtlasOf(const Sprite* sprite) {
    auto it = Atlases().find(sprite);
    if (it == Atlases().end() || it->second.sprite.lock().get() != sprite) return {};
    return it->second.atlas;
}

void SpriteField::Remember(const std::shared_ptr<Sprite>& sprite, const std::string& atlas) {
    if (!sprite) return;
    std::erase_if(Atlases(), [](const auto& kv) { return kv.second.sprite.expired(); });
    Atlases()[sprite.get()] = {sprite, atlas};
}

bool FieldCodec<std::shared_ptr<Sprite>>::Read(std::shared_ptr<Sprite>& out, const nlohmann::json& j,
                                               FieldReadContext& ctx) {
    // Without a resolver of its own the UI reads sprites as the renderers do: by atlas path
    // through the content loaders, or a sprite made in code by its handle.
    if (!SpriteField::resolver) return SpriteReference::Read(out, j, ctx);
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
    auto sprite = SpriteField::resolver(atlas, name);
    if (!sprite) {
        ctx.Error("no sprite '" + name + "' in atlas '" + atlas + "'");
        return false;
    }
    SpriteField::Remember(sprite, atlas);
    out = std::move(sprite);
    return true;
}

void FieldCodec<std::shared_ptr<Sprite>>::Write(const std::shared_ptr<Sprite>& v, nlohmann::json& out,
                                                FieldWriteContext&) {
    if (std::string atlas = v ? SpriteField::AtlasOf(v.get()) : std::string(); !atlas.empty())
        out = {{"atlas", atlas}, {"sprite", v->name}};
    else
        SpriteReference::Write(v, out);
}

}  // namespace engine
