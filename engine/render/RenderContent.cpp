/*
 * Connects the render asset types to Resources, which calls the loader registered for a kind when
 * content is requested. Each loader reads its source, decodes it, names the asset after the file's
 * stem and returns null on failure. Textures, meshes, fonts and atlases start from the raw file,
 * while materials and render textures start from a JsonAsset at the same path. Atlases and
 * materials load their textures through Resources in turn, so Install must run before content of
 * these kinds is requested.
 */
#include "engine/render/RenderContent.h"

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/MathCodecs.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"
#include "engine/render/text/Font.h"
#include "engine/resources/JsonAsset.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

std::shared_ptr<Asset> LoadTexture(const AssetSource& source) {
    std::string bytes, error;
    // The whole file is read first, since the decoder works on a block of memory.
    if (!source.ReadAll(bytes)) return nullptr;
    auto texture =
        Texture::DecodePng(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), error);
    if (!texture) {
        Log::Error("Texture: " + source.file + ": " + error);
        return nullptr;
    }
    texture->name = source.location.stem().string();
    return texture;
}

/// The content folder of a content path ("Texture/Coin" -> "Texture/"), empty at the root.
std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    // The slash is kept so a file name can be appended directly.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::shared_ptr<Asset> LoadAtlas(const AssetSource& source) {
    std::string text;
    if (!source.ReadAll(text)) return nullptr;
    // Parsing is told not to throw. Broken text yields a value that is no object, so the default
    // texture path stays and SpriteAtlas::Parse gets the raw text to judge.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    // Without a "texture" member, the atlas uses the texture that shares its own content path.
    std::string texturePath = source.path;
    if (j.is_object() && j.contains("texture")) {
        const auto& t = j["texture"];
        std::string file = t.is_string() ? t.get<std::string>() : std::string();
        // The length test comes first so the subtraction cannot wrap below zero; it also rejects a
        // bare ".png", which has no name.
        if (file.size() <= 4 || file.substr(file.size() - 4) != ".png") {
            Log::Error("SpriteAtlas: " + source.file + ": texture: expected a .png file name");
            return nullptr;
        }
        // Resources refuses a path that leaves the content root ("..", absolute).
        texturePath = FolderOf(source.path) + file.substr(0, file.size() - 4);
    }
    auto texture = Resources::Load<Texture>(texturePath);
    if (!texture) {
        Log::Error("SpriteAtlas: " + source.file + ": no texture at '" + texturePath + "'");
        return nullptr;
    }
    std::string error;
    auto atlas = SpriteAtlas::Parse(text, texture, source.file, error);
    if (!atlas) {
        Log::Error("SpriteAtlas: " + error);
        return nullptr;
    }
    atlas->name = source.location.stem().string();
    // Each sprite remembers its atlas's content path, the same form of path that FindSprite takes.
    for (const auto& sprite : atlas->sprites()) sprite->atlasPath = source.path;
    return atlas;
}

std::shared_ptr<Asset> LoadMesh(const AssetSource& source) {
    std::string text, error;
    if (!source.ReadAll(text)) return nullptr;
    // The file name goes in with the text so that parse errors can name it.
    auto mesh = Mesh::ParseObj(text, source.file, error);
    if (!mesh) {
        Log::Error("Mesh: " + error);
        return nullptr;
    }
    mesh->name = source.location.stem().string();
    return mesh;
}

std::shared_ptr<Asset> LoadFont(const AssetSource& source) {
    std::string bytes, error;
    if (!source.ReadAll(bytes)) return nullptr;
    auto font = Font::FromMemory(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), 32.0f, error);
    if (!font) {
        Log::Error("Font: " + source.file + ": " + error);
        return nullptr;
    }
    font->name = source.location.stem().string();
    return font;
}

/// Reads each member of the object `key` (property name to value) with `set`.
template <class F>
void ReadSection(const nlohmann::json& j, const char* key, FieldReadContext& ctx, F&& set) {
    // Sections are optional: a missing one is no error and changes nothing.
    auto it = j.find(key);
    if (it == j.end()) return;
    FieldPathScope scope(ctx, key);
    if (!it->is_object()) {
        ctx.Error("expected an object of property names to values");
        return;
    }
    // Every member is tried even after one fails, so a single load can report several mistakes.
    // The inner scope adds the property name to the path of an error.
    for (auto p = it->begin(); p != it->end(); ++p) {
        FieldPathScope inner(ctx, p.key());
        set(p.key(), p.value());
    }
}

// Builds the callback for ReadSection: it decodes one value as T and passes it to apply only on
// success. It holds ctx by reference, so it must not outlive the load that made it.
template <class T, class Apply>
auto Setter(FieldReadContext& ctx, Apply apply) {
    return [&ctx, apply](const std::string& name, const nlohmann::json& value) {
        T v{};
        if (FieldCodec<T>::Read(v, value, ctx)) apply(name, v);
    };
}

std::shared_ptr<Asset> LoadMaterial(const AssetSource& source) {
    auto json = Resources::Load<JsonAsset>(source.path);
    if (!json) return nullptr;
    const nlohmann::json& j = json->json();
    FieldReadContext ctx(source.file);
    // The shader is checked before anything else because the material cannot be built without it.
    if (!j.is_object() || !j.contains("shader") || !j["shader"].is_string()) {
        ctx.Error("a material is an object with a \"shader\" name");
        return nullptr;
    }
    Shader* shader = Shader::Find(j["shader"].get<std::string>());
    if (!shader) {
        FieldPathScope scope(ctx, "shader");
        ctx.Error("no shader named \"" + j["shader"].get<std::string>() + "\"");
        return nullptr;
    }
    auto m = std::make_shared<Material>(shader);
    m->name = source.location.stem().string();
    if (auto q = j.find("renderQueue"); q != j.end()) {
        FieldPathScope scope(ctx, "renderQueue");
        int queue = -1;
        // A queue that fails to decode is not applied.
        if (FieldCodec<int>::Read(queue, *q, ctx)) m->set_renderQueue(queue);
    }
    ReadSection(j, "floats", ctx,
                Setter<float>(ctx, [&](const std::string& n, float v) { m->SetFloat(n, v); }));
    ReadSection(j, "ints", ctx, Setter<int>(ctx, [&](const std::string& n, int v) { m->SetInt(n, v); }));
    ReadSection(j, "colors", ctx,
                Setter<Color>(ctx, [&](const std::string& n, const Color& v) { m->SetColor(n, v); }));
    ReadSection(j, "vectors", ctx,
                Setter<Vector4>(ctx, [&](const std::string& n, const Vector4& v) { m->SetVector(n, v); }));
    ReadSection(j, "textures", ctx, [&](const std::string& n, const nlohmann::json& value) {
        // Null is a valid choice that sets the property to no texture, unlike a path that finds
        // nothing, which is an error.
        if (value.is_null()) return m->SetTexture(n, std::shared_ptr<Texture>());
        if (!value.is_string()) return ctx.Error("expected a texture's content path or null");
        auto texture = Resources::Load<Texture>(value.get<std::string>());
        if (!texture) return ctx.Error("no texture at '" + value.get<std::string>() + "'");
        m->SetTexture(n, std::move(texture));
    });
    return ctx.Ok() ? m : nullptr;  // a half-read material would draw wrongly without a word
}

std::shared_ptr<Asset> LoadRenderTexture(const AssetSource& source) {
    auto json = Resources::Load<JsonAsset>(source.path);
    if (!json) return nullptr;
    const nlohmann::json& j = json->json();
    FieldReadContext ctx(source.file);
    if (!j.is_object()) {
        ctx.Error("a render texture is an object with a \"width\" and a \"height\"");
        return nullptr;
    }
    // Both sizes start at 0, which is outside the accepted range, so each must come from the file.
    int size[2] = {0, 0};
    const char* const keys[2] = {"width", "height"};
    for (int i = 0; i < 2; ++i) {
        FieldPathScope scope(ctx, keys[i]);
        auto it = j.find(keys[i]);
        // The missing key is tested first, so the iterator is never read at the end. Either
        // failure stops the load, and only the missing key gets its message here.
        if (it == j.end() || !FieldCodec<int>::Read(size[i], *it, ctx)) {
            if (it == j.end()) ctx.Error("missing");
            return nullptr;
        }
        // Bounds are checked before the texture is made, so a size of 0 or one above the limit
        // never reaches the constructor.
        if (size[i] < 1 || size[i] > RenderTexture::kMaxContentSize) {
            ctx.Error("expected 1 to " + std::to_string(RenderTexture::kMaxContentSize));
            return nullptr;
        }
    }
    // Depth is on unless the file says otherwise; a value that is present but not readable as a
    // bool fails the load instead of falling back.
    bool depth = true;
    if (auto it = j.find("depth"); it != j.end()) {
        FieldPathScope scope(ctx, "depth");
        if (!FieldCodec<bool>::Read(depth, *it, ctx)) return nullptr;
    }
    auto texture = std::make_shared<RenderTexture>(size[0], size[1], depth);
    texture->name = source.location.stem().string();
    return texture;
}

}  // namespace

void RenderContent::Install() {
    Resources::RegisterLoader(std::string(Texture::kAssetKind), {".png"}, LoadTexture);
    // Atlases, materials and render textures all use ".json", so the kind, not the extension,
    // tells their loaders apart.
    Resources::RegisterLoader(std::string(SpriteAtlas::kAssetKind), {".json"}, LoadAtlas);
    Resources::RegisterLoader(std::string(Mesh::kAssetKind), {".obj"}, LoadMesh);
    Resources::RegisterLoader(std::string(Font::kAssetKind), {".ttf"}, LoadFont);
    Resources::RegisterLoader(std::string(Material::kAssetKind), {".json"}, LoadMaterial);
    Resources::RegisterLoader(std::string(RenderTexture::kAssetKind), {".json"}, LoadRenderTexture);
}

// Loads the atlas by content path and looks the sprite up by name. Null means either is missing;
// the message here covers only a sprite absent from a loaded atlas.
std::shared_ptr<Sprite> RenderContent::FindSprite(const std::string& atlas, const std::string& name) {
    auto a = Resources::Load<SpriteAtlas>(atlas);
    if (!a) return nullptr;
    auto sprite = a->GetSprite(name);
    if (!sprite) Log::Error("SpriteAtlas: no sprite '" + name + "' in '" + atlas + "'");
    return sprite;
}

}  // namespace engine
