// game/services/IAPTools.h
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/IIAPResult.h"
#include "game/data/ShopServices.h"
#include "game/services/IAPRecords.h"
#include "game/services/IAPSetting.h"
#include "game/services/IAPStatus.h"
#include "game/services/IAPTransaction.h"
#include "game/services/IAPWrap.h"

namespace game {

class IAPReceiveMessage;
class NotifyEvent;

/// The purchase manager. The game names products by key; this maps keys to store ids
/// through "Settings/IAPSetting", drives a store wrapper (the native bridge on Android or
/// when the simulated store's settings ask for it, the simulated store elsewhere), keeps
/// the store's product list, passes every outcome to its listeners, and remembers which
/// lasting products were delivered ("ReStoreStatus"), so they are granted once and
/// restored automatically once per process, when both the end of the boot and the product
/// list have arrived.
///
/// A component on the launch scene's root "IAPTools", kept across scenes; the second one
/// made destroys itself. It is also the shop node's way to the service layer.
class IAPTools : public engine::Component, public ShopServices {
    GP_OBJECT(IAPTools, engine::Component)

public:
    static inline engine::Ref<IAPTools> I;

    /// The key-value store key of the delivered lasting products.
    static constexpr const char* kRestoreStatusKey = "ReStoreStatus";
    /// The key of the short hashes of the purchases granted, so a store that delivers one
    /// purchase twice (also across a restart) is granted once.
    static constexpr const char* kGrantedKey = "IAPGrantedPurchases";
    static constexpr size_t kGrantedKept = 200;
    /// Real seconds a store may take to answer a purchase or restore the wait screen asked
    /// for; after that the purchase is reported failed (a later answer is still granted).
    static constexpr double kAnswerTimeoutSeconds = 30;
    static constexpr const char* kTimeoutError = "The store did not answer";

    std::unique_ptr<IAPWrap> iAPWrap;
    engine::Ref<IAPReceiveMessage> messge;
    IAPStatus DebugStatus = IAPStatus::Success;  ///< The simulated store's outcome, set on the component.
    IAPInitStatus InitStatus = IAPInitStatus::Waiting;
    std::shared_ptr<IAPSetting> _iapSetting;
    std::map<std::string, IAPSkuItem> productInfo;
    std::vector<IIAPResult*> listener;
    std::map<std::string, int> RestoreStatus;
    int RestoreCallTimes = 0;

    bool IsRestore() const { return isRestore; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Loads the asset, reads the restore record and starts the wrapper.
    void InitIAP();
    void InitRestoreStatus();

    void AddListener(IIAPResult* l) override;
    void RemoveListener(IIAPResult* l) override;
    /// The banner goes with the remove-ads grant.
    void HideBanner() override;

    /// Opens the purchase wait screen for the product; refused (logged) for an unknown key
    /// and while the store is not ready.
    void BuyItem(const std::string& key);
    /// The empty key restores every lasting product; another key buys that product again.
    void Restore(const std::string& key);
    /// Called by the wait screen once it stands: the store purchase, or (null) the restore.
    void CallWrapBuy(const IAPInfo* info);
    void CallWrapRestore(const IAPInfo* info);

    /// The store's price text of the key's product; "---" when it has none.
    std::string GetIAPPrice(const std::string& key) const;
    /// The store's record of a store id; an empty record when it did not list it.
    IAPSkuItem GetSkuItem(const std::string& productId) const;
    /// The product of a key; null when the asset has none.
    const IAPInfo* GetInfo(const std::string& key) const;

    // --- The wrapper's answers ---
    void OnInit(bool isSuccess, const IAPProductInfoData* info);
    void OnSuccess(const IAPTransaction& transaction);
    void OnFail(const std::string& productId, const std::string& error);
    void OnCancel(const std::string& productId);
    void OnRestore(const std::vector<std::string>& productIds);
    void OnRestore(const std::string& productId);

    /// One of the two triggers of the automatic restore (the end of the boot, the product list).
    void OnRestoreCallByInit();
    void OnRestoreSingle(const std::string& key, bool isExecRestore, bool isNotice);

    /// An 8-digit hexadecimal hash: what the logs say of a purchase's identity.
    static std::string ShortHash(const std::string& text);
    /// Whether a store answer is awaited for the wait screen (for tests).
    bool isAwaitingAnswer() const { return pending_.active; }

private:
    struct Pending {
        bool active = false;
        std::string productId;  ///< Empty for a restore.
        double deadline = 0;    ///< Real time.
    };

    void SystemEvent(NotifyEvent& e);
    void Await(std::string productId);
    void Answered() { pending_.active = false; }
    /// Writes the restore record; with `flush` the store reaches the disk at once.
    void SaveRestoreStatus(bool flush);
    std::string KeyOf(const std::string& productId) const;
    /// The identity of a delivered purchase: its transaction id, else its store record.
    static std::string PurchaseIdentity(const IAPTransaction& t);
    bool WasGranted(const std::string& hash) const;
    void RememberGranted(const std::string& hash);

    bool isRestore = false;
    bool subscribed_ = false;
    Pending pending_;
    std::vector<std::string> granted_;  ///< Hashes of granted purchases, oldest first.
};

}  // namespace game
