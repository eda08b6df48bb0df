// game/data/SettingNode_LuckyWheel.h
#pragma once
#include <string_view>

#include "engine/core/Reflect.h"
#include "game/data/GlobalSettingNode.h"

namespace game {

/// The lucky wheel's free spins: refilled to the tuning table's `lucky_wheel_count` once a
/// UTC day (the first check from one second after the next midnight on). The wheel screen
/// spends them and saves.
class SettingNode_LuckyWheel : public GlobalSettingNode {
    GP_RECORD(SettingNode_LuckyWheel)

public:
    /// The stored keys in the order Save writes them.
    static constexpr std::string_view kKeys[] = {"SpinTimestamp", "SpinTimes"};

    void OnResume() override { CheckTime(); }
    void Save() override;
    /// Refills the spins when the last refill's day start lies 86401 seconds or more back
    /// (or there was none).
    void CheckTime();
    bool CanTodaySpin() const { return SpinTimes > 0; }

    int SpinTimeStamp = 0;  ///< UTC day start (seconds) of the last refill; 0: never.
    int SpinTimes = 2;      ///< Free spins left today.

protected:
    void Read() override;
};

}  // namespace game
