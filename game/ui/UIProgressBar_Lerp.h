// game/ui/UIProgressBar_Lerp.h
#pragma once
#include "game/foundation/VxLerpBase.h"
#include "game/ui/UIProgressBar.h"

namespace game {

/// Drives a percent animator to the fraction (its events fire on the way up).
class UIProgressBar_Lerp : public UIProgressBar {
    GP_OBJECT(UIProgressBar_Lerp, UIProgressBar)

public:
    engine::Ref<VxLerpBase> vxLerpBase;

    void SetPercent(float t) override;
    using UIProgressBar::SetPercent;
};

}  // namespace game
