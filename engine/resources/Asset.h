// engine/resources/Asset.h
#pragma once
#include <string>

namespace engine {

/// Something loaded from the app package by content path. Assets are shared and cached
/// by Resources; a handle stays valid after the asset is unloaded from the cache.
class Asset {
public:
    virtual ~Asset() = default;

    /// The content path it was loaded from, without extension ("UI/UIGameWin").
    const std::string& path() const { return path_; }
    /// The file relative to the content root, with extension ("UI/UIGameWin.json").
    const std::string& file() const { return file_; }
    /// The loader kind that made it ("TextAsset", "Template", ...).
    const std::string& kind() const { return kind_; }

private:
    friend class Resources;
    std::string path_;
    std::string file_;
    std::string kind_;
};

}  // namespace engine
