// game/meta/UIPowerPopUp.h
#pragma once
#include "engine/core/Ref.h"
#include "game/framework/UIAnimationRoot.h"

namespace game {

class TimeCountdownText;
class VxTextNumber;

/// The energy pop-up the lobby's play button opens without energy: the energy count, the
/// countdown to the next point ("Power"), a video for one point and a coin offer that fills
/// energy to the cap. With too few coins the offer opens the shop and charges nothing.
class UIPowerPopUp : public UIAnimationRoot {
    GP_OBJECT(UIPowerPopUp, UIAnimationRoot)

public:
    static constexpr const char* kVideoPlace = "PowerPopUp";

    engine::Ref<VxTextNumber> powerCount;
    engine::Ref<TimeCountdownText> timer;

    void OnOpen(const std::any& _data = {}) override;
    /// The video offer: one energy point once the ad (or a ticket) pays.
    void OnAdReward();
    /// The coin offer: energy to the cap for the configured coins.
    void OnMoney();

private:
    /// The energy changed: the bar counts, the count shows it, the window closes.
    void Granted();
};

}  // namespace game
