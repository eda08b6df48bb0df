// game/ui/UICoinFly.h
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/UIEffectNode.h"
#include "game/ui/UITrail.h"

namespace game {

/// The coin burst of a win: coins (each child carries a trail) burst out inside the
/// effect's rect, hang a moment and stream into the coin bar with short trails; after the
/// last one lands the bar counts up to the new total.
class UICoinFly : public UIEffectNode {
    GP_OBJECT(UICoinFly, UIEffectNode)

public:
    static constexpr float kSpeed = 1500;  ///< Units per second, times S.

    std::vector<engine::Ref<UITrail>> trails;  ///< Every trail below the effect; gathered when empty.
    int flyCount = 0;                          ///< Arrivals still awaited.

    UICoinFly();
    void Awake() override;

    /// Bursts the coins out around the effect and flies them to `target` (world); `count` is
    /// the amount the burst stands for (the flight does not depend on it).
    void FlyTo(const engine::Vector3& target, int count);

private:
    void FlyEnd();
};

}  // namespace game
