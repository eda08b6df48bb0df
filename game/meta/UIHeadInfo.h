// game/meta/UIHeadInfo.h
#pragma once
#include "game/framework/NotifyEvent.h"
#include "game/meta/UIHeadImage.h"

namespace game {

/// An avatar that follows the player's saved choice: it shows it when it wakes and again
/// on every "UICmd_HeadUpdate" (the profile closing), from creation until destroyed.
class UIHeadInfo : public UIHeadImage {
    GP_OBJECT(UIHeadInfo, UIHeadImage)

public:
    void OnInit() override;
    void OnDestroy() override;
    /// Shows the saved packed avatar.
    void Refresh();

private:
    void OnUICmd(NotifyEvent& e);
    bool subscribed_ = false;
};

}  // namespace game
