// engine/resources/JsonAsset.h
#pragma once
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/resources/Asset.h"

namespace engine {

struct AssetSource;

/// A .json file parsed once; templates, settings and scenes of the same path share it.
class JsonAsset : public Asset {
public:
    static constexpr std::string_view kAssetKind = "JsonAsset";

    explicit JsonAsset(nlohmann::json document) : document_(std::move(document)) {}

    const nlohmann::json& json() const { return document_; }

    /// The loader: null (with an error naming the file, line and column) for invalid JSON.
    static std::shared_ptr<Asset> LoadFrom(const AssetSource& source);

private:
    nlohmann::json document_;
};

}  // namespace engine
