// game/services/IAPReceiveMessage.cpp
#include "game/services/IAPReceiveMessage.h"

#include <charconv>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Records.h"
#include "game/services/IAPTools.h"
#include "game/services/IAPTransaction.h"

namespace game {

// Reads the native store's text messages and turns them into purchase news. The plugin's plain
// messages are raised as events, while the _VX_ ones and the numbered iPhone ones go straight to
// the purchase manager that Tools finds. UMessageCallback checks the envelope and its code, then
// HandleIosMessage acts on the data. ProductBuyComplete, its _VX_ counterpart and the iPhone
// success message report unreadable purchase data as a failure with kParseError instead of staying
// silent. No handler depends on an earlier message.
GP_REGISTER(IAPReceiveMessage, "IAPReceiveMessage", "IAP.IAPReceiveMessage") {
    // These texts are the names the messages arrive under, so renaming a C++ method must leave its
    // text as it is.
    t.Method("ReceiveProductInfos", &IAPReceiveMessage::ReceiveProductInfos)
        .Method("ProductRequestFail", &IAPReceiveMessage::ProductRequestFail)
        .Method("ProductBuyComplete", &IAPReceiveMessage::ProductBuyComplete)
        .Method("ProductBuyFailed", &IAPReceiveMessage::ProductBuyFailed)
        .Method("ProductBuyCanceled", &IAPReceiveMessage::ProductBuyCanceled)
        .Method("ProvideContent", &IAPReceiveMessage::ProvideContent)
        .Method("ReceivePurchaseHistory", &IAPReceiveMessage::ReceivePurchaseHistory)
        .Method("_VX_OnProductBuyComplete", &IAPReceiveMessage::_VX_OnProductBuyComplete)
        .Method("_VX_OnProductInfoFail", &IAPReceiveMessage::_VX_OnProductInfoFail)
        .Method("_VX_OnBuyProductCanceled", &IAPReceiveMessage::_VX_OnBuyProductCanceled)
        .Method("UMessageCallback", &IAPReceiveMessage::UMessageCallback);
}

namespace {

void Info(const std::string& line) { engine::Log::Info("## IAP " + line); }

/// Reads a payload into its record. False, logged without the payload itself, when the
/// text is not JSON or does not fit the record.
template <class T>
bool ReadPayload(const std::string& text, T& out, const char* method) {
    // With exceptions turned off, bad text yields a discarded value, which is not an object
    // either. The one test below thus turns away broken JSON as well as a bare list, number or
    // string.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        engine::Log::Warning(std::string("## IAP ") + method + ": the payload is not valid JSON; ignored");
        return false;
    }
    engine::FieldReadContext ctx(method);
    engine::ReadRecord(doc, out, ctx);
    // By now some fields of the record may already be filled, so a caller that gets false must not
    // use what is in it.
    if (!ctx.Ok()) {
        engine::Log::Warning(std::string("## IAP ") + method + ": the payload does not fit its record; ignored");
        return false;
    }
    return true;
}

// Lenient reader for optional members: a missing key, a value that is not a string, or data that
// is no object all give an empty text, without throwing.
std::string Text(const nlohmann::json& data, const char* key) {
    if (!data.is_object()) return {};
    auto it = data.find(key);
    return it != data.end() && it->is_string() ? it->get<std::string>() : std::string();
}

/// A text member that must be there; throws a type error when it is not.
std::string Required(const nlohmann::json& data, const char* key) { return data.at(key).get<std::string>(); }

/// A price as a number or a text, read the same in every locale; 0 when it is neither.
double Number(const nlohmann::json& value) {
    if (value.is_number()) return value.get<double>();
    if (!value.is_string()) return 0;
    const std::string& s = value.get_ref<const std::string&>();
    double v = 0;
    // The whole text has to be the number. "4.99" gives 4.99, but "4.99 USD" stops at the space,
    // before the end, and "$4.99" fails at its first character, so both give 0.
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && ptr == s.data() + s.size() ? v : 0;
}

}  // namespace

const char* IAPReceiveMessage::CallbackTypeName(CallbackType type) {
    // The empty first entry makes the index equal the message number, so 12 gives
    // "Action_PurchaseSucceeded". A new type needs its name at the same place and the bound 17
    // raised, here and in UMessageCallback.
    static const char* names[] = {"",
                                  "Action_CannotMakePayments",
                                  "Action_GetProductSuccessfully",
                                  "Action_FailToGetProduct",
                                  "Action_NoProductForSale",
                                  "Action_GetProductsSuccessfully",
                                  "Action_FailToGetProducts",
                                  "Action_NoProductsForSale",
                                  "Action_PurchaseDeferred",
                                  "Action_PurchaseInProgress",
                                  "Action_PurchaseCancelled",
                                  "Action_PurchaseFailed",
                                  "Action_PurchaseSucceeded",
                                  "Action_FailToRestorePurchase",
                                  "Action_PurchaseRestored",
                                  "Action_RefreshReceipt",
                                  "Action_FailToRefreshReceipt",
                                  "Action_IncompletedTransactions"};
    const int i = static_cast<int>(type);
    return i >= 1 && i <= 17 ? names[i] : "";
}

// The manager on this component's own object wins over the global instance. The result can be null
// when neither exists, which is why callers test it.
IAPTools* IAPReceiveMessage::Tools() const {
    if (IAPTools* own = gameObject() ? gameObject()->GetComponent<IAPTools>() : nullptr) return own;
    return IAPTools::I.get();
}

void IAPReceiveMessage::ReceiveProductInfos(const std::string& text) {
    Info("ReceiveProductInfos");
    // An empty or unreadable list ends here without raising an event, neither the success nor the
    // failure one.
    if (text.empty()) return;
    IAPProductInfoData data;
    if (!ReadPayload(text, data, "ReceiveProductInfos")) return;
    if (!data.skuItems.empty()) Info("first product " + data.skuItems.front().ToString());
    OnReceiveProductInfoSuccess.Raise("IAPReceiveMessage.OnReceiveProductInfoSuccess", data);
}

void IAPReceiveMessage::ProductRequestFail(const std::string& text) {
    Info("ProductRequestFail " + text);
    OnReceiveProductInfoFailed.Raise("IAPReceiveMessage.OnReceiveProductInfoFailed", text);
}

void IAPReceiveMessage::ProductBuyComplete(const std::string& text) {
    IAPBuyCompleteData data;
    if (!ReadPayload(text, data, "ProductBuyComplete")) {
        // The player is waiting for this answer: end the wait with a failure.
        OnBuyProductFailed.Raise("IAPReceiveMessage.OnBuyProductFailed", std::string(), std::string(kParseError));
        return;
    }
    // Only the product id is logged; the purchase record and its signature go to the listeners
    // alone.
    Info("ProductBuyComplete " + data.productId);
    OnBuyProductSuccess.Raise("IAPReceiveMessage.OnBuyProductSuccess", data.productId, data.originalJson,
                              data.signature);
}

void IAPReceiveMessage::ProductBuyFailed(const std::string& text) {
    IAPBuyFailData data;
    // An unreadable failure is still a failure: the whole record is replaced, dropping anything
    // half read, and the event goes out with an empty product id.
    if (!ReadPayload(text, data, "ProductBuyFailed")) data = {std::string(), std::string(kParseError)};
    Info("ProductBuyFailed " + data.productId + " " + data.error);
    OnBuyProductFailed.Raise("IAPReceiveMessage.OnBuyProductFailed", data.productId, data.error);
}

void IAPReceiveMessage::ProductBuyCanceled(const std::string& productId) {
    Info("ProductBuyCanceled " + productId);
    OnBuyProductCanceled.Raise("IAPReceiveMessage.OnBuyProductCanceled", productId);
}

void IAPReceiveMessage::ProvideContent(const std::string& text) {
    Info("ProvideContent");
    OnGetProvideContent.Raise("IAPReceiveMessage.OnGetProvideContent", text);
}

// Splits the ids at each plus sign: "a+b" takes "a" from 0 up to the plus at 1, restarts at 2 and
// takes "b" to the end. The last piece is added before the loop ends, so an empty text gives one
// empty id and "a+" gives "a" and an empty one; listeners must expect empty ids.
void IAPReceiveMessage::ReceivePurchaseHistory(const std::string& text) {
    Info("ReceivePurchaseHistory " + text);
    std::vector<std::string> ids;
    size_t start = 0;
    for (;;) {
        const size_t plus = text.find('+', start);
        ids.push_back(text.substr(start, plus == std::string::npos ? std::string::npos : plus - start));
        if (plus == std::string::npos) break;
        start = plus + 1;
    }
    OnGetPurchaseHistory.Raise("IAPReceiveMessage.OnGetPurchaseHistory", ids);
}

// Bypasses the events and calls the manager itself. Its record is an IAPTransaction, which has a
// transaction id that the ProductBuyComplete payload lacks.
void IAPReceiveMessage::_VX_OnProductBuyComplete(const std::string& text) {
    IAPTools* tools = Tools();
    IAPTransaction transaction;
    if (!ReadPayload(text, transaction, "_VX_OnProductBuyComplete")) {
        if (tools) tools->OnFail({}, kParseError);
        return;
    }
    Info("_VX_OnProductBuyComplete " + transaction.productId);
    if (tools) tools->OnSuccess(transaction);
}

void IAPReceiveMessage::_VX_OnProductInfoFail(const std::string& text) {
    Info("_VX_OnProductInfoFail " + text);
    // Failure comes with a null list, so the manager has to look at the flag before the pointer.
    if (IAPTools* tools = Tools()) tools->OnInit(false, nullptr);
}

void IAPReceiveMessage::_VX_OnBuyProductCanceled(const std::string& productId) {
    Info("_VX_OnBuyProductCanceled " + productId);
    if (IAPTools* tools = Tools()) tools->OnCancel(productId);
}

// Unwraps one iPhone message. A message with no code, an unreadable one or one outside 1 to 17 is
// dropped before anything reaches the manager.
void IAPReceiveMessage::UMessageCallback(const std::string& text) {
    if (text.empty()) return;
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        engine::Log::Warning("## IAP UMessageCallback: the payload is not valid JSON; ignored");
        return;
    }
    int code = 0;
    auto it = doc.find("msg_code");
    if (it == doc.end()) return;
    if (it->is_number_integer()) {
        code = it->get<int>();
    } else if (it->is_string()) {
        try {
            size_t used = 0;
            const std::string s = it->get<std::string>();
            code = std::stoi(s, &used);
            // stoi stops at the first character that is no digit, so the count it used is compared
            // with the length: "12" passes, while "12x" uses 2 of 3 characters and is dropped.
            // Text with no number, or one too large for an int, throws and is dropped too.
            if (used != s.size()) return;
        } catch (const std::exception&) {
            return;
        }
    } else {
        return;
    }
    // The range test must come before the cast, so that the type is always one of the named
    // values.
    if (code < 1 || code > 17) return;
    const auto type = static_cast<CallbackType>(code);
    engine::Log::Info(std::string("CallbackType.") + CallbackTypeName(type));
    // A message without data is treated as having an empty object, so the lenient reads below find
    // nothing and the strict ones fail.
    const nlohmann::json data = doc.contains("msg_data") ? doc["msg_data"] : nlohmann::json::object();
    try {
        // An exception that escapes the handler, such as one thrown inside a manager call, ends
        // here as a log line and does not reach the sender of the message.
        HandleIosMessage(type, data);
    } catch (const std::exception& e) {
        engine::Log::Info(std::string("exception=") + e.what());
    }
}

// Acts on a message whose number has been checked. Product lists, cancels, failures, successes and
// restores reach the manager; the other types at most write a log line.
void IAPReceiveMessage::HandleIosMessage(CallbackType type, const nlohmann::json& data) {
    IAPTools* tools = Tools();
    const std::string desc = Text(data, "err_desc");
    switch (type) {
        case CallbackType::Action_CannotMakePayments:
            engine::Log::Info("err_desc=" + desc);
            break;
        case CallbackType::Action_GetProductSuccessfully:
            engine::Log::Info("payment " + Text(data, "p_id"));
            break;
        case CallbackType::Action_FailToGetProduct:
        case CallbackType::Action_NoProductForSale:
        case CallbackType::Action_FailToGetProducts:
        case CallbackType::Action_FailToRestorePurchase:
        case CallbackType::Action_FailToRefreshReceipt:
            engine::Log::Info(desc);
            break;
        case CallbackType::Action_GetProductsSuccessfully: {
            IAPProductInfoData list;
            for (const auto& p : data) {
                IAPSkuItem sku;
                sku.productId = Text(p, "p_id");
                sku.title = Text(p, "p_title");
                sku.desc = Text(p, "p_localized_desc");
                // An entry that is no object has no members, so it becomes a blank item with price
                // 0 and the rest of the list is still read.
                sku.price = p.contains("p_price") ? Number(p["p_price"]) : 0;
                sku.formatPrice = Text(p, "p_localized_price");
                sku.priceCurrencyCode = Text(p, "p_currencyCode");
                list.skuItems.push_back(std::move(sku));
            }
            // The list is a local, so the pointer is good only until OnInit returns; a manager
            // that needs it later has to copy it.
            if (tools) tools->OnInit(true, &list);
            break;
        }
        case CallbackType::Action_NoProductsForSale:
            (void)Text(data, "m_desc");
            (void)(data.is_object() && data.contains("invalid_ids"));
            break;
        case CallbackType::Action_PurchaseDeferred:
        case CallbackType::Action_PurchaseInProgress:
            break;
        case CallbackType::Action_PurchaseCancelled:
            engine::Log::Info(Text(data, "m_desc"));
            // No product id is read from this message, so the manager gets the fixed text "none"
            // in its place.
            if (tools) tools->OnCancel("none");
            break;
        case CallbackType::Action_PurchaseFailed:
            if (tools) tools->OnFail(desc, desc);
            break;
        case CallbackType::Action_PurchaseSucceeded: {
            IAPTransaction transaction;
            try {
                // All four members are read before the manager hears of the purchase, so it never
                // gets a partly filled transaction; one missing member throws and ends in OnFail.
                transaction.productId = Required(data, "p_id");
                transaction.originalJson = Required(data, "t_receipt");
                // The receipt may be any JSON value and is kept as its JSON text, so a plain
                // string ab is stored with its quotes, as "ab".
                transaction.signature = data.at("s_receipt").dump();
                transaction.transactionId = Required(data, "t_id");
            } catch (const nlohmann::json::exception&) {
                if (tools) tools->OnFail({}, kParseError);
                return;
            }
            if (tools) tools->OnSuccess(transaction);
            break;
        }
        case CallbackType::Action_PurchaseRestored: {
            std::vector<std::string> ids;
            try {
                // Without this test an empty object, which also stands in for missing data, would
                // loop zero times and pass as a restore of nothing. An empty list does go on to
                // OnRestore.
                if (!data.is_array()) throw std::invalid_argument("the restored transactions are no list");
                // Ids are gathered first and handed over together, so a single entry without its
                // id fails the whole restore.
                for (const auto& t : data) ids.push_back(Required(t, "p_id"));
            } catch (const std::exception&) {
                if (tools) tools->OnFail({}, kParseError);
                return;
            }
            if (tools) tools->OnRestore(ids);
            break;
        }
        case CallbackType::Action_RefreshReceipt:
            engine::Log::Info("refresh receipt");
            break;
        case CallbackType::Action_IncompletedTransactions:
            // Each unfinished transaction would be verified; the verification ends at once.
            for (const auto& t : data) (void)Text(t, "t_id");
            break;
    }
}

// Only fills in the request and returns it; nothing is sent from here.
IAPReceiveMessage::ReceiptRequest IAPReceiveMessage::SendReceiptData(const std::string& url,
                                                                     const std::string& receiptData) {
    ReceiptRequest request;
    request.method = "POST";
    request.url = url;
    request.headers["Content-Type"] = "application/json";
    // The nested braces form one key and value pair, which makes an object: receipt abc becomes
    // {"receipt-data":"abc"}. dump also escapes quotes in the receipt.
    request.body = nlohmann::json{{"receipt-data", receiptData}}.dump();
    request.bufferedDownload = true;
    return request;
}

}  // namespace game
