// game/ui/MoneyFly.h
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/foundation/MathTypes.h"
#include "game/ui/FlyLayout.h"

namespace game {

class MoneyBar;

/// A coin flight built into a screen (not pooled): its child images burst out and fly to
/// the coin bar's icon, each adding its share to the bar. In the build, but nothing starts it.
class MoneyFly : public engine::Component {
    GP_OBJECT(MoneyFly, engine::Component)

public:
    std::vector<engine::Ref<engine::Image>> imgs;  ///< The child images; gathered when empty.
    engine::Ref<MoneyBar> moneyBar;
    FloatRange circle_r_range;
    engine::Ref<engine::Transform> Alginment;      ///< Where to stand before flying; may be null.

    void Start() override;
    bool WantsUpdate() const override { return false; }

    /// Moves to `Alginment` and runs the rectangle form.
    void Play(int amount, std::function<void()> callback);
    /// Poisson points in 200 x 150 around the component; pop in, wait, fly at 2500 x S.
    void FlyRect(int amount, std::function<void()> callback);
    /// A ring with radii from `circle_r_range` (times S); pop-in 0.3 s.
    void FlyCircle(int amount, std::function<void()> callback);
    /// Along quadratic curves bent 300 units to alternating sides, 0.8 s each.
    void FlyBezier(int amount, std::function<void()> callback);

    static constexpr float kSpeed = 2500;

private:
    void Arrive(int index);
    /// Every image from its point in `points_`: pop in, wait, fly to the bar.
    void LaunchAll(const FlyLayout::Timing& timing);
    bool Begin(int amount, std::function<void()> callback);

    std::function<void()> callback_;
    int share_ = 0;
    int landed_ = 0;
    std::vector<engine::Vector3> points_;
    std::vector<int> queue_;
};

}  // namespace game
