/*
 * Holds load requests until a later frame, then loads them synchronously in the update pass and
 * calls their completions.
 */
#include "engine/resources/ResourceLoadSystem.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"

namespace engine {

std::shared_ptr<ResourceRequest> ResourceLoadSystem::Request(std::string kind, std::string path) {
    auto request = std::make_shared<ResourceRequest>();
    request->kind_ = std::move(kind);
    request->path_ = std::move(path);
    request->requestedFrame_ = Time::frameCount;
    pending_.push_back(request);
    return request;
}

void ResourceLoadSystem::OnUpdate() {
    if (pending_.empty()) return;
    // Take out what was requested before this frame; callbacks may queue more.
    size_t kept = 0;
    // Kept requests are compacted to the front in their old order; the resize below cuts off the
    // moved-from rest.
    for (auto& request : pending_) {
        if (request->requestedFrame_ < Time::frameCount)
            due_.push_back(std::move(request));
        else
            pending_[kept++] = std::move(request);
    }
    pending_.resize(kept);

    // Callbacks may push into `pending_`, so the loop runs over the separate `due_`.
    for (auto& request : due_) {
        request->asset_ = request->kind_.empty() ? Resources::Load(request->path_)
                                                 : Resources::LoadKind(request->kind_, request->path_);
        request->done_ = true;
        if (!request->completed) continue;
        // Dropped before the call: it runs once, and a callback holding its request frees it.
        auto completed = std::move(request->completed);
        // A moved-from std::function has an unspecified state, so it is emptied explicitly.
        request->completed = nullptr;
        // A std::exception from one callback is logged here, so the remaining due requests still
        // complete.
        try {
            completed(*request);
        } catch (const std::exception& e) {
            Log::Error("Exception in the completion of the load of '" + request->path_ + "': " + e.what());
        }
    }
    due_.clear();
}

}  // namespace engine
