// game/framework/ResLoadCell.h
#pragma once
#include <any>
#include <memory>
#include <string>

#include "engine/resources/Asset.h"
#include "engine/resources/ResourceRequest.h"
#include "game/framework/IResLoadCallback.h"

namespace game {

/// One queued request of the resource loader.
struct ResLoadCell {
    std::string path;
    int number = 0;                          ///< Objects still to hand out.
    std::shared_ptr<engine::Asset> preload;  ///< The loaded asset; null until it arrives or when absent.
    IResLoadCallback* callback = nullptr;
    std::weak_ptr<const void> callbackLife;  ///< Expired once the callback's owner is gone.
    std::any data;                           ///< Passed back with every object.
    bool isInstantiate = true;               ///< Hand out copies of the template, not the asset.
    bool arrived = false;
    std::shared_ptr<engine::ResourceRequest> request;
};

}  // namespace game
