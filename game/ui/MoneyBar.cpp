/*
 * Shows the player's coin count and follows commands sent over the notification bus. OnInit fills
 * in the live value if asked and then subscribes; from there OnCmd picks the action by the
 * command's name and leaves unknown ones to CurrencyBar. A fly command only starts the burst and
 * does not touch the number itself.
 */
#include "game/ui/MoneyBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/format/Format.h"
#include "game/data/GameDefine.h"
#include "game/framework/UIEffectManager.h"
#include "game/framework/VxDebug.h"
#include "game/ui/UICoinFly.h"

namespace game {

GP_REGISTER(MoneyBar, "MoneyBar", "MoneyBar") {}

void MoneyBar::OnInit() {
    if (autoInit) SetNumber(LiveValue());
    Subscribe();
}

int MoneyBar::LiveValue() const { return GameDefine::money; }

void MoneyBar::OnCmd(NotifyEvent& e) {
    if (e.Cmd == "Set") {
        // ParamsFloat serves only as a switch: any positive value asks for the animated count,
        // which always lasts kCountTime, not the value sent.
        if (e.ParamsFloat > 0)
            AnimationSet(e.ParamsInt, kCountTime);
        else
            SetNumber(e.ParamsInt);
    } else if (e.Cmd == "Add") {
        if (e.ParamsFloat > 0)
            AnimationSet(e.ParamsInt, kCountTime);
        else
            SetNumber(number + e.ParamsInt);
    } else if (e.Cmd == "FlyMoney") {
        // The start point is optional in a sender, so a null pointer is reported and the command
        // dropped before it is dereferenced.
        const engine::Vector3* from = e.Sender.position();
        if (!from) {
            VxDebug::Warnning("MoneyBar: \"FlyMoney\" without a start position");
            return;
        }
        FlyCoins(*from, e.ParamsInt);
    } else {
        CurrencyBar::OnCmd(e);  // "Refresh"
    }
}

void MoneyBar::FlyCoins(const engine::Vector3& from, int amount) {
    // A hidden bar starts no burst. A missing effect manager, icon or effect also ends the call
    // quietly, so the amount is not passed on in those cases.
    if (!gameObject()->activeInHierarchy()) return;
    VxDebug::Info("Fly " + engine::Format("({0:F2}, {1:F2}, {2:F2})", from.x, from.y, from.z));
    UIEffectManager* effects = UIEffectManager::I.get();
    if (!effects || !moneyIco) return;
    if (UICoinFly* fly = effects->ShowEffect<UICoinFly>(kCoinFlyPath, from))
        fly->FlyTo(moneyIco->transform()->position(), amount);
}

}  // namespace game
