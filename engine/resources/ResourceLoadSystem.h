// engine/resources/ResourceLoadSystem.h
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/resources/ResourceRequest.h"

namespace engine {

/// Completes asynchronous resource loads from the frame loop: a request made in frame N
/// (or between frames N and N+1) loads and calls back in the update pass of frame N+1,
/// in request order. Requests made by a callback wait for the next frame.
class ResourceLoadSystem : public FrameSystem {
public:
    /// Queues a load of the kind (empty: whatever asset is at the path) for the next frame.
    std::shared_ptr<ResourceRequest> Request(std::string kind, std::string path);
    size_t pendingCount() const { return pending_.size(); }

    void OnUpdate() override;

private:
    std::vector<std::shared_ptr<ResourceRequest>> pending_;
    std::vector<std::shared_ptr<ResourceRequest>> due_;  ///< Reused each frame.
};

}  // namespace engine
