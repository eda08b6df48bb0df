// game/ui/UISpriteSingle.h
#pragma once
#include <functional>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/framework/UIEffectNode.h"

namespace game {

/// One prop icon flying to its button or to the timer: taken from the effect pool, given
/// its sprite, then sent with Fly (a hop aside, then shrinking on the way) or FlyScaleInLine
/// (along the shared curve "PropEffectFlyScale"). Each goes back to the pool at its
/// landing, then calls back.
class UISpriteSingle : public UIEffectNode {
    GP_OBJECT(UISpriteSingle, UIEffectNode)

public:
    engine::Ref<engine::Image> img;  ///< Its own image.

    UISpriteSingle();
    void Awake() override;

    /// Hop 80 units toward the destination's half of the screen (power 50, 0.35 s), then
    /// shrink to 0 while moving there (0.65 s).
    static void Fly(UISpriteSingle* effect, const engine::Vector3& destination, std::function<void()> callback);
    /// Scale along "PropEffectFlyScale" (linear, 0.65 s) while moving to the destination.
    static void FlyScaleInLine(UISpriteSingle* effect, const engine::Vector3& destination,
                               std::function<void()> callback);

    static constexpr float kHop = 80, kHopPower = 50, kHopTime = 0.35f, kFlyTime = 0.65f;

private:
    static engine::Task FlyRoutine(engine::Ref<UISpriteSingle> self, engine::Vector3 destination,
                                   std::function<void()> callback);
    static engine::Task LineRoutine(engine::Ref<UISpriteSingle> self, engine::Vector3 destination,
                                    std::function<void()> callback);
    /// Back to the pool, then the callback.
    void Land(std::function<void()>& callback);
};

}  // namespace game
