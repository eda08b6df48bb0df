// game/meta/UIGameWin.h
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/framework/UIAnimationRoot.h"

namespace game {

class UIMoneyMuti;
class VxTextNumber;

/// The win window: the level's coins (paid already by the level flow) and hammers, a meter
/// that multiplies the coins for a rewarded video, and a plain continue. Closing it ends the
/// level ("GameReset") and, past the tutorial, flies the coins won to the coin bar.
class UIGameWin : public UIAnimationRoot {
    GP_OBJECT(UIGameWin, UIAnimationRoot)

public:
    static constexpr const char* kVideoPlace = "MutiReward";
    static constexpr const char* kInterstitialPlace = "GameWin";
    static constexpr const char* kAdsLoading = "Ads Is Loading";

    engine::Ref<UIMoneyMuti> MoneyMuti;
    engine::Ref<VxTextNumber> Money;  ///< Its parent holds "MonyIco", where the coins fly from.
    engine::Ref<engine::GameObject> WinStreakAni;
    engine::Ref<VxTextNumber> BuildNubmer;
    int destMoney = 0;  ///< Coins that fly to the bar once the window has closed.
    bool isFlyCoin = false;
    engine::Vector3 destPos;  ///< World position of "MonyIco", taken as the close starts.

    /// Reads the reward and hammers; hides the meter and hammers in the tutorial levels.
    void OnOpen(const std::any& _data = {}) override;
    /// Shows the streak animation while a streak runs; plays the win sound.
    void OnOpenAnimationEnd() override;
    /// The video button: the meter stops and a rewarded video pays the multiplied coins.
    void OnMutiReward();
    /// The continue button: closes, then asks for an interstitial.
    void OnNormal();
    /// Posts "GameReset" then "SetCoinFly"; takes where the coins fly from.
    void OnClose() override;
    void OnCloseAnimationEnd() override;

    /// The extra coins of the video: BaseMoney × (int)(Muti − 1), the base being paid already.
    static int VideoExtra(int baseMoney, float muti);
};

}  // namespace game
