// game/data/TimerCountdownNode_Power.h
#pragma once
#include <string_view>

#include "game/foundation/TimerCountdownNode.h"

namespace game {

/// The energy regeneration countdown "Power": each period of energy_restore_time seconds
/// adds one energy and starts the next while the energy is below the cap; at registration
/// it catches up on the periods that passed while the game was closed.
class TimerCountdownNode_Power : public TimerCountdownNode {
public:
    static constexpr std::string_view kKey = "Power";

    TimerCountdownNode_Power();

    /// Seconds per energy point from the tuning table; 0 (with an error) without one.
    int RestoreTime() const;

protected:
    /// Catch-up: adds one energy per period that ran out, never above the cap and never
    /// taking energy away, and keeps the part of the period in progress.
    void OnInit() override;
    /// One period ran out: one more energy, which also starts the next period.
    void OnEnd(bool isInit) override;
};

}  // namespace game
