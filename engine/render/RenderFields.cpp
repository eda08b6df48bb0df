/*
 * Converts references to textures, shaders, sprites and other assets to JSON and back. Null stands
 * for no object, an object known by content path or name is written that way, and an asset or
 * sprite without a path gets a number from a table kept for the life of the process. Each reader
 * sets `out` only on success; on failure it reports through the context, returns false and leaves
 * the old value in place. Writers and readers must agree on the table's type, or a number written
 * by one finds nothing in the other.
 */
#include "engine/render/RenderFields.h"

#include <cstdint>
#include <map>

#include "engine/render/RenderContent.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

/// Live objects without a content path, by handle, so a clone written to JSON and read
/// back in this process finds them again. Weak: a handle never keeps its object alive.
class InstanceHandles {
public:
    // Gives an object the same number for as long as it lives. Dead entries are swept out first,
    // so the table holds little more than live objects, and the search is linear in their count.
    std::uint64_t HandleOf(const std::shared_ptr<void>& object) {
        for (auto it = byHandle_.begin(); it != byHandle_.end();)
            it = it->second.expired() ? byHandle_.erase(it) : std::next(it);
        for (const auto& [handle, weak] : byHandle_)
            if (weak.lock() == object) return handle;
        // Numbers are not reused: if 1 and 2 were given out and object 1 is gone, the next object
        // gets 3, so old JSON naming 1 finds nothing instead of a different object.
        byHandle_.emplace(next_, object);
        return next_++;
    }
    // Null both for a number that was not given out and for one whose object has died.
    std::shared_ptr<void> Find(std::uint64_t handle) const {
        auto it = byHandle_.find(handle);
        return it == byHandle_.end() ? nullptr : it->second.lock();
    }

private:
    std::map<std::uint64_t, std::weak_ptr<void>> byHandle_;
    std::uint64_t next_ = 1;
};

/// One table per object type, so a handle read back never gives an object of another type.
template <class T>
InstanceHandles& Handles() {
    // Textures, meshes and the other assets share the table of Asset, as both ReadAssetRef and
    // WriteAssetRef use that type; the dynamic cast in AssetFieldCodec then turns away an asset of
    // the wrong kind.
    static InstanceHandles handles;
    return handles;
}

// The contains test must come before the subscript, which needs the key to exist in a const
// object. A negative or fractional number does not match and falls through to the caller's own
// error.
bool IsInstanceRef(const nlohmann::json& j) {
    return j.is_object() && j.size() == 1 && j.contains("instance") && j["instance"].is_number_unsigned();
}

template <class T>
bool ReadInstance(const nlohmann::json& j, FieldReadContext& ctx, std::shared_ptr<T>& out) {
    // The cast back from void is valid only because HandleOf was given a pointer of exactly this
    // T; one converted from a derived class directly could hold another address.
    auto object = std::static_pointer_cast<T>(Handles<T>().Find(j["instance"].get<std::uint64_t>()));
    if (!object) {
        ctx.Error("the object made in code that this names is gone");
        return false;
    }
    out = std::move(object);
    return true;
}

}  // namespace

namespace detail {

bool ReadAssetRef(std::string_view kind, const nlohmann::json& j, FieldReadContext& ctx,
                  std::shared_ptr<Asset>& out) {
    if (j.is_null()) {
        out = nullptr;
        return true;
    }
    if (IsInstanceRef(j)) return ReadInstance(j, ctx, out);
    if (!j.is_string()) {
        ctx.Error("expected a content path or null");
        return false;
    }
    auto asset = Resources::LoadKind(kind, j.get<std::string>());
    if (!asset) {
        ctx.Error("no " + std::string(kind) + " at '" + j.get<std::string>() + "'");
        return false;
    }
    out = std::move(asset);
    return true;
}

void WriteAssetRef(const std::shared_ptr<Asset>& asset, nlohmann::json& out) {
    if (!asset)
        out = nullptr;
    else if (!asset->path().empty())
        out = asset->path();
    else
        out = {{"instance", Handles<Asset>().HandleOf(asset)}};
}

}  // namespace detail

bool FieldCodec<std::shared_ptr<Texture>>::Read(std::shared_ptr<Texture>& out, const nlohmann::json& j,
                                                FieldReadContext& ctx) {
    // The inner value goes through the RenderTexture codec, so it may be a path, null or an
    // instance handle.
    if (j.is_object() && j.size() == 1 && j.contains("renderTexture")) {
        FieldPathScope scope(ctx, "renderTexture");
        std::shared_ptr<RenderTexture> target;
        if (!detail::AssetFieldCodec<RenderTexture>::Read(target, j["renderTexture"], ctx)) return false;
        out = std::move(target);
        return true;
    }
    return detail::AssetFieldCodec<Texture>::Read(out, j, ctx);
}

void FieldCodec<std::shared_ptr<Texture>>::Write(const std::shared_ptr<Texture>& v, nlohmann::json& out,
                                                 FieldWriteContext& ctx) {
    // A bare path would be read back as a Texture, so a render texture with a path needs the
    // wrapper. One without a path takes the handle form below, which reads back correctly because
    // it is also a Texture.
    if (auto target = std::dynamic_pointer_cast<RenderTexture>(v); target && !target->path().empty()) {
        out = {{"renderTexture", target->path()}};
        return;
    }
    detail::AssetFieldCodec<Texture>::Write(v, out, ctx);
}

bool FieldCodec<Shader*>::Read(Shader*& out, const nlohmann::json& j, FieldReadContext& ctx) {
    if (j.is_null()) {
        out = nullptr;
        return true;
    }
    if (!j.is_string()) {
        ctx.Error("expected a shader name or null");
        return false;
    }
    Shader* shader = Shader::Find(j.get<std::string>());
    if (!shader) {
        ctx.Error("no shader named \"" + j.get<std::string>() + "\"");
        return false;
    }
    out = shader;
    return true;
}

void FieldCodec<Shader*>::Write(Shader* const& v, nlohmann::json& out, FieldWriteContext&) {
    if (v)
        out = v->name();
    else
        out = nullptr;
}

bool SpriteReference::Read(std::shared_ptr<Sprite>& out, const nlohmann::json& j, FieldReadContext& ctx) {
    if (j.is_null()) {
        out = nullptr;
        return true;
    }
    if (IsInstanceRef(j)) return ReadInstance(j, ctx, out);
    // Unlike the instance form, extra keys are accepted here.
    if (!j.is_object() || !j.contains("atlas") || !j.contains("sprite") || !j["atlas"].is_string() ||
        !j["sprite"].is_string()) {
        ctx.Error("expected {\"atlas\": path, \"sprite\": name} or null");
        return false;
    }
    const std::string atlas = j["atlas"].get<std::string>(), name = j["sprite"].get<std::string>();
    auto sprite = RenderContent::FindSprite(atlas, name);
    if (!sprite) {
        ctx.Error("no sprite '" + name + "' in the atlas '" + atlas + "'");
        return false;
    }
    out = std::move(sprite);
    return true;
}

// Sprites have their own handle table, so the number 1 here and the number 1 of an asset can name
// different objects.
void SpriteReference::Write(const std::shared_ptr<Sprite>& v, nlohmann::json& out) {
    if (!v)
        out = nullptr;
    else if (!v->atlasPath.empty())
        out = {{"atlas", v->atlasPath}, {"sprite", v->name}};
    else
        out = {{"instance", Handles<Sprite>().HandleOf(v)}};
}

}  // namespace engine
