/*
 * Parses a whole JSON file into a shared asset, turning a parse exception into a logged error and
 * a null result.
 */
#include "engine/resources/JsonAsset.h"

#include "engine/core/Log.h"
#include "engine/resources/AssetLoader.h"

namespace engine {

std::shared_ptr<Asset> JsonAsset::LoadFrom(const AssetSource& source) {
    std::string text;
    if (!source.ReadAll(text)) return nullptr;
    try {
        return std::make_shared<JsonAsset>(nlohmann::json::parse(text));
    } catch (const nlohmann::json::parse_error& e) {
        Log::Error(source.file + ": invalid JSON: " + e.what());
        return nullptr;
    }
}

}  // namespace engine
