// game/services/IAPEditorWrap.h
#pragma once
#include "engine/core/Ref.h"
#include "game/services/IAPSetting.h"
#include "game/services/IAPStatus.h"
#include "game/services/IAPWrap.h"

namespace game {

class IAPTools;

/// The store wrapper on every platform but Android: the desktop's simulated store. Its
/// product list is the asset's products priced from the store's table by their place; a
/// purchase goes through the store's confirm sheet and a confirm is answered, after the
/// store's wait, by DebugStatus (or the store script's outcome, when it names one).
class IAPEditorWrap : public IAPWrap {
public:
    IAPEditorWrap(IAPStatus debugStatus, IAPTools* tools) : DebugStatus(debugStatus), tools_(tools) {}

    void InitItem(const IAPSetting& setting, engine::GameObject* iapObj) override;
    void BuyItem(const std::string& item, bool isConsumable) override;
    void RestoreItem(const std::string& item) override;
    void RestoreAll() override;

    /// The outcome of a confirmed purchase: the script's, else DebugStatus.
    IAPStatus Outcome() const;

    IAPStatus DebugStatus = IAPStatus::Success;

private:
    engine::Ref<IAPTools> tools_;
    const IAPSetting* setting_ = nullptr;
};

}  // namespace game
