// game/gameplay/UIPropButton.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/data/PropItemID.h"
#include "game/foundation/ObjectToggle.h"
#include "game/ui/UIAdButton.h"
#include "game/ui/UIStatusImage.h"
#include "game/ui/VxTextNumber.h"

namespace game {

/// One prop button of the HUD: spends an owned prop, or watches a rewarded ad, or opens the
/// prop purchase window; then posts "UsingProp" with its item.
class UIPropButton : public engine::Component {
    GP_OBJECT(UIPropButton, engine::Component)

public:
    static constexpr const char* kBuyWindow = "UIPropBuy";

    PropItemID ItemID = PropItemID::Prop_UAV;
    engine::Ref<VxTextNumber> text;     ///< The owned count.
    engine::Ref<UIStatusImage> Img;
    engine::Ref<engine::Image> grayImage;  ///< Also the picture that flies for the time prop.
    engine::Ref<ObjectToggle> IsAdShow;    ///< On: the button offers a rewarded ad.
    engine::Ref<UIAdButton> AdButton;
    /// Off: the prop cannot be used here (the time prop in a level on moves); the button
    /// greys and a press does nothing.
    bool usable = true;

    void Start() override;
    bool WantsUpdate() const override { return false; }

    /// Wired to the button.
    void OnUse();
    /// Shows the owned count again, and whether the button can be used.
    void Refresh();
    void SwitchLayout(bool /*ad*/) {}
    /// Greys the button and makes presses do nothing (or undoes it).
    void SetUsable(bool value);
};

}  // namespace game
