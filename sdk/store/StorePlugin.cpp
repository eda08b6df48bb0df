// sdk/store/StorePlugin.cpp
#include "sdk/store/StorePlugin.h"

#include <algorithm>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "sdk/native/NativeMessageQueue.h"
#include "sdk/store/SimulatedStore.h"

namespace sdk {

namespace {
/// The desktop's class path holds the plugin from the start, as the app package does.
const bool registered = [] {
    // The constant exists only so that its initialiser runs this registration during static
    // initialisation. The factory makes a new plugin on each call, so the receiver, the product
    // ids and the count of asks start afresh with every object.
    JavaClassRegistry::Register(std::string(StorePlugin::kClassName), [] { return std::make_unique<StorePlugin>(); });
    return true;
}();

// A missing argument reads as empty text, so a call with too few arguments takes the same path as
// one with empty ones: "Init" with a receiver alone is recorded with "(no key)".
std::string Arg(const std::vector<std::string>& args, size_t i) { return i < args.size() ? args[i] : std::string(); }

/// The member as text; empty when absent or not a text.
std::string TextOf(const nlohmann::json& doc, const char* key) {
    // The type is tested before get, which throws on a member that is not a text: {"productId": 5}
    // gives an empty text here.
    auto it = doc.find(key);
    return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

// The result says only whether the method name is known. A refused or unreadable request still
// returns true, and its failure goes out as an answer.
bool StorePlugin::Call(std::string_view method, const std::vector<std::string>& args) {
    SimulatedStore& store = SimulatedStore::Get();
    if (method == "Init") {
        // Later answers are addressed to this name, so "Init" has to come before the calls that
        // answer. A second "Init" redirects the answers after it, but a purchase already waiting
        // on the sheet keeps the name it copied.
        receiver_ = Arg(args, 0);
        // The key is recorded only as given or not.
        store.Record("Init", receiver_ + (Arg(args, 1).empty() ? " (no key)" : " (key)"));
    } else if (method == "RequestProduct") {
        RequestProduct(Arg(args, 0));
    } else if (method == "BuyProduct") {
        BuyProduct(Arg(args, 0));
    } else if (method == "GetRestoreProductList") {
        store.Record("GetRestoreProductList");
        std::string history;
        // The ids are joined with "+" between them: "a" and "b" give "a+b". With no ids the text
        // is empty and is still sent.
        for (size_t i = 0; i < store.script.restoreIds.size(); ++i)
            history += (i ? "+" : "") + store.script.restoreIds[i];
        Answer("ReceivePurchaseHistory", history);
    } else if (method == "CompleteUnfinishedProductList") {
        store.Record("CompleteUnfinishedProductList");
    } else {
        return false;
    }
    return true;
}

std::optional<bool> StorePlugin::CallBool(std::string_view method, const std::vector<std::string>&) {
    if (method != "IsIAPSupported") return std::nullopt;
    SimulatedStore& store = SimulatedStore::Get();
    store.Record("IsIAPSupported");
    ++asks_;
    // With supportAtAsk 3 the first two asks answer false, and the third and later ones true. The
    // first test is needed for 0, which the count alone would satisfy at once.
    return store.script.supportAtAsk > 0 && asks_ >= store.script.supportAtAsk;
}

void StorePlugin::Answer(const char* method, std::string text) const {
    NativeMessageQueue::Send(receiver_, method, std::move(text));
}

void StorePlugin::RequestProduct(const std::string& json) {
    SimulatedStore& store = SimulatedStore::Get();
    store.Record("RequestProduct", json);
    // With exceptions switched off, broken JSON gives a discarded value instead of a throw. That
    // value is not an object, so it ends in the "not understood" answer below.
    const nlohmann::json request = nlohmann::json::parse(json, nullptr, false);
    const std::string& kind = store.script.productListAnswer;
    // Silence is decided before the request is checked, so even a broken request gets no answer.
    // The other kinds come after the check, so a broken request is answered with
    // ProductRequestFail whichever of them is set.
    if (kind == "silent") return;
    if (!request.is_object() || !request.contains("productIds") || !request["productIds"].is_array()) {
        Answer("ProductRequestFail", "the product request is not understood");
        return;
    }
    if (kind == "fail") return Answer("ProductRequestFail", "the simulated store refused the product list");
    if (kind == "vx_fail") return Answer("_VX_OnProductInfoFail", "the simulated store refused the product list");
    if (kind == "empty") return Answer("ReceiveProductInfos", "");
    if (kind == "malformed") return Answer("ReceiveProductInfos", "{\"skuItems\": [{\"productId\": ");

    nlohmann::json list = {{"skuItems", nlohmann::json::array()}, {"invalidIds", nlohmann::json::array()}};
    // The remembered ids are replaced only once a list is really built. After a refused, empty or
    // malformed answer BuyProduct still looks up prices by the previous list.
    productIds_.clear();
    std::vector<std::string> lasting;
    // The member is optional: when it is absent or not an array, every product is listed as
    // consumable.
    if (auto it = request.find("notConsumableProductIds"); it != request.end() && it->is_array())
        for (const auto& id : *it)
            if (id.is_string()) lasting.push_back(id.get<std::string>());
    const nlohmann::json& ids = request["productIds"];
    for (size_t i = 0; i < ids.size(); ++i) {
        if (!ids[i].is_string()) {
            // The blank entry keeps the positions in step with the prices. For ["a", 5, "b"] the
            // ids become "a", "", "b", so "b" is still priced at place 2, while the answer lists
            // only "a" and "b".
            productIds_.emplace_back();
            continue;
        }
        const std::string id = ids[i].get<std::string>();
        productIds_.push_back(id);
        // Prices go by place in the request, not by id. A place without a price is still listed,
        // with an empty currency code.
        const std::optional<std::string> price = store.PriceAt(i);
        const bool consumable = std::find(lasting.begin(), lasting.end(), id) == lasting.end();
        list["skuItems"].push_back({{"productId", id},
                                    {"title", ""},
                                    {"desc", ""},
                                    {"price", SimulatedStore::ParsePrice(price).value_or(0.0)},
                                    {"formatPrice", SimulatedStore::FormatPrice(price)},
                                    {"priceCurrencyCode", price ? "USD" : ""},
                                    {"skuType", consumable ? "consumable" : "non_consumable"}});
    }
    Answer("ReceiveProductInfos", list.dump());
}

void StorePlugin::BuyProduct(const std::string& json) {
    SimulatedStore& store = SimulatedStore::Get();
    store.Record("BuyProduct", json);
    const nlohmann::json request = nlohmann::json::parse(json, nullptr, false);
    const std::string productId = request.is_object() ? TextOf(request, "productId") : std::string();
    if (productId.empty()) {
        Answer("ProductBuyFailed", nlohmann::json{{"productId", ""}, {"error", "the purchase is not understood"}}.dump());
        return;
    }
    std::string price;
    // The place found here leads back to the price shown in the list. An id that was not in the
    // last list leaves the price text empty and the purchase goes ahead; if an id occurs twice,
    // its last place counts.
    for (size_t i = 0; i < productIds_.size(); ++i)
        if (productIds_[i] == productId) price = SimulatedStore::FormatPrice(store.PriceAt(i));
    // The answer may come after this object is gone: it takes what it needs by value.
    store.Purchase({productId, price}, [receiver = receiver_, productId](bool confirmed) {
        // Declining the sheet sends the bare product id, not JSON, the same message the "cancel"
        // answer gives after a confirm.
        if (confirmed)
            AnswerPurchase(receiver, productId);
        else
            NativeMessageQueue::Send(receiver, "ProductBuyCanceled", productId);
    });
}

// Static because the plugin may be gone by the time the sheet is answered. The script is read here
// and not when the purchase began, so a change made while the sheet is open still counts.
void StorePlugin::AnswerPurchase(const std::string& receiver, const std::string& productId) {
    const std::string& kind = SimulatedStore::Get().script.PurchaseAnswerFor(productId);
    auto Answer = [&](const char* method, std::string text) {
        NativeMessageQueue::Send(receiver, method, std::move(text));
    };
    // The simulated store's own order record: it proves nothing and says so.
    static int orders = 0;
    // The counter is shared by all plugin objects and lasts as long as the process, so order ids
    // do not repeat within a run. It also goes up for answers that never show the id, such as
    // "fail".
    const std::string order = "SIMULATED." + std::to_string(++orders);
    // The record is dumped to text first and then placed as a string in the outer JSON, so a
    // reader has to parse twice: the answer, then its originalJson. The seconds of the clock are
    // multiplied into milliseconds.
    const std::string record = nlohmann::json{{"orderId", order},
                                              {"productId", productId},
                                              {"purchaseTime", engine::Clock::Current().NowUtcSeconds() * 1000},
                                              {"quantity", 1},
                                              {"simulated", true}}
                                   .dump();
    if (kind == "complete") {
        Answer("ProductBuyComplete",
               nlohmann::json{{"productId", productId}, {"originalJson", record}, {"signature", ""}}.dump());
    } else if (kind == "vx_complete") {
        // The transaction id is the same text as the orderId inside the record, so the two can be
        // matched.
        Answer("_VX_OnProductBuyComplete", nlohmann::json{{"productId", productId},
                                                           {"originalJson", record},
                                                           {"signature", ""},
                                                           {"transactionId", order}}
                                               .dump());
    } else if (kind == "fail") {
        Answer("ProductBuyFailed", nlohmann::json{{"productId", productId}, {"error", "Debug"}}.dump());
    } else if (kind == "cancel") {
        Answer("ProductBuyCanceled", productId);
    } else if (kind == "vx_cancel") {
        Answer("_VX_OnBuyProductCanceled", productId);
    } else if (kind == "malformed") {
        // The text breaks off before the value of originalJson, so it cannot be parsed, though the
        // product id is readable in it.
        Answer("ProductBuyComplete", "{\"productId\": \"" + productId + "\", \"originalJson\": ");
    }
    // "silent" (and anything unknown): the plugin never answers.
}

}  // namespace sdk
