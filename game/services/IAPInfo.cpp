// game/services/IAPInfo.cpp
#include "game/services/IAPInfo.h"

#include "engine/core/Application.h"

namespace game {

// Binds a product's settings record to its field names and picks its store id, which off the
// iPhone, desktop included, is the Android one.
GP_REGISTER(IAPInfo, "IAPInfo", "Vx.IAP.IAPInfo") {
    t.Field("key", &IAPInfo::key)
        .Field("android", &IAPInfo::android)
        .Field("ios", &IAPInfo::ios)
        .Field("isConsumable", &IAPInfo::isConsumable);
}

const std::string& IAPInfo::product() const {
    return engine::Application::platform == engine::RuntimePlatform::IPhonePlayer ? ios : android;
}

}  // namespace game
