// game/services/IAPIosWrap.h
#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/services/IAPWrap.h"

namespace game {

class IAPReceiveMessage;

/// The iPhone's store wrapper. The iPhone has no native store calls in this game: each
/// operation only writes a "###  IAP " line (on iPhone) and the purchase manager never
/// makes one. Its answers would come through the receiver's numbered messages.
class IAPIosWrap : public IAPWrap {
public:
    explicit IAPIosWrap(IAPReceiveMessage* receiver);

    void InitItem(const IAPSetting& setting, engine::GameObject* iapObj) override;
    void BuyItem(const std::string& item, bool isConsumable) override;
    void RestoreItem(const std::string& item) override;
    void RestoreAll() override;
    bool IsIAPSupported() const { return true; }

    engine::Ref<IAPReceiveMessage> iapCall;

private:
    // The native calls, absent here.
    static void initHostMsgCallback();
    static void _Ios_Call_RequestProducts(const std::string& ids);
    static void _Ios_Call_RequestSingleProduct(const std::string& id);
    static void _Ios_Call_Payment(const std::string& id);
    static void restoreTransactions();
    static void refreshReceipt();
    static void finishTransaction(const std::string& id);
    static void finishTransaction_(const std::string& id);
    static void queryIncompletedTransactions();
    static void displayStorePanel();
};

}  // namespace game
