// game/ui/UIImageFly.h
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/foundation/MathTypes.h"
#include "game/framework/UIEffectNode.h"
#include "game/ui/FlyLayout.h"

namespace game {

class MoneyBar;

/// Money images that burst out around the effect and fly one by one to the coin bar's icon,
/// each adding its share to the bar's number as it lands. No code starts it; screens or
/// animations bind Play, FlyRect and FlyCircle.
class UIImageFly : public UIEffectNode {
    GP_OBJECT(UIImageFly, UIEffectNode)

public:
    std::vector<engine::Ref<engine::Image>> imgs;  ///< Every image below the effect, gathered when created.
    engine::Ref<MoneyBar> moneyBar;                ///< The destination.
    FloatRange circle_r_range;                     ///< Radii of the ring layout, before S.
    engine::Ref<engine::Transform> Alginment;      ///< Where the burst shows; its size and scale the images take.
    std::function<void()> callback;                ///< After the last landing.
    int FlyCount = 0;                              ///< Images landed.
    std::vector<int> QueueIndex;                   ///< One per image.

    UIImageFly();
    void Awake() override;

    /// Keeps the callback, alignment and bar, moves to the alignment when one is given and
    /// runs FlyRect.
    void Play(int number, engine::Transform* alignment, MoneyBar* bar, std::function<void()> _callback);
    /// The images at Poisson points of a 200 x 150 box; image i leaves after 0.4 + 0.03 i s.
    /// The action is not used (the stored callback is).
    void FlyRect(int number, const std::function<void()>& action = nullptr);
    /// The images on a ring; image i leaves after 0.6 + 0.04 i s.
    void FlyCircle(int number, const std::function<void()>& action = nullptr);

    static constexpr float kSpeed = 2500;  ///< Units per second, times S.

private:
    /// Image `index` landed: hide that image; after the last, refresh the bar and end.
    void FlyOver(int index);
    /// Image i from its waiting point: pop in, wait, fly to the bar and add `one` there.
    void Launch(int i, float scale, const FlyLayout::Timing& timing, const engine::Vector3& end, float s, int one);
    void Finish();
    /// The bar's icon, or null (then there is nowhere to fly and the burst ends at once).
    engine::Transform* Destination() const;

    std::vector<engine::Vector3> points_;
};

}  // namespace game
