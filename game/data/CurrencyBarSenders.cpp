/*
 * Turns calls about coins, energy and tickets into notifications, with one channel for each
 * currency. The commands for a currency share its channel, so the command word is what tells them
 * apart. The senders keep no state and change no balance themselves.
 */
#include "game/data/CurrencyBarSenders.h"

#include "game/framework/NotifacitionManager.h"

namespace game {

void MoneyBarSender::Refresh(bool isAnimate) {
    NotifacitionManager::Post(NotifyType::Msg_OnMoneyUICmd, NotifySender{}, "Refresh", isAnimate ? 1 : 0);
}

void MoneyBarSender::Set(int number, bool isAnimate) {
    // The int argument already holds the number, so the flag moves to the float argument.
    NotifacitionManager::Post(NotifyType::Msg_OnMoneyUICmd, NotifySender{}, "Set", number, isAnimate ? 1.0f : 0.0f);
}

void MoneyBarSender::Add(int number, bool isAnimate) {
    NotifacitionManager::Post(NotifyType::Msg_OnMoneyUICmd, NotifySender{}, "Add", number, isAnimate ? 1.0f : 0.0f);
}

void MoneyBarSender::FlyMoney(int amount, const engine::Vector3& position) {
    // The start position travels inside the NotifySender, which leaves the int argument for the
    // amount.
    NotifacitionManager::Post(NotifyType::Msg_OnMoneyUICmd, NotifySender(position), "FlyMoney", amount);
}

void EnergyBarSender::Refresh(bool isAnimate) {
    NotifacitionManager::Post(NotifyType::Msg_OnEnergyUICmd, NotifySender{}, "Refresh", isAnimate ? 1 : 0);
}

void EnergyBarSender::Set(int number) {
    NotifacitionManager::Post(NotifyType::Msg_OnEnergyUICmd, NotifySender{}, "Set", number);
}

void TicketBarSender::Refresh(bool isAnimate) {
    NotifacitionManager::Post(NotifyType::Msg_OnTicketUICmd, NotifySender{}, "Refresh", isAnimate ? 1 : 0);
}

void TicketBarSender::Set(int number) {
    NotifacitionManager::Post(NotifyType::Msg_OnTicketUICmd, NotifySender{}, "Set", number);
}

}  // namespace game
