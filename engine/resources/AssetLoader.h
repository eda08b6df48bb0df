// engine/resources/AssetLoader.h
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Asset;

/// The file a loader is asked to turn into an asset.
struct AssetSource {
    std::string path;                ///< Content path, without extension.
    std::string file;                ///< Relative to the content root, with extension; errors name it.
    std::filesystem::path location;  ///< Where the file is on disk.

    /// Reads the whole file; false (with an error naming the file) when it cannot be read.
    bool ReadAll(std::string& out) const;
};

/// Makes an asset from a file; returns null after logging an error that names the file.
using AssetFactory = std::function<std::shared_ptr<Asset>(const AssetSource& source)>;

/// One kind of asset: its name, the file extensions it reads (in lookup order, each with
/// its dot) and the factory.
struct AssetLoader {
    std::string kind;
    std::vector<std::string> extensions;
    AssetFactory factory;
};

}  // namespace engine
