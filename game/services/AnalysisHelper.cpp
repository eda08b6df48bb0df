// game/services/AnalysisHelper.cpp
#include "game/services/AnalysisHelper.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/format/Format.h"
#include "game/services/AnalysisBackends.h"
#include "game/services/IAPTools.h"
#include "game/services/IAPTransaction.h"
#include "game/services/SdkHelper.h"

namespace game {

// Spreads each analytics call over a list of back-ends held in one vector, which Init fills and
// every later call walks in the same order. Events, level steps, ads and consent go through
// ForEach, whose try block surrounds the whole loop: if the second of four back-ends throws, the
// third and fourth miss that call but still get the next one. The static Send functions reach the
// same list through SdkHelper::Analysis. Purchase reports walk the list themselves, because a
// failure there is logged rather than swallowed.
template <class F>
void AnalysisHelper::ForEach(F&& call) {
    try {
        for (auto& a : analyses) call(*a);
    } catch (...) {
        // An analytics failure never reaches the game; the rest of this call is dropped.
    }
}

// Call it once: it appends without clearing, so a second run would double every event. The order
// of the push_back lines is the order of all later calls. All four are in the list before the
// first Init runs, so started() is already true while they initialise.
void AnalysisHelper::Init() {
    analyses.push_back(std::make_unique<AnalysisHelper_FaceBook>());
    analyses.push_back(std::make_unique<AnalysisHelper_GameAnalytics>());
    analyses.push_back(std::make_unique<AnalysisHelper_Tenjin>());
    analyses.push_back(std::make_unique<AnalysisHelper_TalkingData>());
    for (auto& a : analyses) a->Init();
}

// Call it after Init; before that the list is empty and the settled A/B value starts nothing.
void AnalysisHelper::InitByAbTest() {
    for (auto& a : analyses) a->InitByAbTest();
}

void AnalysisHelper::OnApplication(bool isPause) {
    ForEach([&](AnalysisBaseHelper& a) { a.OnApplication(isPause); });
}
void AnalysisHelper::OnEvent(const std::string& event, const std::string& flag, const std::string& value) {
    ForEach([&](AnalysisBaseHelper& a) { a.OnEvent(event, flag, value); });
}
void AnalysisHelper::OnEvent(const std::string& event, const AnalysisParams& params) {
    ForEach([&](AnalysisBaseHelper& a) { a.OnEvent(event, params); });
}
void AnalysisHelper::OnLevelBegin(const std::string& levelName) {
    ForEach([&](AnalysisBaseHelper& a) { a.OnLevelBegin(levelName); });
}
void AnalysisHelper::OnLevelComplete(const std::string& levelName) {
    ForEach([&](AnalysisBaseHelper& a) { a.OnLevelComplete(levelName); });
}
void AnalysisHelper::OnLevelFail(const std::string& levelName, const std::string& reason) {
    ForEach([&](AnalysisBaseHelper& a) { a.OnLevelFail(levelName, reason); });
}
void AnalysisHelper::PlayLevel(int level) {
    ForEach([&](AnalysisBaseHelper& a) { a.PlayLevel(level); });
}
void AnalysisHelper::OnGDPRSet(bool isAgree) {
    // No back-end object exists yet, so the opt-out goes through a static function. An agreement
    // needs no record at this point and simply returns.
    if (!started()) {
        if (isAgree) return;
        try {
            AnalysisHelper_Tenjin::RecordOptOut();
        } catch (...) {
            // As every analytics failure: never the game's concern.
        }
        return;
    }
    ForEach([&](AnalysisBaseHelper& a) { a.OnGDPRSet(isAgree); });
}
void AnalysisHelper::OnAdEvent(AdType type, AdStatus status, const std::string& place, const std::string& sdk,
                               const std::string& info) {
    ForEach([&](AnalysisBaseHelper& a) { a.OnAdEvent(type, status, place, sdk, info); });
}
void AnalysisHelper::OnAdEvent(AdType type, AdStatus status, const std::string& place, const std::string& sdk,
                               const AnalysisParams& params) {
    ForEach([&](AnalysisBaseHelper& a) { a.OnAdEvent(type, status, place, sdk, params); });
}

// Two conditions must hold for an event to go out: the host's pointer is set and Init has filled
// the list. With the pointer set but the list still empty, the loop runs zero times and the event
// is lost without an error. The other Send functions behave the same way.
void AnalysisHelper::SendEvent(const std::string& event, const std::string& flag, const std::string& value) {
    if (SdkHelper::Analysis) SdkHelper::Analysis->OnEvent(event, flag, value);
}
void AnalysisHelper::SendEvent(const std::string& event, const AnalysisParams& params) {
    if (SdkHelper::Analysis) SdkHelper::Analysis->OnEvent(event, params);
}
void AnalysisHelper::SendLevelBegin(const std::string& levelName) {
    if (SdkHelper::Analysis) SdkHelper::Analysis->OnLevelBegin(levelName);
}
void AnalysisHelper::SendLevelComplete(const std::string& levelName) {
    if (SdkHelper::Analysis) SdkHelper::Analysis->OnLevelComplete(levelName);
}
void AnalysisHelper::SendLevelFail(const std::string& levelName, const std::string& reason) {
    if (SdkHelper::Analysis) SdkHelper::Analysis->OnLevelFail(levelName, reason);
}

namespace {
/// What kind of failure ended a purchase report; the failure's own text may quote the
/// purchase, so it is never logged.
const char* ErrorKind(const std::exception& e) {
    // Must come before the next test: parse_error derives from json::exception, so the other order
    // would report broken JSON as a missing field.
    if (dynamic_cast<const nlohmann::json::parse_error*>(&e)) return "the pay data is not JSON";
    if (dynamic_cast<const nlohmann::json::exception*>(&e)) return "the pay data lacks a field";
    // These are the two types std::stoi throws: "abc" gives invalid_argument, and a number too
    // large for int gives out_of_range. The JSON library's own out_of_range is a different class,
    // already caught by the test above.
    if (dynamic_cast<const std::invalid_argument*>(&e) || dynamic_cast<const std::out_of_range*>(&e))
        return "the quantity is no number";
    // The throw for a platform without pay data ends up here.
    if (dynamic_cast<const std::runtime_error*>(&e)) return "runtime error";
    return "error";
}
}  // namespace

void AnalysisHelper::OnIAPSuccess(const IAPTransaction& transaction) {
    try {
        // Without a purchase manager the report still goes out, with the price and currency of a
        // default-constructed item.
        const IAPSkuItem sku = IAPTools::I ? IAPTools::I->GetSkuItem(transaction.productId) : IAPSkuItem{};
        nlohmann::json pay;
        if (engine::Application::platform == engine::RuntimePlatform::Android)
            pay = nlohmann::json::parse(transaction.originalJson);
        else if (engine::Application::platform == engine::RuntimePlatform::IPhonePlayer)
            pay = nlohmann::json::parse(transaction.signature);
        else
            throw std::runtime_error("no pay data on this platform");
        // at() throws when the key is missing, which leads to the catch below; operator[] on a
        // const JSON object has undefined behaviour for a missing key.
        const nlohmann::json& quantityField = pay.at("quantity");
        // The quantity may arrive as text or as a number. Both "2" and 2 become the text 2 here;
        // dump() on the string form would keep its quotes, and stoi would then throw.
        const std::string quantityText =
            quantityField.is_string() ? quantityField.get<std::string>() : quantityField.dump();
        const int quantity = std::stoi(quantityText);
        // A back-end that throws here skips the ones after it and the success line, and the error
        // line is logged instead.
        for (auto& a : analyses)
            a->OnIAPSuccess(transaction.productId, sku.priceCurrencyCode, quantity, sku.price, transaction.originalJson,
                            transaction.signature, transaction.transactionId);
        // Only a short hash of the transaction id is logged, so the full id stays out of the log.
        engine::Log::Info(engine::Format("##  IAP Quantity={0} ProductId={1} UnitPrice={2} TransactionId={3}", quantity,
                                         transaction.productId, sku.price,
                                         IAPTools::ShortHash(transaction.transactionId)));
    } catch (const std::exception& e) {
        engine::Log::Info(std::string("## OnIAPSuccess Error ") + ErrorKind(e));
    } catch (...) {
        engine::Log::Info("## OnIAPSuccess Error error");
    }
}

}  // namespace game
