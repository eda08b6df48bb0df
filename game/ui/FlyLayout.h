// game/ui/FlyLayout.h
#pragma once
#include <span>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Transform;
}

namespace game {

/// The layouts the coin and image flights share: where each image waits before it flies.
/// Positions are world positions of the effect canvas (pixels); S is the window manager's
/// UI scale factor.
struct FlyLayout {
    /// UIManager::scaleFactor, or 1 without a window manager: the factor of world (screen)
    /// distances and speeds.
    static float Scale();
    /// S in the local units below `parent`: S over the parent's world scale. An effect
    /// canvas that its scaler has already fitted to the screen has the scale S itself, so
    /// sizes and offsets set in its units are not shrunk a second time (1 there).
    static float LocalScale(const engine::Transform* parent);

    /// Image i of n at Poisson-disk sample i (modulo the samples) of a 200 x 150 box centred
    /// on `center`, samples at least 600 / n apart with 30 tries; the centre itself when
    /// there are no samples. Fills `out` with n positions.
    static void Rect(const engine::Vector3& center, int n, std::vector<engine::Vector3>& out);

    /// Image i of n on a ring about `center`: the up vector turned about the forward axis by
    /// (360 / n in whole degrees) x queue[i], at a radius between left and right (times S)
    /// chosen by Perlin noise at (i / n, i / n). `queue` holds 0..n-1 shuffled (filled here).
    static void Circle(const engine::Vector3& center, int n, float left, float right, std::vector<int>& queue,
                       std::vector<engine::Vector3>& out);

    /// How image i of a burst pops in and leaves: wait popStagger x i, scale to `scale` over
    /// popTime, wait waitStagger x i + (popTime - popStagger x i), then fly to `end` at
    /// `speed`. So image i leaves after 2 popTime + waitStagger x i seconds.
    struct Timing {
        float popStagger, popTime, waitStagger;
    };
    static constexpr Timing kRectTiming{0.02f, 0.2f, 0.03f};
    static constexpr Timing kCircleTiming{0.05f, 0.3f, 0.04f};
    /// That sequence for `t` (the caller appends its landing and links it).
    static engine::Sequence PopThenFly(engine::Transform* t, int i, float scale, const Timing& timing,
                                       const engine::Vector3& end, float speed);
};

}  // namespace game
