// game/services/IAPAndroidWrap.cpp
#include "game/services/IAPAndroidWrap.h"

#include "engine/async/Awaitables.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/services/IAPReceiveMessage.h"
#include "game/services/IAPSendMessage.h"
#include "game/services/IAPSetting.h"
#include "game/services/IAPTools.h"
#include "game/services/IAPTransaction.h"
#include "sdk/store/SimulatedStore.h"

namespace game {

// Connects the purchase manager to the Android store bridge in both directions. Requests go out
// through the IAPSendMessage singleton; answers come back later as events of the receiver, which
// the constructor subscribes to and the handlers below translate into calls on IAPTools. InitItem
// has to come first, since its coroutine initialises the bridge and then asks for the product
// list. The handlers check tools_ before using it, so an answer without a manager is dropped.
IAPAndroidWrap::IAPAndroidWrap(IAPReceiveMessage& receiver, IAPTools* tools)
    : _AndroidSend(&IAPSendMessage::getInstance()), message(&receiver), tools_(tools) {
    receiver.OnReceiveProductInfoSuccess.Add({this, &IAPAndroidWrap::OnProductInfos});
    receiver.OnReceiveProductInfoFailed.Add({this, &IAPAndroidWrap::OnProductInfosFailed});
    receiver.OnBuyProductSuccess.Add({this, &IAPAndroidWrap::OnBuySuccess});
    receiver.OnBuyProductFailed.Add({this, &IAPAndroidWrap::OnBuyFailed});
    receiver.OnBuyProductCanceled.Add({this, &IAPAndroidWrap::OnBuyCanceled});
    receiver.OnGetProvideContent.Add({this, &IAPAndroidWrap::OnProvideContent});
    receiver.OnGetPurchaseHistory.Add({this, &IAPAndroidWrap::OnPurchaseHistory});
}

// The receiver's handlers hold this object's address, so each Add in the constructor needs its
// matching Remove here. If the receiver is already gone, there is nothing left to unsubscribe
// from.
IAPAndroidWrap::~IAPAndroidWrap() {
    IAPReceiveMessage* receiver = message.get();
    if (!receiver) return;
    receiver->OnReceiveProductInfoSuccess.Remove({this, &IAPAndroidWrap::OnProductInfos});
    receiver->OnReceiveProductInfoFailed.Remove({this, &IAPAndroidWrap::OnProductInfosFailed});
    receiver->OnBuyProductSuccess.Remove({this, &IAPAndroidWrap::OnBuySuccess});
    receiver->OnBuyProductFailed.Remove({this, &IAPAndroidWrap::OnBuyFailed});
    receiver->OnBuyProductCanceled.Remove({this, &IAPAndroidWrap::OnBuyCanceled});
    receiver->OnGetProvideContent.Remove({this, &IAPAndroidWrap::OnProvideContent});
    receiver->OnGetPurchaseHistory.Remove({this, &IAPAndroidWrap::OnPurchaseHistory});
}

void IAPAndroidWrap::InitItem(const IAPSetting& setting, engine::GameObject* iapObj) {
    // The poll runs on the purchase manager's frame loop and stops with it.
    engine::StartTask(tools_.get(), StartSequence(&setting, iapObj ? iapObj->name() : std::string()));
}

// The setting is passed by pointer and read only after the waits, so it must outlive this routine;
// the receiver's name is a copy and has no such limit.
engine::Task IAPAndroidWrap::StartSequence(const IAPSetting* setting, std::string receiverName) {
    _AndroidSend->Init(receiverName, sdk::SimulatedStore::Get().script.publicKey);
    // Support already reported means no wait at all. Otherwise it asks again after each delay, and
    // after kSupportAsks delays it gives up asking and requests the products anyway.
    for (int waits = 0; !IsIAPSupported();) {
        co_await engine::Delay(kSupportWaitSeconds);
        if (++waits >= kSupportAsks) break;
    }
    RequestProducts(*setting);
}

bool IAPAndroidWrap::IsIAPSupported() { return _AndroidSend->IsIAPSupported(); }

// Every product goes into productIds, and the non-consumable ones are listed a second time. One
// consumable and one non-consumable give two ids in the first list and one in the second.
void IAPAndroidWrap::RequestProducts(const IAPSetting& setting) {
    IAPBuyProductData2 data;
    for (const IAPInfo& info : setting.infos) {
        data.productIds.push_back(info.product());
        if (!info.isConsumable) data.notConsumableProductIds.push_back(info.product());
    }
    _AndroidSend->RequestProduct(data);
}

void IAPAndroidWrap::BuyItem(const std::string& item, bool) {
    IAPBuyProductData data;
    data.productId = item;
    _AndroidSend->BuyProduct(data);
}

// Restoring a single product is not supported here and only logs; RestoreAll is the way to ask for
// a restore.
void IAPAndroidWrap::RestoreItem(const std::string&) { engine::Log::Info("No Fun"); }

void IAPAndroidWrap::RestoreAll() { GetRestoreProductList(); }

void IAPAndroidWrap::GetRestoreProductList() { _AndroidSend->GetRestoreProductList(); }

// --- The receiver's events ---

void IAPAndroidWrap::OnProductInfos(const IAPProductInfoData& info) {
    if (tools_) tools_->OnInit(true, &info);
}

// The error text is dropped; the manager learns of the failure from false and a null product list.
void IAPAndroidWrap::OnProductInfosFailed(const std::string&) {
    if (tools_) tools_->OnInit(false, nullptr);
}

// The event carries no transaction id, so that field of the transaction keeps its default value.
void IAPAndroidWrap::OnBuySuccess(const std::string& productId, const std::string& originalJson,
                                  const std::string& signature) {
    IAPTransaction transaction;
    transaction.productId = productId;
    transaction.originalJson = originalJson;
    transaction.signature = signature;
    if (tools_) tools_->OnSuccess(transaction);
}

void IAPAndroidWrap::OnBuyFailed(const std::string& productId, const std::string& error) {
    if (tools_) tools_->OnFail(productId, error);
}

void IAPAndroidWrap::OnBuyCanceled(const std::string& productId) {
    if (tools_) tools_->OnCancel(productId);
}

void IAPAndroidWrap::OnProvideContent(const std::string&) {}

// An empty history is dropped, so the manager gets no OnRestore call when there is nothing to
// restore.
void IAPAndroidWrap::OnPurchaseHistory(const std::vector<std::string>& ids) {
    if (tools_ && !ids.empty()) tools_->OnRestore(ids);
}

}  // namespace game
