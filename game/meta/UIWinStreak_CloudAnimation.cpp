// game/meta/UIWinStreak_CloudAnimation.cpp
#include "game/meta/UIWinStreak_CloudAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Awaitables.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "game/foundation/TransformExtensionMethods.h"
#include "game/foundation/UICommpentExtensionMethodes.h"
#include "game/framework/VxDebug.h"

namespace game {

GP_REGISTER(UIWinStreak_CloudAnimation, "UIWinStreak_CloudAnimation", "UIWinStreak_CloudAnimation") {
    t.Field("CloudSprites", &UIWinStreak_CloudAnimation::CloudSprites);
    t.Field("CloudHeight", &UIWinStreak_CloudAnimation::CloudHeight);
    t.Field("HeightOffset", &UIWinStreak_CloudAnimation::HeightOffset);
    t.Field("FlyTime", &UIWinStreak_CloudAnimation::FlyTime);
}

void UIWinStreak_CloudAnimation::Start() {
    root = dynamic_cast<engine::RectTransform*>(transform());
    if (!root) return;
    for (engine::Image* image : gameObject()->GetComponentsInChildren<engine::Image>(true)) {
        // The search also returns an image on this object itself, which must neither turn
        // transparent nor fly.
        if (image->gameObject() == gameObject()) continue;
        UICommpentExtensionMethodes::SetAlpha(image, 0);
        Pools.Add(engine::Ref<engine::Image>(image));
    }
    // Only whole tracks count: a height of 1000 with 210 per track gives 4. A CloudHeight of 0 or
    // less gives none and avoids the division.
    int tracks = CloudHeight > 0 ? static_cast<int>(root->rect().height / CloudHeight) : 0;
    if (tracks > Pools.Left()) {
        VxDebug::Warnning("UIWinStreak_CloudAnimation: " + std::to_string(tracks) + " tracks for " +
                          std::to_string(Pools.Left()) + " cloud images; the tracks are capped");
        // Each track holds one image at a time, so with this cap no track has to wait for
        // another's.
        tracks = Pools.Left();
    }
    TrackStatus.assign(static_cast<size_t>(std::max(tracks, 0)), 0);
    // Fly picks a random index into CloudSprites, which needs at least one entry.
    if (CloudSprites.empty()) return;
    for (int k = 0; k < Tracks(); ++k) engine::StartTask(this, Track(k));
}

engine::Task UIWinStreak_CloudAnimation::Track(int k) {
    co_await Fly(k, engine::Random::Range(0.0f, kFirstDelayMax));
    // A cloud image destroyed with its window leaves the pool short: the track then ends.
    while (Pools.Left() > 0) {
        // Fly can return without waiting, for instance when root is gone; this yield keeps the
        // loop from spinning within one frame.
        co_await engine::NextFrame();
        co_await Fly(k, engine::Random::Range(0.0f, kNextDelayMax));
    }
}

engine::Task UIWinStreak_CloudAnimation::Fly(int k, float delay) {
    if (Pools.Left() == 0 || !root) co_return;
    engine::Ref<engine::Image> cloud = Pools.Get();
    if (!cloud) co_return;
    // Set before the delay, so the status also covers the pause ahead of the flight.
    TrackStatus[static_cast<size_t>(k)] = 1;
    const auto& sprite = CloudSprites[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(CloudSprites.size())))];
    UICommpentExtensionMethodes::SetSpriteFit(cloud.get(), sprite);
    UICommpentExtensionMethodes::SetAlpha(cloud.get(), 1);
    auto* rt = dynamic_cast<engine::RectTransform*>(cloud->transform());
    const float width = root->rect().width;
    const float cloudWidth = rt ? rt->rect().width : 0.0f;
    // Tracks go downwards from y 0. Track 2 with a CloudHeight of 210 and a HeightOffset of 100
    // lies around -420, shifted by up to 50 either way.
    const float y = -CloudHeight * static_cast<float>(k) + (engine::Random::Value() - 0.5f) * static_cast<float>(HeightOffset);
    const bool fromRight = engine::Random::Range(0, 100) % 2 == 1;
    // Both ends lie a cloud's width beyond the window: with widths of 1000 and 200 the cloud goes
    // from 1200 to -200, or back. FlyTime covers the whole distance, so wider clouds move faster.
    const float from = fromRight ? width + cloudWidth : -cloudWidth;
    const float to = fromRight ? -cloudWidth : width + cloudWidth;
    if (rt) {
        rt->set_anchoredPosition({from, y});
        co_await TransformExtensionMethods::DOAnchoredMove(rt, {to, y}, FlyTime)
            .SetEase(engine::Ease::Linear)
            .SetDelay(delay);
    }
    // The image may have been destroyed during the flight; it is then not returned, and the pool
    // stays one short.
    if (cloud) {
        UICommpentExtensionMethodes::SetAlpha(cloud.get(), 0);
        Pools.Recycle(cloud);
    }
    TrackStatus[static_cast<size_t>(k)] = 0;
}

}  // namespace game
