// sdk/store/StorePlugin.h
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/native/JavaInterop.h"

namespace sdk {

/// The app's own store plugin, the Java class the store bridge creates, standing in on a
/// desktop. It takes the calls "Init" (receiver object name, key), "IsIAPSupported",
/// "RequestProduct" and "BuyProduct" (JSON texts), "GetRestoreProductList" and
/// "CompleteUnfinishedProductList", records each with the simulated store, and answers
/// through the native message queue, so an answer always arrives in a later frame. What
/// it answers is scripted by the simulated store's script; a purchase goes through the
/// store's confirm sheet.
class StorePlugin : public SimulatedJavaObject {
public:
    /// The plugin's Java class name.
    static constexpr std::string_view kClassName = "com.gridpark.store.StorePlugin";

    bool Call(std::string_view method, const std::vector<std::string>& args) override;
    std::optional<bool> CallBool(std::string_view method, const std::vector<std::string>& args) override;

    /// How often support was asked.
    int supportAsks() const { return asks_; }
    const std::string& receiver() const { return receiver_; }

private:
    void RequestProduct(const std::string& json);
    void BuyProduct(const std::string& json);
    void Answer(const char* method, std::string text) const;
    static void AnswerPurchase(const std::string& receiver, const std::string& productId);

    std::string receiver_;
    std::vector<std::string> productIds_;  ///< The last request's ids, in its order.
    int asks_ = 0;
};

}  // namespace sdk
