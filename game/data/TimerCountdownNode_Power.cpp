// game/data/TimerCountdownNode_Power.cpp
#include "game/data/TimerCountdownNode_Power.h"

#include <algorithm>

#include "game/data/CurrencyBarSenders.h"
#include "game/data/GameDataAccess.h"
#include "game/data/GameDefine.h"
#include "game/data/GameHelper.h"
#include "game/foundation/TimeTools.h"
#include "game/foundation/TimerCountdown.h"
#include "game/framework/VxDebug.h"

namespace game {

TimerCountdownNode_Power::TimerCountdownNode_Power() : TimerCountdownNode(std::string(TCDItemName(TCDItem::Power))) {}

int TimerCountdownNode_Power::RestoreTime() const {
    const data::GameConfig* config = GameDataAccess::Config("TimerCountdownNode_Power");
    if (!config) return 0;
    if (config->energy_restore_time <= 0) {
        VxDebug::Error("TimerCountdownNode_Power: GameConfig.energy_restore_time must be above 0, is " +
                       std::to_string(config->energy_restore_time));
        return 0;
    }
    return config->energy_restore_time;
}

void TimerCountdownNode_Power::OnInit() {
    if (status != TimerCountdownStatus::Loop) return;
    const int64_t now = TimeTools::TimeStampSnd();
    const int64_t elapsed = now - timestamp;
    if (elapsed < time) {  // still in the stored period
        countdown = RemainingAt(now);
        if (root) root->AddToUpdate(this);
        return;
    }
    const int period = RestoreTime();
    if (period <= 0) {
        // Without a period nothing can be caught up; end cleanly rather than stay in Loop
        // off the running list.
        Stop();
        return;
    }
    // The stored period ended at timestamp + time (a time of exactly zero left counts as
    // ended); every full period after it adds one more.
    const int64_t afterFirst = elapsed - std::max(time, 0);
    const int64_t periods = 1 + afterFirst / period;
    const int room = std::max(0, GameDefine::MaxPower() - GameDefine::PlayerPower);
    const int n = static_cast<int>(std::min<int64_t>(periods, room));
    if (n > 0)
        GameHelper::UpdatePower(n, true);  // stops the countdown when the cap is reached
    else if (GameDefine::PlayerPower >= GameDefine::MaxPower())
        Stop();  // at or above the cap: nothing to regenerate, and nothing taken away
    if (status != TimerCountdownStatus::Loop) return;
    const int rest = static_cast<int>(afterFirst % period);
    time = period;
    countdown = period - rest;
    timestamp = now - rest;
    if (root) {
        root->AddToUpdate(this);
        root->isDirty = true;
    }
}

void TimerCountdownNode_Power::OnEnd(bool isInit) {
    TimerCountdownNode::OnEnd(isInit);
    GameHelper::UpdatePower(1, true);
    EnergyBarSender::Refresh(false);
}

}  // namespace game
