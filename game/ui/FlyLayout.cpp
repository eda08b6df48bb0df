/*
 * Works out where the images of a burst wait and how they travel. Rect and Circle fill a list of
 * waiting positions, and PopThenFly builds the timed sequence for one image. Circle and LocalScale
 * take the window manager's factor through Scale, whereas the box in Rect is a fixed size.
 */
#include "game/ui/FlyLayout.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/FastPoissonTools.h"
#include "game/foundation/SystemExtensionMethods.h"
#include "game/foundation/TransformExtensionMethods.h"
#include "game/framework/UIManager.h"

namespace game {

float FlyLayout::Scale() {
    UIManager* ui = UIManager::instance.get();
    return ui ? ui->scaleFactor : 1.0f;
}

float FlyLayout::LocalScale(const engine::Transform* parent) {
    const float world = parent ? parent->lossyScale().x : 1.0f;
    // With a factor of 1.5 under a parent of world scale 0.5 this gives 3. A parent scale of zero
    // or less would make the division meaningless, so the plain factor is used.
    return world > 0 ? Scale() / world : Scale();
}

void FlyLayout::Rect(const engine::Vector3& center, int n, std::vector<engine::Vector3>& out) {
    out.clear();
    if (n <= 0) return;
    // This comes to 600 / n, so 10 images stay at least 60 apart. For one or two images the
    // distance exceeds the box's diagonal of 250, so no more than one sample fits.
    const float minDistance = 200.0f / (static_cast<float>(n) * 0.5f) * 1.5f;
    const std::vector<engine::Vector2> samples = FastPoissonTools::Sample2D(200, 150, minDistance, 30);
    for (int i = 0; i < n; ++i) {
        if (samples.empty()) {
            out.push_back(center);
            continue;
        }
        // Fewer samples than images wrap round: with 4 samples, image 5 shares the spot of image
        // 1.
        const engine::Vector2& s = samples[static_cast<size_t>(i) % samples.size()];
        out.push_back({center.x - 100 + s.x, center.y - 75 + s.y, center.z});
    }
}

void FlyLayout::Circle(const engine::Vector3& center, int n, float left, float right, std::vector<int>& queue,
                       std::vector<engine::Vector3>& out) {
    out.clear();
    // Sized before the early return, so a count of zero or less leaves the queue empty as well.
    queue.resize(static_cast<size_t>(std::max(n, 0)));
    if (n <= 0) return;
    SystemExtensionMethods::FillByIndex(std::span<int>(queue));
    SystemExtensionMethods::Shuffle(std::span<int>(queue));
    const float s = Scale();
    const float l = left * s, r = right * s;
    // Whole degrees: 7 images give a step of 51, the last slot is at 306, and the gap back to the
    // start is 54.
    const int step = 360 / n;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        const float angle = static_cast<float>(step * queue[static_cast<size_t>(i)]);
        const engine::Vector3 direction =
            engine::Quaternion::AngleAxis(angle, engine::Vector3::Forward()) * engine::Vector3::Up();
        // The noise follows the image's index, not its shuffled slot, so the radius does not vary
        // smoothly around the ring.
        const float radius = l + (r - l) * engine::Mathf::PerlinNoise(t, t);
        out.push_back(center + direction * radius);
    }
}

engine::Sequence FlyLayout::PopThenFly(engine::Transform* t, int i, float scale, const Timing& timing,
                                       const engine::Vector3& end, float speed) {
    // With kRectTiming and i = 3: wait 0.06, pop until 0.26, wait 0.09 + 0.14 = 0.23, and leave at
    // 0.49 s. Taking the pop stagger back out of the second wait leaves departures spaced by
    // waitStagger alone.
    const float fi = static_cast<float>(i);
    return engine::Tweens::Sequence()
        .AppendInterval(timing.popStagger * fi)
        .Append(engine::DOScale(t, scale, timing.popTime))
        .AppendInterval(timing.waitStagger * fi + (timing.popTime - timing.popStagger * fi))
        .Append(TransformExtensionMethods::DOMoveBySpeed(t, end, speed));
}

}  // namespace game
