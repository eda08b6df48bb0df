// game/services/IAPRecords.cpp
#include "game/services/IAPRecords.h"

#include "engine/format/Format.h"
#include "game/services/IAPTransaction.h"

namespace game {

// Binds the store records to the member names of their JSON, so that the receiver's payload reader
// can fill them. The quoted name is what the JSON has to match and the pointer beside it is where
// the value goes, so a C++ member may be renamed but its text may not. The product item can also
// write itself out as one line for the log.
GP_REGISTER(IAPBuyProductData2, "IAPBuyProductData2", "IAP.IAPBuyProductData2") {
    t.Field("productIds", &IAPBuyProductData2::productIds)
        .Field("notConsumableProductIds", &IAPBuyProductData2::notConsumableProductIds);
}

GP_REGISTER(IAPBuyProductData, "IAPBuyProductData", "IAP.IAPBuyProductData") {
    t.Field("productId", &IAPBuyProductData::productId);
}

GP_REGISTER(IAPSkuItem, "IAPSkuItem", "IAP.IAPSkuItem") {
    t.Field("productId", &IAPSkuItem::productId)
        .Field("title", &IAPSkuItem::title)
        .Field("desc", &IAPSkuItem::desc)
        .Field("price", &IAPSkuItem::price)
        .Field("formatPrice", &IAPSkuItem::formatPrice)
        .Field("priceCurrencyCode", &IAPSkuItem::priceCurrencyCode)
        .Field("skuType", &IAPSkuItem::skuType);
}

// Each entry of skuItems is itself a record, with the fields registered for IAPSkuItem above.
GP_REGISTER(IAPProductInfoData, "IAPProductInfoData", "IAP.IAPProductInfoData") {
    t.Field("skuItems", &IAPProductInfoData::skuItems).Field("invalidIds", &IAPProductInfoData::invalidIds);
}

GP_REGISTER(IAPBuyCompleteData, "IAPBuyCompleteData", "IAP.IAPBuyCompleteData") {
    // The purchase record stays one text inside the payload and is not taken apart here.
    t.Field("productId", &IAPBuyCompleteData::productId)
        .Field("originalJson", &IAPBuyCompleteData::originalJson)
        .Field("signature", &IAPBuyCompleteData::signature);
}

GP_REGISTER(IAPBuyFailData, "IAPBuyFailData", "IAP.IAPBuyFailData") {
    t.Field("productId", &IAPBuyFailData::productId).Field("error", &IAPBuyFailData::error);
}

GP_REGISTER(IAPProvideData, "IAPProvideData", "IAP.IAPProvideData") {
    t.Field("cfgId", &IAPProvideData::cfgId)
        .Field("title", &IAPProvideData::title)
        .Field("desc", &IAPProvideData::desc)
        .Field("formatPrice", &IAPProvideData::formatPrice);
}

// The _VX_ purchase message is read into this record.
GP_REGISTER(IAPTransaction, "IAPTransaction", "IAP.IAPTransaction") {
    t.Field("productId", &IAPTransaction::productId)
        .Field("originalJson", &IAPTransaction::originalJson)
        .Field("signature", &IAPTransaction::signature)
        .Field("transactionId", &IAPTransaction::transactionId);
}

std::string IAPSkuItem::ToString() const {
    // Placeholders are filled by position, so the arguments must keep the order of the labels.
    return engine::Format(
        "[productId]:{0} [title]:{1} [desc]:{2} [price]:{3} [formatPrice]:{4} [priceCurrencyCode]:{5} [skuType:]{6}",
        productId, title, desc, price, formatPrice, priceCurrencyCode, skuType);
}

}  // namespace game
