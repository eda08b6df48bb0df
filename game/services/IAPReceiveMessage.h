// game/services/IAPReceiveMessage.h
#pragma once
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "game/framework/DelegateEvent.h"
#include "game/services/IAPRecords.h"

namespace game {

class IAPTools;

/// Where the native store plugin's answers arrive: engine messages (method name, one text)
/// to the purchase manager's object. The JSON payloads are read here and raised as events,
/// or, for the plugin's own messages (the "_VX_" ones) and the iPhone form, passed to the
/// purchase manager directly. Logs name what arrived and its product, never a purchase
/// record, signature or transaction id, and never a payload that does not parse.
class IAPReceiveMessage : public engine::Component {
    GP_OBJECT(IAPReceiveMessage, engine::Component)

public:
    /// The numbered messages of the iPhone form.
    enum class CallbackType : int {
        Action_CannotMakePayments = 1,
        Action_GetProductSuccessfully = 2,
        Action_FailToGetProduct = 3,
        Action_NoProductForSale = 4,
        Action_GetProductsSuccessfully = 5,
        Action_FailToGetProducts = 6,
        Action_NoProductsForSale = 7,
        Action_PurchaseDeferred = 8,
        Action_PurchaseInProgress = 9,
        Action_PurchaseCancelled = 10,
        Action_PurchaseFailed = 11,
        Action_PurchaseSucceeded = 12,
        Action_FailToRestorePurchase = 13,
        Action_PurchaseRestored = 14,
        Action_RefreshReceipt = 15,
        Action_FailToRefreshReceipt = 16,
        Action_IncompletedTransactions = 17,
    };
    static const char* CallbackTypeName(CallbackType type);

    /// The error a purchase answer that cannot be read ends the wait screen with.
    static constexpr const char* kParseError = "Parse Parameter Error";

    /// A receipt-verification request, built and never sent.
    struct ReceiptRequest {
        std::string method;
        std::string url;
        std::map<std::string, std::string> headers;
        std::string body;
        bool bufferedDownload = false;
    };
    static ReceiptRequest SendReceiptData(const std::string& url, const std::string& receiptData);

    DelegateEvent<const IAPProductInfoData&> OnReceiveProductInfoSuccess;
    DelegateEvent<const std::string&> OnReceiveProductInfoFailed;
    /// (productId, originalJson, signature)
    DelegateEvent<const std::string&, const std::string&, const std::string&> OnBuyProductSuccess;
    /// (productId, error)
    DelegateEvent<const std::string&, const std::string&> OnBuyProductFailed;
    DelegateEvent<const std::string&> OnBuyProductCanceled;
    DelegateEvent<const std::string&> OnGetProvideContent;
    DelegateEvent<const std::vector<std::string>&> OnGetPurchaseHistory;

    IAPProductInfoData productInfoData;  ///< Not read.
    bool canMakePayments = false;        ///< Not read.
    std::string productionURL;           ///< The iPhone store's verification address; not used.
    std::string sandboxURL;              ///< Its test address; not used.

    // --- The plugin's messages ---
    void ReceiveProductInfos(const std::string& text);
    void ProductRequestFail(const std::string& text);
    void ProductBuyComplete(const std::string& text);
    void ProductBuyFailed(const std::string& text);
    void ProductBuyCanceled(const std::string& productId);
    void ProvideContent(const std::string& text);
    void ReceivePurchaseHistory(const std::string& text);
    void _VX_OnProductBuyComplete(const std::string& text);
    void _VX_OnProductInfoFail(const std::string& text);
    void _VX_OnBuyProductCanceled(const std::string& productId);
    /// The iPhone form: {"msg_code": n, "msg_data": {...}}.
    void UMessageCallback(const std::string& text);

    bool WantsUpdate() const override { return false; }

private:
    IAPTools* Tools() const;
    void HandleIosMessage(CallbackType type, const nlohmann::json& data);
};

}  // namespace game
