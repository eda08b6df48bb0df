// game/ui/CurrencyBar.h
#pragma once
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/NotifyEvent.h"
#include "game/framework/NotifyType.h"
#include "game/framework/UIBase.h"

namespace game {

/// What the three currency bars share: the number text, the icon that pulses, the number
/// shown, the count animation toward the live value of the bar's own currency, and the
/// listener on the bar's bus channel (added when the widget initialises, removed when it is
/// destroyed).
class CurrencyBar : public UIBase {
    GP_OBJECT(CurrencyBar, UIBase)

public:
    engine::Ref<engine::Text> money;       ///< The number text.
    engine::Ref<engine::Image> moneyIco;   ///< The icon: pulses on NumberAdd, target of coin flights.
    bool autoInit = true;                  ///< Show the live value when the bar initialises.

    /// Adds to the number shown, writes it and pulses the icon.
    void NumberAdd(int n);
    /// Shows the number at once (a running count stops where it is).
    void SetNumber(int n);
    /// Counts from the number shown to the live value over `time` seconds (unscaled); the
    /// argument number is not used. A running count is killed first; the count dies with
    /// the bar.
    void AnimationSet(int n, float time = 0.5f);
    /// Writes the number text.
    virtual void Format();
    /// The plus button: opens the shop window.
    void OnBtnAdd();

    int shownNumber() const { return number; }
    int targetNumber() const { return destNumber; }
    bool counting() const { return tweener.IsActive(); }

    void OnDestroy() override;

protected:
    /// The live value of the bar's currency in GameDefine.
    virtual int LiveValue() const { return 0; }
    /// The bar's channel; Msg_None for none.
    virtual NotifyType Channel() const { return NotifyType::Msg_None; }
    /// A bus command on the bar's channel: "Refresh" (int 1: count to the live value in
    /// 0.5 s; 0: show it) and "Set" (show the int); others are ignored.
    virtual void OnCmd(NotifyEvent& e);
    /// False: a pulse still running is not restarted (the coin bar's rule).
    virtual bool RestartsPulse() const { return true; }
    /// Adds the listener (once).
    void Subscribe();
    /// The icon to 1.3 in 0.15 s and back to 1 in 0.15 s, its running tweens stopped first.
    void Pulse();

    int number = 0;
    int destNumber = 0;
    engine::Tween tweener;

private:
    void OnBusCmd(NotifyEvent& e) { OnCmd(e); }
    bool subscribed_ = false;
};

}  // namespace game
