// game/data/CurrencyBarSenders.h
#pragma once
#include "engine/math/Vector3.h"

namespace game {

// The static senders of the three currency bars. They live here, beside the rules that
// call them after a change, because the bars themselves (game/ui) sit above the rules:
// each bar class inherits its sender, so screens write MoneyBar::Refresh(true) and the
// rules MoneyBarSender::Refresh(false); both post the same message. Every bar on screen
// that listens on the channel reacts; with none listening nothing happens.

/// Coins, on Msg_OnMoneyUICmd.
struct MoneyBarSender {
    /// "Refresh", int 1 (count to the live coins) or 0 (show them).
    static void Refresh(bool isAnimate);
    /// "Set", int number, float 1 (count to the live coins) or 0 (show the number).
    static void Set(int number, bool isAnimate);
    /// "Add", int number, float 1 (count to the live coins) or 0 (show number + the shown).
    static void Add(int number, bool isAnimate);
    /// "FlyMoney", the sender the start position, int the amount: the coin burst.
    static void FlyMoney(int amount, const engine::Vector3& position);
};

/// Energy, on Msg_OnEnergyUICmd.
struct EnergyBarSender {
    static void Refresh(bool isAnimate);
    static void Set(int number);
};

/// Video tickets, on Msg_OnTicketUICmd.
struct TicketBarSender {
    static void Refresh(bool isAnimate);
    static void Set(int number);
};

}  // namespace game
