// game/services/IAPAndroidWrap.h
#pragma once
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "game/services/IAPRecords.h"
#include "game/services/IAPWrap.h"

namespace game {

class IAPReceiveMessage;
class IAPSendMessage;
class IAPTools;

/// The store wrapper of the native bridge: it starts the plugin, polls it for purchase
/// support (at most kSupportAsks times, kSupportWaitSeconds of game time apart), then
/// requests the product list whether or not support came, and turns the receiver's
/// events into calls of the purchase manager.
class IAPAndroidWrap : public IAPWrap {
public:
    static constexpr int kSupportAsks = 30;
    static constexpr float kSupportWaitSeconds = 0.5f;

    IAPAndroidWrap(IAPReceiveMessage& receiver, IAPTools* tools);
    ~IAPAndroidWrap() override;

    void InitItem(const IAPSetting& setting, engine::GameObject* iapObj) override;
    void BuyItem(const std::string& item, bool isConsumable) override;
    void RestoreItem(const std::string& item) override;
    void RestoreAll() override;
    void GetRestoreProductList();
    bool IsIAPSupported();
    void RequestProducts(const IAPSetting& setting);

    IAPSendMessage* _AndroidSend = nullptr;
    engine::Ref<IAPReceiveMessage> message;

private:
    engine::Task StartSequence(const IAPSetting* setting, std::string receiverName);

    void OnProductInfos(const IAPProductInfoData& info);
    void OnProductInfosFailed(const std::string& error);
    void OnBuySuccess(const std::string& productId, const std::string& originalJson, const std::string& signature);
    void OnBuyFailed(const std::string& productId, const std::string& error);
    void OnBuyCanceled(const std::string& productId);
    void OnProvideContent(const std::string& text);
    void OnPurchaseHistory(const std::vector<std::string>& ids);

    engine::Ref<IAPTools> tools_;
};

}  // namespace game
