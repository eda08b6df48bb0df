/*
 * Finds files under the content root, turns them into assets through loaders registered by kind,
 * and caches the results by path and kind. Load picks the first loader that has a file at the
 * path, while LoadKind is told which one to use; both end in LoadWith, which consults the cache
 * before running the factory. The cache belongs to one content root at a time, and LoadWith
 * empties it when it finds the root changed.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/ContentPath.h"
#include "engine/resources/JsonAsset.h"
#include "engine/resources/ResourceLoadSystem.h"
#include "engine/resources/Template.h"
#include "engine/resources/TextAsset.h"

namespace engine {
namespace {

std::shared_ptr<Asset> LoadText(const AssetSource& source) {
    std::string text;
    if (!source.ReadAll(text)) return nullptr;
    return std::make_shared<TextAsset>(std::move(text));
}

struct State {
    // Order matters to Load: with these entries a lone .json file matches the text loader first,
    // so JsonAsset and Template have to be asked for by kind.
    std::vector<AssetLoader> loaders{
        {std::string(TextAsset::kAssetKind), {".txt", ".json"}, LoadText},
        {std::string(JsonAsset::kAssetKind), {".json"}, JsonAsset::LoadFrom},
        {std::string(Template::kAssetKind), {".json"}, Template::LoadFrom},
    };
    /// Cached assets by path, one per kind.
    std::map<std::string, std::vector<std::shared_ptr<Asset>>, std::less<>> cache;
    std::filesystem::path cacheRoot;  ///< The root the cache was filled from.
};

// Built on first use, so it is ready even for calls made during static initialisation.
State& state() {
    static State s;
    return s;
}

// The result points into the loader vector and goes stale if RegisterLoader makes that vector
// grow.
const AssetLoader* FindLoader(std::string_view kind) {
    for (const auto& l : state().loaders)
        if (l.kind == kind) return &l;
    return nullptr;
}

/// Empties the cache when the content root changed since it was filled.
void SyncCacheRoot(const std::filesystem::path& root) {
    State& s = state();
    if (s.cacheRoot != root) {
        // Drops only the cache's references; assets held elsewhere live on.
        s.cache.clear();
        s.cacheRoot = root;
    }
}

bool CheckPath(std::string_view path) {
    std::string why;
    if (ContentPath::Check(path, &why)) return true;
    Log::Error("Resources: refused the path '" + std::string(path) + "': " + why);
    return false;
}

bool IsFile(const std::filesystem::path& p) {
    // The error_code overload does not throw on a file system error; such a path counts as no
    // file.
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

std::string TriedFiles(std::string_view path, const std::vector<std::string>& extensions) {
    std::string out;
    for (const auto& ext : extensions) {
        if (!out.empty()) out += ", ";
        out += std::string(path) + ext;
    }
    return out;
}

}  // namespace

bool AssetSource::ReadAll(std::string& out) const {
    std::ifstream in(location, std::ios::binary);
    if (!in) {
        Log::Error("Resources: cannot open " + file);
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // An empty file sets the fail bit of `buffer`, not the bad bit of `in`, so it reads
    // successfully as an empty string.
    if (in.bad()) {
        Log::Error("Resources: cannot read " + file);
        return false;
    }
    out = std::move(buffer).str();
    return true;
}

void Resources::SetContentRoot(const std::filesystem::path& root) {
    Application::contentPath = root;
    // Uses contentRoot() rather than `root`, because an empty root falls back to the built-in
    // folder.
    SyncCacheRoot(contentRoot());
}

std::filesystem::path Resources::contentRoot() {
    if (!Application::contentPath.empty()) return Application::contentPath;
    return std::filesystem::path(GRIDPARK_CONTENT_DIR);
}

void Resources::RegisterLoader(AssetLoader loader) {
    auto& loaders = state().loaders;
    for (auto& l : loaders)
        if (l.kind == loader.kind) {
            // Replacing in place keeps the kind's position in the lookup order of Load. Assets
            // already cached under the kind stay.
            l = std::move(loader);
            return;
        }
    loaders.push_back(std::move(loader));
}

std::shared_ptr<Asset> Resources::LoadWith(const AssetLoader& loader, std::string_view path) {
    if (!CheckPath(path)) return nullptr;
    const std::filesystem::path root = contentRoot();
    SyncCacheRoot(root);
    State& s = state();
    // One path can hold several kinds side by side, so a hit on the path still has to match the
    // kind.
    if (auto it = s.cache.find(path); it != s.cache.end())
        for (const auto& asset : it->second)
            if (asset->kind() == loader.kind) return asset;

    for (const auto& ext : loader.extensions) {
        AssetSource source{std::string(path), std::string(path) + ext, root / (std::string(path) + ext)};
        if (!IsFile(source.location)) continue;
        std::shared_ptr<Asset> asset = loader.factory ? loader.factory(source) : nullptr;
        // A file that exists but fails ends the search without trying later extensions. Nothing is
        // cached, so the next call tries again.
        if (!asset) return nullptr;  // the factory has logged why
        // These are set after the factory returns, so a factory must take the path from `source`,
        // not from the new asset.
        asset->path_ = source.path;
        asset->file_ = source.file;
        asset->kind_ = loader.kind;
        // A factory may have loaded other assets (a template its JSON), so look the slot up again.
        s.cache[source.path].push_back(asset);
        return asset;
    }
    Log::Error("Resources: no " + loader.kind + " at '" + std::string(path) + "' (looked for " +
               TriedFiles(path, loader.extensions) + " in " + root.string() + ")");
    return nullptr;
}

std::shared_ptr<Asset> Resources::LoadKind(std::string_view kind, std::string_view path) {
    const AssetLoader* loader = FindLoader(kind);
    if (!loader) {
        Log::Error("Resources: no loader for the kind " + std::string(kind) + ", asked for '" +
                   std::string(path) + "'");
        return nullptr;
    }
    return LoadWith(*loader, path);
}

std::shared_ptr<Asset> Resources::Load(std::string_view path) {
    if (!CheckPath(path)) return nullptr;
    const std::filesystem::path root = contentRoot();
    // Files are probed before the cache is consulted, so even a cached asset needs its file on
    // disk here, unlike in LoadKind.
    for (const auto& loader : state().loaders)
        for (const auto& ext : loader.extensions)
            if (IsFile(root / (std::string(path) + ext))) return LoadWith(loader, path);
    // Each extension is listed once in the error, although several loaders may read .json.
    std::vector<std::string> all;
    for (const auto& loader : state().loaders)
        for (const auto& ext : loader.extensions)
            if (std::find(all.begin(), all.end(), ext) == all.end()) all.push_back(ext);
    Log::Error("Resources: nothing at '" + std::string(path) + "' (looked for " + TriedFiles(path, all) +
               " in " + root.string() + ")");
    return nullptr;
}

// The path is copied because the request outlives the caller's view; it is checked only when the
// load runs.
std::shared_ptr<ResourceRequest> Resources::StartAsync(std::string kind, std::string_view path) {
    return Runtime::Get().System<ResourceLoadSystem>().Request(std::move(kind), std::string(path));
}

bool Resources::Unload(std::string_view path) {
    State& s = state();
    auto it = s.cache.find(path);
    if (it == s.cache.end()) return false;
    // Removes the assets of every kind at this path.
    s.cache.erase(it);
    return true;
}

size_t Resources::UnloadUnused() {
    State& s = state();
    size_t dropped = 0;
    // Assets hold the assets they were made from (a template its JSON), so repeat until
    // a pass frees nothing.
    for (bool again = true; again;) {
        again = false;
        for (auto it = s.cache.begin(); it != s.cache.end();) {
            auto& list = it->second;
            size_t before = list.size();
            // A count of 1 means that only the cache holds the asset. For a template holding its
            // JSON, the first pass frees the template, the second the JSON, and the third finds
            // nothing and ends the loop: 2 dropped.
            std::erase_if(list, [](const std::shared_ptr<Asset>& a) { return a.use_count() == 1; });
            if (list.size() != before) again = true;
            dropped += before - list.size();
            it = list.empty() ? s.cache.erase(it) : std::next(it);
        }
    }
    return dropped;
}

bool Resources::IsCached(std::string_view kind, std::string_view path) {
    // Syncing first keeps assets of a former root from being reported.
    SyncCacheRoot(contentRoot());
    auto it = state().cache.find(path);
    if (it == state().cache.end()) return false;
    for (const auto& asset : it->second)
        if (asset->kind() == kind) return true;
    return false;
}

void Resources::ReportWrongType(const std::string& kind, std::string_view path) {
    Log::Error("Resources: the " + kind + " at '" + std::string(path) + "' is not of the type asked for");
}

namespace detail {

// `record` must point to an object of the type that `type` describes. False means that the JSON
// did not load or is no object; errors in single fields still give true.
bool ReadSettings(const AssetSource& source, const TypeInfo& type, void* record) {
    auto json = Resources::Load<JsonAsset>(source.path);
    if (!json) return false;
    FieldReadContext ctx(source.file);
    if (!json->json().is_object()) {
        ctx.Error("a settings asset is one JSON object");
        return false;
    }
    ReadFields(type, record, json->json(), ctx);  // field errors are logged and keep defaults
    return true;
}

}  // namespace detail

}  // namespace engine
