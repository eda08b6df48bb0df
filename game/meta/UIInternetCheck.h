// game/meta/UIInternetCheck.h
#pragma once
#include "game/framework/IUIManagerCmd.h"
#include "game/framework/UIAnimationRoot.h"

namespace game {

/// The no-connection notice. Its button asks the connectivity check to test again; the
/// check closes it with the command "Close" once the network is back.
class UIInternetCheck : public UIAnimationRoot, public IUIManagerCmd {
    GP_OBJECT(UIInternetCheck, UIAnimationRoot)

public:
    /// The "Check" button.
    void Check();
    void OnUICmd(NotifyEvent& event) override;
};

}  // namespace game
