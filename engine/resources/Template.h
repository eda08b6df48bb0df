// engine/resources/Template.h
#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "engine/resources/Asset.h"

namespace engine {

class GameObject;
class JsonAsset;
class Transform;
struct AssetSource;

/// An object tree stored as a .json file in ObjectTree's node format: a window, a board
/// piece, an effect. Each Instantiate builds a fresh copy with its references wired.
class Template : public Asset {
public:
    static constexpr std::string_view kAssetKind = "Template";

    explicit Template(std::shared_ptr<const JsonAsset> document) : document_(std::move(document)) {}

    /// The root node.
    const nlohmann::json& root() const;

    /// Builds the tree under `parent` (null: a root of the scene being built, else the
    /// active one). Content errors are logged with the file and JSON path and do not stop
    /// the build; null when the root node is unusable.
    GameObject* Instantiate(Transform* parent = nullptr) const;

    /// The loader: the file must hold one JSON object (the root node).
    static std::shared_ptr<Asset> LoadFrom(const AssetSource& source);

private:
    std::shared_ptr<const JsonAsset> document_;
};

}  // namespace engine
