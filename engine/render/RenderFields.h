// engine/render/RenderFields.h
#pragma once
#include <memory>
#include <string_view>

#include "engine/core/FieldCodec.h"

namespace engine {

class Asset;
class Font;
class Material;
class Mesh;
class RenderTexture;
class Shader;
class Sprite;
class SpriteAtlas;
class Texture;

/// How content names render assets in template fields: a content path ("Texture/Coin"),
/// read through Resources (RenderContent), or null. An asset made in code has no path; it
/// is written as {"instance": n}, a handle that only this process can read back (so clones
/// keep it) and that never outlives the asset.
namespace detail {
bool ReadAssetRef(std::string_view kind, const nlohmann::json& j, FieldReadContext& ctx,
                  std::shared_ptr<Asset>& out);
void WriteAssetRef(const std::shared_ptr<Asset>& asset, nlohmann::json& out);

template <class T>
struct AssetFieldCodec {
    static bool Read(std::shared_ptr<T>& out, const nlohmann::json& j, FieldReadContext& ctx) {
        std::shared_ptr<Asset> asset;
        if (!ReadAssetRef(T::kAssetKind, j, ctx, asset)) return false;
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (asset && !typed) {
            ctx.Error("the asset is not a " + std::string(T::kAssetKind));
            return false;
        }
        out = std::move(typed);
        return true;
    }
    static void Write(const std::shared_ptr<T>& v, nlohmann::json& out, FieldWriteContext&) {
        WriteAssetRef(v, out);
    }
};
}  // namespace detail

/// A texture: a PNG's content path, or {"renderTexture": path} for a render texture from
/// content (what a picture showing a camera's image names).
template <>
struct FieldCodec<std::shared_ptr<Texture>> {
    static bool Read(std::shared_ptr<Texture>& out, const nlohmann::json& j, FieldReadContext& ctx);
    static void Write(const std::shared_ptr<Texture>& v, nlohmann::json& out, FieldWriteContext& ctx);
};
template <>
struct FieldCodec<std::shared_ptr<RenderTexture>> : detail::AssetFieldCodec<RenderTexture> {};
/// A shader by its registered name ("ImageEffect/Blur"), or null.
template <>
struct FieldCodec<Shader*> {
    static bool Read(Shader*& out, const nlohmann::json& j, FieldReadContext& ctx);
    static void Write(Shader* const& v, nlohmann::json& out, FieldWriteContext& ctx);
};
template <>
struct FieldCodec<std::shared_ptr<Material>> : detail::AssetFieldCodec<Material> {};
template <>
struct FieldCodec<std::shared_ptr<Mesh>> : detail::AssetFieldCodec<Mesh> {};
template <>
struct FieldCodec<std::shared_ptr<Font>> : detail::AssetFieldCodec<Font> {};
template <>
struct FieldCodec<std::shared_ptr<SpriteAtlas>> : detail::AssetFieldCodec<SpriteAtlas> {};

/// A sprite reference in content: {"atlas": "Texture/PropItem", "sprite": "Coin"}, or null;
/// a sprite made in code is written as {"instance": n} like other assets. It is added to a
/// type with AddField, not as a FieldCodec, because the UI module owns the codec of
/// std::shared_ptr<Sprite> for its graphics (same JSON form).
struct SpriteReference {
    static bool Read(std::shared_ptr<Sprite>& out, const nlohmann::json& j, FieldReadContext& ctx);
    static void Write(const std::shared_ptr<Sprite>& v, nlohmann::json& out);
    /// Appends the field `name` for `member` of T to T's registered type (call once, at
    /// static initialisation after the type's GP_REGISTER).
    template <class T, class C>
    static bool AddField(const char* name, std::shared_ptr<Sprite> C::*member) {
        FieldInfo f;
        f.name = name;
        f.read = [member, key = std::string(name)](void* o, const nlohmann::json& j, FieldReadContext& ctx) {
            FieldPathScope scope(ctx, key);
            return Read(static_cast<T*>(o)->*member, j, ctx);
        };
        f.write = [member](const void* o, nlohmann::json& out, FieldWriteContext&) {
            Write(static_cast<const T*>(o)->*member, out);
        };
        // Registered types are made once, mutable, and handed out const; fields are only
        // added while types register, before anything reads them.
        const_cast<TypeInfo&>(T::StaticType()).fields.push_back(std::move(f));
        return true;
    }
};

}  // namespace engine
