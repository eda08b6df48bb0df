// game/ui/UIProgressBar_Fill.h
#pragma once
#include "game/ui/UIProgressBar.h"

namespace game {

/// Shows the fraction as the fill amount of a filled image (which clamps it to 0..1).
class UIProgressBar_Fill : public UIProgressBar {
    GP_OBJECT(UIProgressBar_Fill, UIProgressBar)

public:
    engine::Ref<engine::Image> fill;

    void SetPercent(float t) override;
    using UIProgressBar::SetPercent;
    void Start() override { Init(); }
};

}  // namespace game
