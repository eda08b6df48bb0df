// game/ui/UIProgressBar_Fill_RawImage.h
#pragma once
#include "game/ui/RawFillImage.h"
#include "game/ui/UIProgressBar.h"

namespace game {

/// Shows the fraction as the fill amount of a raw fill image (not clamped).
class UIProgressBar_Fill_RawImage : public UIProgressBar {
    GP_OBJECT(UIProgressBar_Fill_RawImage, UIProgressBar)

public:
    engine::Ref<RawFillImage> fill;

    void SetPercent(float t) override;
    using UIProgressBar::SetPercent;
    void Start() override { Init(); }
};

}  // namespace game
