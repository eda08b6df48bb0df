// game/services/IAPIosWrap.cpp
#include "game/services/IAPIosWrap.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/services/IAPReceiveMessage.h"
#include "game/services/IAPSetting.h"

namespace game {

namespace {
// Writes each store request as log lines, first the operation and then the call it would make, and
// nothing at all off the iPhone. No operation here reports back: iapCall is stored but not called,
// so a caller must not wait for an answer from these methods. InitItem gathers the product ids
// into one text, while the other operations pass a single id or none.
void Line(const std::string& text) {
    if (engine::Application::platform == engine::RuntimePlatform::IPhonePlayer)
        engine::Log::Info("###  IAP " + text);
}
}  // namespace

IAPIosWrap::IAPIosWrap(IAPReceiveMessage* receiver) : iapCall(receiver) {}

void IAPIosWrap::InitItem(const IAPSetting& setting, engine::GameObject*) {
    Line("InitItem");
    initHostMsgCallback();
    std::string ids;
    // The comma goes in front of each id but the first, so "a" and "b" become "a,b" with none
    // trailing; an empty product list gives an empty text.
    for (const std::string& id : setting.GetIAPProduct()) ids += (ids.empty() ? "" : ",") + id;
    _Ios_Call_RequestProducts(ids);
}

// The consumable flag is ignored; only the id is passed on.
void IAPIosWrap::BuyItem(const std::string& item, bool) {
    Line("BuyItem " + item);
    _Ios_Call_Payment(item);
}

void IAPIosWrap::RestoreItem(const std::string& item) {
    Line("RestoreItem " + item);
    _Ios_Call_RequestSingleProduct(item);
}

void IAPIosWrap::RestoreAll() {
    Line("RestoreAll");
    restoreTransactions();
}

void IAPIosWrap::initHostMsgCallback() { Line("initHostMsgCallback"); }
void IAPIosWrap::_Ios_Call_RequestProducts(const std::string& ids) { Line("_Ios_Call_RequestProducts " + ids); }
void IAPIosWrap::_Ios_Call_RequestSingleProduct(const std::string& id) { Line("_Ios_Call_RequestSingleProduct " + id); }
void IAPIosWrap::_Ios_Call_Payment(const std::string& id) { Line("_Ios_Call_Payment " + id); }
void IAPIosWrap::restoreTransactions() { Line("restoreTransactions"); }
void IAPIosWrap::refreshReceipt() { Line("refreshReceipt"); }
void IAPIosWrap::finishTransaction(const std::string& id) { Line("finishTransaction " + id); }
void IAPIosWrap::finishTransaction_(const std::string& id) { Line("finishTransaction_ " + id); }
void IAPIosWrap::queryIncompletedTransactions() { Line("queryIncompletedTransactions"); }
void IAPIosWrap::displayStorePanel() { Line("displayStorePanel"); }

}  // namespace game
