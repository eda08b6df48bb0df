// engine/resources/ResourceRequest.h
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Asset;

/// An asynchronous load started by Resources::LoadAsync. It completes on a later frame,
/// never inside the call that started it; a failed load completes with a null asset.
class ResourceRequest {
public:
    const std::string& path() const { return path_; }
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }
    /// The loaded asset once done; null before, and after a failed load.
    const std::shared_ptr<Asset>& asset() const { return asset_; }
    template <class T>
    std::shared_ptr<T> assetAs() const {
        return std::dynamic_pointer_cast<T>(asset_);
    }

    /// Called once when the request completes; set it right after starting the load.
    std::function<void(ResourceRequest&)> completed;

private:
    friend class ResourceLoadSystem;
    std::string kind_;  ///< Empty: whatever asset is at the path.
    std::string path_;
    int64_t requestedFrame_ = 0;
    bool done_ = false;
    std::shared_ptr<Asset> asset_;
};

}  // namespace engine
