// game/gameplay/UIPropManager.h
#pragma once
#include <vector>

#include "engine/async/TaskScheduler.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/foundation/VxLerpBase.h"
#include "game/framework/NotifyEvent.h"
#include "game/gameplay/UIPropButton.h"
#include "game/gameplay/UIPropReward.h"
#include "game/ui/UIStatusImage.h"

namespace game {

class GameManager;

/// The prop part of the HUD: the tip of an armed prop with its close button, the time
/// prop's extra seconds, button pulses and refreshes, the one-time prop descriptions, and
/// the reward offer.
class UIPropManager : public engine::Component {
    GP_OBJECT(UIPropManager, engine::Component)

public:
    static constexpr int kTimeProp = 12;
    static constexpr int kUav = 11;
    static constexpr float kTipTime = 0.35f;
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kDescTime = 0.35f;
    static constexpr float kDescHold = 5;
    static constexpr float kFlyIconSize = 120;
    static constexpr const char* kSpriteSinglePath = "UIEffect/UISpriteSingle";

    std::vector<engine::Ref<UIPropButton>> UIPropButtons;
    std::vector<engine::Ref<engine::RectTransform>> PropTipDesc;  ///< One bubble a button.
    engine::Ref<VxLerpBase> TipAni;
    engine::Ref<UIStatusImage> TipIco;  ///< 0 time prop, 1 drone.
    engine::Ref<engine::Text> TipText;
    engine::Ref<UIPropReward> PropReward;
    int SelectPropItemID = -1;
    engine::Tween TipTweener;
    bool IsShowPropDesc = false;

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

    void OnGameCmd(NotifyEvent& e);
    void OnUICmd(NotifyEvent& e);
    /// "TimeAdd" with the time prop's seconds and its button as sender.
    void PropTimeFly();
    /// The second button when `id` is its item, else the first; null without buttons.
    UIPropButton* GetButton(int id) const;
    void SetTipIco(int id);
    void SetTipText(int id);
    /// Wired to the tip's close button: the armed prop goes back to the stock, "CancelProp".
    void OnBtnClose();
    void HideTip();
    void ShowPropDesc();
    void HidePropDesc();
    void Init() { Refresh(); }
    /// The board whose level decides whether the time prop can be used.
    void SetBoard(GameManager* board) { board_ = board; }
    void Refresh();

private:
    void OnTouchDown(engine::Vector3 screen);
    /// Moves-limited levels cannot use the time prop: its button greys.
    void RefreshUsable();

    engine::Ref<GameManager> board_;
    bool subscribed_ = false;
    bool touchHooked_ = false;
    bool descShown_ = false;
    engine::TaskHandle descHide_;
};

}  // namespace game
