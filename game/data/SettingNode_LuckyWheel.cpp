// game/data/SettingNode_LuckyWheel.cpp
#include "game/data/SettingNode_LuckyWheel.h"

#include "game/data/GameDataAccess.h"
#include "game/foundation/TimeTools.h"

namespace game {

// Holds the wheel's free spins and the day stamp of their last refill. Read loads both before
// running CheckTime, which OnResume also calls; once the day is over it refills, stamps and saves.
GP_REGISTER(SettingNode_LuckyWheel, "SettingNode_LuckyWheel", "SettingNode_LuckyWheel") {
    t.Field("SpinTimeStamp", &SettingNode_LuckyWheel::SpinTimeStamp)
        .Field("SpinTimes", &SettingNode_LuckyWheel::SpinTimes);
}

namespace {
// Without a tuning config the fallback is returned, so a refill leaves the spin count unchanged.
int DailySpins(int fallback) {
    const data::GameConfig* config = GameDataAccess::Config("SettingNode_LuckyWheel");
    return config ? config->lucky_wheel_count : fallback;
}
}  // namespace

void SettingNode_LuckyWheel::Read() {
    SpinTimeStamp = Load("SpinTimestamp", 0);
    SpinTimes = Load("SpinTimes", DailySpins(SpinTimes));
    CheckTime();
}

void SettingNode_LuckyWheel::Save() {
    GlobalSettingNode::Save();
    Store("SpinTimestamp", SpinTimeStamp);
    Store("SpinTimes", SpinTimes);
}

void SettingNode_LuckyWheel::CheckTime() {
    // A stamp of 0 skips the wait. Otherwise a difference of 86400 still returns and 86401
    // refills.
    if (SpinTimeStamp != 0 && TimeTools::TimeStampSnd() - SpinTimeStamp < TimeTools::SecondInDay + 1) return;
    // Stamping the day's start rather than the current time keeps a late refill from delaying the
    // next.
    SpinTimeStamp = static_cast<int>(TimeTools::TimeStampSndByDay());
    SpinTimes = DailySpins(SpinTimes);
    Save();
}

}  // namespace game
