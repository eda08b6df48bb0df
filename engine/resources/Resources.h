// engine/resources/Resources.h
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/FieldCodec.h"
#include "engine/resources/Asset.h"
#include "engine/resources/AssetLoader.h"
#include "engine/resources/ResourceRequest.h"

namespace engine {

/// Content of the app package by path without extension ("UI/UIGameWin", "Data/_Index").
/// A path resolves to a file through the extensions of the asset kind asked for; loaded
/// assets are cached by kind and path until unloaded. Every failure (a refused path, a
/// missing file, a broken file) logs one error naming the path and gives null.
///
/// Built-in kinds: TextAsset (.txt, .json), JsonAsset (.json), Template (.json); other
/// modules add theirs with RegisterLoader (textures from .png, audio clips from .wav).
/// Main thread only.
class Resources {
public:
    /// The content root: the one set here, else Application::contentPath, else the source
    /// tree's content folder. Changing it empties the cache.
    static void SetContentRoot(const std::filesystem::path& root);
    static std::filesystem::path contentRoot();

    /// Adds (or replaces) the loader of a kind. Untyped loads try kinds in registration order.
    static void RegisterLoader(AssetLoader loader);
    static void RegisterLoader(std::string kind, std::vector<std::string> extensions, AssetFactory factory) {
        RegisterLoader(AssetLoader{std::move(kind), std::move(extensions), std::move(factory)});
    }

    /// The asset of type T (which names its kind in T::kAssetKind) at the path; null on failure.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return Cast<T>(LoadKind(T::kAssetKind, path), path);
    }
    /// Whatever asset is at the path: the first registered kind that has a file there.
    static std::shared_ptr<Asset> Load(std::string_view path);
    /// The asset of a kind named at run time; null on failure.
    static std::shared_ptr<Asset> LoadKind(std::string_view kind, std::string_view path);

    /// Starts a load that completes on a later frame (never inside this call); a failed
    /// load completes with a null asset. Needs a Runtime.
    template <class T>
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
        return StartAsync(std::string(T::kAssetKind), path);
    }
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) { return StartAsync({}, path); }
    /// The same for a kind named at run time.
    static std::shared_ptr<ResourceRequest> LoadKindAsync(std::string_view kind, std::string_view path) {
        return StartAsync(std::string(kind), path);
    }

    /// A settings asset: the JSON object at the path read into the record type T (a
    /// GP_RECORD). Unknown members are ignored, missing ones keep their defaults, a wrong
    /// type is reported with the file and JSON path and keeps the default.
    template <class T>
    static std::shared_ptr<T> LoadSettings(std::string_view path);

    /// Drops every cached asset of the path; handles already given out stay valid.
    static bool Unload(std::string_view path);
    /// Drops cached assets that nobody else holds; returns how many.
    static size_t UnloadUnused();

    /// Whether an asset of the kind is cached at the path (for tests and tools).
    static bool IsCached(std::string_view kind, std::string_view path);

    /// Loads through a given loader, cached under its kind; the core of every load.
    static std::shared_ptr<Asset> LoadWith(const AssetLoader& loader, std::string_view path);

private:
    template <class T>
    static std::shared_ptr<T> Cast(std::shared_ptr<Asset> asset, std::string_view path) {
        if (!asset) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) ReportWrongType(asset->kind(), path);
        return typed;
    }
    static void ReportWrongType(const std::string& kind, std::string_view path);
    static std::shared_ptr<ResourceRequest> StartAsync(std::string kind, std::string_view path);
};

/// The asset that holds a settings record.
template <class T>
class SettingsAsset : public Asset {
public:
    T value;
};

namespace detail {
/// Reads the JSON of a settings file into a record; false (logged) when it is no object.
bool ReadSettings(const AssetSource& source, const TypeInfo& type, void* record);
}  // namespace detail

template <class T>
std::shared_ptr<T> Resources::LoadSettings(std::string_view path) {
    static_assert(detail::HasStaticType<T>::value && !std::is_base_of_v<Object, T>,
                  "settings are plain records declared with GP_RECORD");
    static const AssetLoader loader{"Settings:" + T::StaticType().fullName,
                                    {".json"},
                                    [](const AssetSource& source) -> std::shared_ptr<Asset> {
                                        auto asset = std::make_shared<SettingsAsset<T>>();
                                        if (!detail::ReadSettings(source, T::StaticType(), &asset->value))
                                            return nullptr;
                                        return asset;
                                    }};
    auto asset = std::static_pointer_cast<SettingsAsset<T>>(LoadWith(loader, path));
    if (!asset) return nullptr;
    return std::shared_ptr<T>(asset, &asset->value);  // shares the cached asset's lifetime
}

}  // namespace engine
