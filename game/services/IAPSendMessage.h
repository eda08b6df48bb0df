// game/services/IAPSendMessage.h
#pragma once
#include <memory>
#include <mutex>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "sdk/native/JavaInterop.h"

namespace game {

struct IAPBuyProductData;
struct IAPBuyProductData2;

/// The calls into the app's native store plugin, one Java object made on first use. The
/// calls are made only where the bridge runs (Android, or a desktop whose simulated store
/// asks for it); elsewhere each is skipped and the support query answers false.
class IAPSendMessage {
public:
    /// The plugin's Java class.
    static constexpr const char* kPluginClass = "com.gridpark.store.StorePlugin";

    /// The one instance, made under the lock on first use.
    static IAPSendMessage& getInstance();
    /// Drops the instance (the purchase manager's end; tests).
    static void DropInstance();
    /// Whether the bridge runs on this platform.
    static bool BridgeRuns();

    /// "Init" with the receiver object's name and the plugin's key.
    void Init(const std::string& receiverName, const std::string& publicKey);
    bool IsIAPSupported();
    void RequestProduct(const IAPBuyProductData2& data);
    void BuyProduct(const IAPBuyProductData& data);
    void GetRestoreProductList();
    void CompleteUnfinishedProductList();

    /// A record's JSON as the plugin reads it: pretty-printed, doubles to 5 digits.
    static std::string ToPluginJson(const nlohmann::json& value);

    sdk::JavaObject* javaObject() const { return javaObject_.get(); }

private:
    IAPSendMessage();

    static inline std::unique_ptr<IAPSendMessage> _instance;
    static inline std::mutex lockHelper;
    std::unique_ptr<sdk::JavaObject> javaObject_;
};

}  // namespace game
