// game/services/IAPTools.cpp
#include "game/services/IAPTools.h"

#include <algorithm>
#include <any>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/format/Format.h"
#include "engine/resources/Resources.h"
#include "game/foundation/StoreTools.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/PellNotifyMsgHelper.h"
#include "game/framework/UIManager.h"
#include "game/framework/VxDebug.h"
#include "game/services/IAPAndroidWrap.h"
#include "game/services/IAPEditorWrap.h"
#include "game/services/IAPReceiveMessage.h"
#include "game/services/IAPSendMessage.h"
#include "game/services/PellAdHelper.h"
#include "game/services/SdkHelper.h"
#include "game/services/SimulatedStoreView.h"
#include "sdk/store/SimulatedStore.h"

namespace game {

// Runs a purchase from the game's key to the granted product and guards against granting it twice.
// BuyItem and Restore only open the wait screen; that screen calls CallWrapBuy or CallWrapRestore,
// which start the wait for an answer and then the wrapper. The answers come back through the On...
// methods, which turn store ids into keys and tell the listeners. Two saved records are shared
// along the way: RestoreStatus for lasting products by key, and granted_ for single purchases by
// hash. InitIAP must load the settings before either record is read.
GP_REGISTER(IAPTools, "IAPTools", "Vx.IAP.IAPTools") { t.Field("DebugStatus", &IAPTools::DebugStatus); }

namespace {
constexpr const char* kWaitScreen = "UIIAPLoading";

const char* Bool(bool v) { return v ? "True" : "False"; }

bool OnIPhone() { return engine::Application::platform == engine::RuntimePlatform::IPhonePlayer; }

/// 64-bit FNV-1a.
uint64_t Fnv(const std::string& text) {
    // These hashes are saved and compared in later runs, so a change to either constant would make
    // purchases already recorded look new. The multiplication wraps modulo 2^64, which is defined
    // for unsigned types.
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string Hex(uint64_t v, int digits) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    // Keeps the leading digits of a number padded to 16, so digits must be at most 16. The value
    // 0xab cut to 8 digits gives "00000000".
    return std::string(buf, static_cast<size_t>(digits));
}
}  // namespace

// --- Start-up ---

void IAPTools::Awake() {
    // A second instance leaves before it adds a receiver or installs itself as the shop's
    // services, so the first one stays in charge.
    if (I && I.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    I = this;
    engine::DontDestroyOnLoad(gameObject());
    messge = gameObject()->AddComponent<IAPReceiveMessage>();
    ShopServices::Install(this);
}

void IAPTools::Start() {
    // Keeps a second instance from opening the store or subscribing if its Start still runs.
    if (I.get() != this) return;
    InitIAP();
    NotifacitionManager::AddObserver(NotifyType::Msg_System, {this, &IAPTools::SystemEvent});
    subscribed_ = true;
}

void IAPTools::OnDestroy() {
    if (subscribed_) NotifacitionManager::RemoveObserver(NotifyType::Msg_System, {this, &IAPTools::SystemEvent});
    // Listeners that outlive this (setting nodes) must not reach it through the services.
    if (&ShopServices::Current() == this) ShopServices::Install(nullptr);
    listener.clear();
    if (!iAPWrap) return;  // the second instance, destroyed at its start
    iAPWrap.reset();
    IAPSendMessage::DropInstance();
    if (I.get() == this) I = nullptr;
}

void IAPTools::InitIAP() {
    sdk::SimulatedStore& store = sdk::SimulatedStore::Get();
    // The script comes first because the choice of wrapper below and IAPSendMessage::BridgeRuns
    // both read useBridge from it.
    store.LoadScript();
    _iapSetting = engine::Resources::LoadSettings<IAPSetting>(IAPSetting::kPath);
    if (!_iapSetting) {
        engine::Log::Error("## IAP no purchase settings at " + std::string(IAPSetting::kPath) + "; nothing is sold");
        // An empty setting stands in, so the code below can use the pointer without a test and
        // each key is simply unknown.
        _iapSetting = std::make_shared<IAPSetting>();
    }
    _iapSetting->InitIAPProduct();
    InitRestoreStatus();
    if (engine::Application::platform == engine::RuntimePlatform::Android || store.script.useBridge) {
        iAPWrap = std::make_unique<IAPAndroidWrap>(*messge, this);
    } else {
        iAPWrap = std::make_unique<IAPEditorWrap>(DebugStatus, this);
    }
    // The simulated store's confirm sheet is drawn in the game's window.
    if (engine::Application::platform != engine::RuntimePlatform::Android) SimulatedStoreView::InstallOn(store);
    // Set before InitItem: a wrapper that answers during that call would otherwise have its result
    // overwritten with Waiting.
    InitStatus = IAPInitStatus::Waiting;
    iAPWrap->InitItem(*_iapSetting, gameObject());
}

void IAPTools::InitRestoreStatus() {
    const std::string text = StoreTools::GetString(kRestoreStatusKey, "");
    engine::Log::Info("## IAP InitRestoreStatus " + text);
    isRestore = false;
    // The granted purchases' hashes ride along with the restore record.
    granted_.clear();
    // With exceptions turned off, empty or broken text parses to a discarded value, which is no
    // array, and the list stays empty.
    const nlohmann::json hashes = nlohmann::json::parse(StoreTools::GetString(kGrantedKey, ""), nullptr, false);
    if (hashes.is_array())
        for (const auto& h : hashes)
            if (h.is_string()) granted_.push_back(h.get<std::string>());
    // This and the other early returns leave isRestore false, so the automatic restore can still
    // run.
    if (text.empty()) return;
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        engine::Log::Warning("## IAP ReStoreStatus is not a record; every lasting product is restored");
        return;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        int value = 0;
        if (it->is_number_integer()) {
            value = it->get<int>();
        } else if (it->is_string()) {
            try {
                // Accepts numbers saved as text: "1" is read as 1. The entries come in key order,
                // so {"a":1,"b":"x","c":1} keeps only a.
                value = std::stoi(it->get<std::string>());
            } catch (const std::exception&) {
                engine::Log::Warning("## IAP ReStoreStatus has a value that is no number; read so far kept");
                return;
            }
        } else {
            engine::Log::Warning("## IAP ReStoreStatus has a value that is no number; read so far kept");
            return;
        }
        RestoreStatus[it.key()] = value;
    }
    // True when no lasting product is left to restore. Only the key's presence counts, not its
    // value, and an asset without products also gives true.
    isRestore = std::all_of(_iapSetting->infos.begin(), _iapSetting->infos.end(),
                            [&](const IAPInfo& info) { return info.isConsumable || RestoreStatus.count(info.key); });
}

// --- Listeners and services ---

void IAPTools::AddListener(IIAPResult* l) { listener.push_back(l); }

void IAPTools::RemoveListener(IIAPResult* l) {
    // Removes one entry per call, so a listener added twice must be removed twice. An unknown
    // pointer is ignored.
    auto it = std::find(listener.begin(), listener.end(), l);
    if (it != listener.end()) listener.erase(it);
}

void IAPTools::HideBanner() { PellAdHelper::HideBanner(); }

const IAPInfo* IAPTools::GetInfo(const std::string& key) const {
    return _iapSetting ? _iapSetting->GetInfo(key) : nullptr;
}

std::string IAPTools::KeyOf(const std::string& productId) const {
    return _iapSetting ? _iapSetting->GetInfoKey(productId) : std::string();
}

// --- Purchases ---

void IAPTools::BuyItem(const std::string& key) {
    VxDebug::Info(engine::Format(" InitStatus = {0}", IAPInitStatusName(InitStatus)));
    if (InitStatus != IAPInitStatus::Success) return;
    const IAPInfo* info = GetInfo(key);
    if (!info) {
        // Opening the wait screen without a product would restore everything instead.
        VxDebug::Error("## IAP BuyItem: no product " + key + " in " + IAPSetting::kPath + "; refused");
        return;
    }
    PellNotifyMsgHelper::Send_GameCmd("GamePauseTimes");
    // The screen receives a pointer into the settings' infos, and the store itself is not called
    // until the screen passes it to CallWrapBuy.
    if (UIManager::instance) UIManager::instance->OpenUI(kWaitScreen, std::any(info), true);
}

void IAPTools::Restore(const std::string& key) {
    if (InitStatus != IAPInitStatus::Success) return;
    const IAPInfo* info = nullptr;
    // The empty key leaves info null, which CallWrapRestore takes as a restore of everything. An
    // unknown key must therefore stop here and not reach the screen as null.
    if (!key.empty() && !(info = GetInfo(key))) {
        VxDebug::Error("## IAP Restore: no product " + key + " in " + IAPSetting::kPath + "; refused");
        return;
    }
    PellNotifyMsgHelper::Send_GameCmd("GamePauseTimes");
    if (UIManager::instance) UIManager::instance->OpenUI(kWaitScreen, std::any(info), true);
}

void IAPTools::CallWrapBuy(const IAPInfo* info) {
    if (!info || !iAPWrap) return;
    // The wait starts before the store call, because a wrapper may answer inside it. In the other
    // order that answer would clear nothing, and the wait set afterwards would end in a false
    // timeout.
    Await(info->product());
    iAPWrap->BuyItem(info->product(), info->isConsumable);
}

void IAPTools::CallWrapRestore(const IAPInfo* info) {
    if (info) return CallWrapBuy(info);
    if (!iAPWrap) return;
    // The empty id marks the wait as a restore, which OnRestore checks before it ends the wait.
    Await({});
    iAPWrap->RestoreAll();
}

void IAPTools::Await(std::string productId) {
    // There is one slot, so a new request replaces the wait before it. A request made at 100 s
    // fails in the first Update at or after 130 s.
    pending_ = {true, std::move(productId), engine::Time::realtimeSinceStartup + kAnswerTimeoutSeconds};
}

void IAPTools::Update() {
    if (!pending_.active || engine::Time::realtimeSinceStartup < pending_.deadline) return;
    // Copied so that OnFail does not hold a reference into pending_, which a listener can
    // overwrite by starting another purchase. For a restore the id is empty.
    const std::string productId = pending_.productId;
    pending_.active = false;
    engine::Log::Info("## IAP No Answer " + productId);
    OnFail(productId, kTimeoutError);
}

std::string IAPTools::GetIAPPrice(const std::string& key) const {
    const std::string product = _iapSetting ? _iapSetting->GetProduct(key) : std::string();
    auto it = productInfo.find(product);
    // The dashes cover an unknown key, a product the store did not list and a listed one without
    // price text.
    if (product.empty() || it == productInfo.end() || it->second.formatPrice.empty()) return "---";
    return it->second.formatPrice;
}

IAPSkuItem IAPTools::GetSkuItem(const std::string& productId) const {
    auto it = productInfo.find(productId);
    return it == productInfo.end() ? IAPSkuItem{} : it->second;
}

// --- Answers ---

void IAPTools::OnInit(bool isSuccess, const IAPProductInfoData* info) {
    VxDebug::Info(engine::Format("OnInit {0} ", Bool(isSuccess)));
    // Set before the listeners run, so a listener that calls BuyItem from its OnInit is not turned
    // away. After a failure the earlier product list is kept.
    InitStatus = isSuccess ? IAPInitStatus::Success : IAPInitStatus::Fail;
    if (isSuccess && info) {
        // A later list replaces the first one instead of clashing with it.
        productInfo.clear();
        for (const IAPSkuItem& sku : info->skuItems) {
            VxDebug::Info(engine::Format("{0} : {1}", sku.productId, sku.price));
            productInfo[sku.productId] = sku;
        }
    }
    // The loop runs over a copy because a listener may add or remove listeners in its callback,
    // which would invalidate iterators into the member. One removed during the pass is still
    // called, so it must outlive the pass. The other notification loops work the same way.
    for (IIAPResult* l : std::vector<IIAPResult*>(listener)) l->OnInit(isSuccess, isSuccess ? info : nullptr);
    OnRestoreCallByInit();
}

std::string IAPTools::PurchaseIdentity(const IAPTransaction& t) {
    // The prefixes keep a transaction id and a store record with equal text apart. With neither
    // present the identity is empty, and OnSuccess skips its check for repeats.
    if (!t.transactionId.empty()) return "t:" + t.transactionId;
    if (!t.originalJson.empty()) return "r:" + t.originalJson;
    return {};
}

std::string IAPTools::ShortHash(const std::string& text) { return Hex(Fnv(text), 8); }

bool IAPTools::WasGranted(const std::string& hash) const {
    return std::find(granted_.begin(), granted_.end(), hash) != granted_.end();
}

void IAPTools::RememberGranted(const std::string& hash) {
    granted_.push_back(hash);
    // The 201st hash pushes out the oldest, so a repeat is recognised only among the latest 200
    // grants.
    if (granted_.size() > kGrantedKept) granted_.erase(granted_.begin());
    // This only sets the value; it does not call Save itself.
    StoreTools::SetString(kGrantedKey, nlohmann::json(granted_).dump());
}

void IAPTools::OnSuccess(const IAPTransaction& transaction) {
    // The wait is ended but never required: a purchase that arrives after its timeout goes through
    // the same steps and is granted.
    Answered();
    if (SdkHelper::Analysis) SdkHelper::Analysis->OnIAPSuccess(transaction);
    const std::string key = KeyOf(transaction.productId);
    const IAPInfo* info = GetInfo(key);
    if (!info) {
        engine::Log::Info("## IAP Unknown Product " + transaction.productId + "; nothing granted");
        // The key is empty here when the store id is not in the settings, so listeners must accept
        // an empty key.
        for (IIAPResult* l : std::vector<IIAPResult*>(listener)) l->OnFail(key, "Unknown product");
        return;
    }
    const std::string identity = PurchaseIdentity(transaction);
    if (!identity.empty()) {
        const std::string hash = Hex(Fnv(identity), 16);
        // A repeated delivery ends here without any listener call.
        if (WasGranted(hash)) {
            engine::Log::Info("## IAP Already Granted " + key + " " + hash.substr(0, 8));
            return;
        }
        // Kept in the store's memory first, so the grant's flush writes it too.
        RememberGranted(hash);
    }
    // Consumables get no entry in RestoreStatus, because they can be bought again and are not
    // restored.
    if (info->isConsumable) {
        for (IIAPResult* l : std::vector<IIAPResult*>(listener)) l->OnSuccess(key);
        return;
    }
    auto recorded = RestoreStatus.find(key);
    // A lasting product already delivered, arriving as a new purchase, is not granted again; the
    // notice flag makes OnRestoreSingle send OnRestoredTip instead.
    if (recorded != RestoreStatus.end() && recorded->second == 1) {
        OnRestoreSingle(key, false, true);
        return;
    }
    // Delivery comes before the record. If the game stops between the two, the product is missing
    // from RestoreStatus and a restore can still deliver it; the other order could record a
    // product that was never handed over.
    for (IIAPResult* l : std::vector<IIAPResult*>(listener)) l->OnSuccess(key);
    OnRestoreSingle(key, false, false);
}

void IAPTools::OnFail(const std::string& productId, const std::string& error) {
    Answered();
    // A failed restore or an unknown store id gives listeners an empty key.
    const std::string key = KeyOf(productId);
    for (IIAPResult* l : std::vector<IIAPResult*>(listener)) l->OnFail(key, error);
}

void IAPTools::OnCancel(const std::string& productId) {
    Answered();
    const std::string key = KeyOf(productId);
    for (IIAPResult* l : std::vector<IIAPResult*>(listener)) l->OnCancel(key);
}

void IAPTools::OnRestore(const std::vector<std::string>& productIds) {
    std::vector<std::string> keys;
    int n = 0;
    for (const std::string& id : productIds) {
        const std::string key = KeyOf(id);
        VxDebug::Info("OnRestore  " + id + "  " + key);
        keys.push_back(key);
        // Only the ids that hold text are counted, but each id adds a key: {"", "p1"} gives a
        // count of 1 and two keys, and OnRestoreSingle drops the one it cannot find.
        if (!id.empty()) ++n;
    }
    VxDebug::Info(engine::Format("RestoreNullCheck  {0} ", n));
    // An answer without a usable id does not end the wait, so a restore that finds nothing is
    // reported by the timeout in Update.
    if (n <= 0) return;
    // The answer to the wait screen's restore (a purchase still waits for its own answer).
    if (pending_.active && pending_.productId.empty()) Answered();
    for (const std::string& key : keys) OnRestoreSingle(key, true, false);
    NotifyEvent* e = NotifacitionManager::AllocateEvent();
    e->Cmd = "UICmd_IAP_Resetore";
    e->ParamsInt = -1;
    UIManager::SendCmd(kWaitScreen, e);
}

// Wrapped in a list so that a single id takes the same route, including the end of the wait and
// the message to the screen.
void IAPTools::OnRestore(const std::string& productId) { OnRestore(std::vector<std::string>{productId}); }

void IAPTools::OnRestoreCallByInit() {
    ++RestoreCallTimes;
    // The second trigger starts the restore, whichever of the two comes last. The test is for
    // exactly 2, so a later OnInit, which counts 3, does not restore again.
    if (RestoreCallTimes != 2 || OnIPhone() || isRestore || !iAPWrap) return;
    iAPWrap->RestoreAll();
}

void IAPTools::OnRestoreSingle(const std::string& key, bool isExecRestore, bool isNotice) {
    const IAPInfo* info = GetInfo(key);
    if (!info) {
        engine::Log::Info("## IAP Restore invaild " + key);
        return;
    }
    // Only a true restore is stopped here; isExecRestore is false when the call comes from
    // OnSuccess.
    if (isExecRestore && info->isConsumable) {
        // A restore gives back what lasts; a consumable came with its purchase.
        engine::Log::Info("## IAP Restore Skip Consumable " + key);
        return;
    }
    // Presence in the record is enough, whatever the value: the entry becomes 1 and listeners get
    // at most the tip, never a second grant.
    if (RestoreStatus.count(key)) {
        RestoreStatus[key] = 1;
        if (isNotice)
            for (IIAPResult* l : std::vector<IIAPResult*>(listener)) l->OnRestoredTip(key);
        engine::Log::Info("## IAP Has Already Restore " + key);
        SaveRestoreStatus(false);
        return;
    }
    engine::Log::Info(engine::Format("## IAP  Restore Single {0}  {1}  {2}", key, Bool(isExecRestore), listener.size()));
    // The purchase path: OnSuccess has already told the listeners, so only the record is left to
    // write.
    if (!isExecRestore) {
        engine::Log::Info("## IAP  Buy  " + key + "  ");
        RestoreStatus[key] = 1;
        // The purchase's grant was written already: the record follows it to the disk.
        SaveRestoreStatus(true);
        return;
    }
    // With nobody to hand the product over, recording it would block later restores, so it stays
    // unrecorded.
    if (listener.empty()) {
        engine::Log::Info("## IAP  Restore Single " + key + "  No Listener Skip This");
        return;
    }
    // Recorded in memory first; the listener's grant writes both to the disk together.
    RestoreStatus[key] = 1;
    SaveRestoreStatus(false);
    for (IIAPResult* l : std::vector<IIAPResult*>(listener)) l->OnRestore(key, isNotice);
}

void IAPTools::SaveRestoreStatus(bool flush) {
    nlohmann::json doc = nlohmann::json::object();
    // The whole map is written each time, as in {"noads":1}, the form InitRestoreStatus reads
    // back.
    for (const auto& [key, value] : RestoreStatus) doc[key] = value;
    StoreTools::SetString(kRestoreStatusKey, doc.dump());
    if (flush) StoreTools::Save();
}

void IAPTools::SystemEvent(NotifyEvent& e) {
    // The end of the boot is one trigger and OnInit gives the other; they may come in either
    // order.
    if (e.Cmd == "InitLoadOver") OnRestoreCallByInit();
}

}  // namespace game
