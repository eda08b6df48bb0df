// game/services/IAPRecords.h
#pragma once
#include <string>
#include <vector>

#include "engine/core/Reflect.h"

namespace game {

// The JSON records the store bridge and the store plugin exchange. JSON member names are
// the field names, character for character.

/// The argument of "RequestProduct": every store id, and the lasting ones again.
struct IAPBuyProductData2 {
    GP_RECORD(IAPBuyProductData2)

public:
    std::vector<std::string> productIds;
    std::vector<std::string> notConsumableProductIds;
};

/// The argument of "BuyProduct".
struct IAPBuyProductData {
    GP_RECORD(IAPBuyProductData)

public:
    std::string productId;
};

/// One product as the store lists it.
struct IAPSkuItem {
    GP_RECORD(IAPSkuItem)

public:
    std::string productId;
    std::string title;
    std::string desc;
    double price = 0;
    std::string formatPrice;  ///< The localized price the shop shows ("$0.99").
    std::string priceCurrencyCode;
    std::string skuType;

    /// "[productId]:{0} [title]:{1} [desc]:{2} [price]:{3} [formatPrice]:{4} [priceCurrencyCode]:{5} [skuType:]{6}".
    std::string ToString() const;
};

/// The store's product list, the payload of "ReceiveProductInfos".
struct IAPProductInfoData {
    GP_RECORD(IAPProductInfoData)

public:
    std::vector<IAPSkuItem> skuItems;
    std::vector<std::string> invalidIds;  ///< Not read.
};

/// The payload of "ProductBuyComplete".
struct IAPBuyCompleteData {
    GP_RECORD(IAPBuyCompleteData)

public:
    std::string productId;
    std::string originalJson;
    std::string signature;
};

/// The payload of "ProductBuyFailed".
struct IAPBuyFailData {
    GP_RECORD(IAPBuyFailData)

public:
    std::string productId;
    std::string error;
};

/// Declared by the plugin's protocol; nothing sends it.
struct IAPProvideData {
    GP_RECORD(IAPProvideData)

public:
    std::string cfgId;
    std::string title;
    std::string desc;
    std::string formatPrice;
};

}  // namespace game
