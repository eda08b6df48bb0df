/*
 * Keeps a displayed currency number apart from the live value, so the number can lag, count up or
 * be bumped while flights land. Bus commands arrive through OnCmd, which either sets the number at
 * once or starts a tween toward LiveValue; both paths write the text through the virtual Format.
 * Subclasses supply the value and the channel, and call Subscribe themselves.
 */
#include "game/ui/CurrencyBar.h"

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/data/GameHelper.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/UIManager.h"
#include "game/ui/NumberTween.h"

namespace game {

GP_REGISTER(CurrencyBar, "CurrencyBar", "Game.CurrencyBar") {
    t.Field("money", &CurrencyBar::money).Field("moneyIco", &CurrencyBar::moneyIco).Field("autoInit", &CurrencyBar::autoInit);
    t.Method("OnBtnAdd", &CurrencyBar::OnBtnAdd);
}

void CurrencyBar::Subscribe() {
    if (subscribed_ || Channel() == NotifyType::Msg_None) return;
    NotifacitionManager::AddObserver(Channel(), {this, &CurrencyBar::OnBusCmd});
    subscribed_ = true;
}

void CurrencyBar::OnDestroy() {
    // Removal must name the same channel and handler that Subscribe added, so Channel() has to
    // return the same value for the bar's whole life.
    if (subscribed_) NotifacitionManager::RemoveObserver(Channel(), {this, &CurrencyBar::OnBusCmd});
    subscribed_ = false;
    tweener.Kill();
}

void CurrencyBar::OnCmd(NotifyEvent& e) {
    if (e.Cmd == "Refresh") {
        // Here the int is a mode flag, not an amount; AnimationSet ignores it and reads the live
        // value itself.
        if (e.ParamsInt == 1)
            AnimationSet(e.ParamsInt, 0.5f);
        else
            SetNumber(LiveValue());
    } else if (e.Cmd == "Set") {
        SetNumber(e.ParamsInt);
    }
}

void CurrencyBar::Format() {
    if (engine::Text* text = money.get()) text->set_text(GameHelper::NumberFormatByFlag(static_cast<float>(number), "0.##"));
}

void CurrencyBar::SetNumber(int n) {
    // Killed first, or the running count's next step would overwrite the number set here.
    tweener.Kill();
    number = n;
    destNumber = n;
    Format();
}

void CurrencyBar::AnimationSet(int /*n*/, float time) {
    destNumber = LiveValue();
    RecountNumberTo(
        tweener, this, [this] { return number; },
        [this](int v) {
            number = v;
            Format();
        },
        destNumber, time);
}

void CurrencyBar::NumberAdd(int n) {
    number += n;
    Format();
    engine::Image* icon = moneyIco.get();
    if (!icon) return;
    // A scale above 1 is taken as the sign of a pulse in progress; bars that do not restart it
    // still get the new number, written above.
    if (!RestartsPulse() && icon->transform()->localScale().x > 1) return;
    Pulse();
}

void CurrencyBar::Pulse() {
    engine::Transform* icon = moneyIco ? moneyIco->transform() : nullptr;
    if (!icon) return;
    // Finds the earlier pulse by the target set at the end of the sequence below, so the two must
    // name the same object.
    engine::Tweens::Kill(icon);
    engine::Tweens::Sequence()
        .Append(engine::DOScale(icon, 1.3f, 0.15f))
        .Append(engine::DOScale(icon, 1.0f, 0.15f))
        .SetTarget(static_cast<engine::Object*>(icon));
}

void CurrencyBar::OnBtnAdd() {
    if (UIManager* ui = UIManager::instance.get()) ui->OpenUI("UIShop", {}, true);
}

}  // namespace game
