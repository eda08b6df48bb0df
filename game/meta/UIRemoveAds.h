// game/meta/UIRemoveAds.h
#pragma once
#include "game/framework/IUIManagerCmd.h"
#include "game/framework/UIAnimationRoot.h"

namespace game {

/// The small window that sells the remove-ads product: its buy button, labelled with the
/// store's price, starts the purchase; the purchase's success closes it ("UICmd_Close").
class UIRemoveAds : public UIAnimationRoot, public IUIManagerCmd {
    GP_OBJECT(UIRemoveAds, UIAnimationRoot)

public:
    static constexpr const char* kProduct = "Remove_Ads";

    void OnOpen(const std::any& _data) override;
    /// The "Btn_Buy" button.
    void Buy();
    void OnUICmd(NotifyEvent& event) override;
};

}  // namespace game
