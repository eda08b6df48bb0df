// game/meta/UIWinStreak_CloudAnimation.h
#pragma once
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/SimplePool.h"

namespace game {

/// Clouds drifting across the win-streak window: one track per `CloudHeight` of its height,
/// each track flying one cloud at a time from a random side after a random pause.
class UIWinStreak_CloudAnimation : public engine::Component {
    GP_OBJECT(UIWinStreak_CloudAnimation, engine::Component)

public:
    static constexpr float kFirstDelayMax = 5;
    static constexpr float kNextDelayMax = 1;

    SimplePool<engine::Ref<engine::Image>> Pools;
    std::vector<std::shared_ptr<engine::Sprite>> CloudSprites;
    float CloudHeight = 210;
    int HeightOffset = 0;
    std::vector<int> TrackStatus;  ///< 1 while a cloud flies on the track.
    float FlyTime = 15;
    engine::Ref<engine::RectTransform> root;

    void Start() override;
    bool WantsUpdate() const override { return false; }

    /// The number of tracks: the height's share, no more than there are cloud images.
    int Tracks() const { return static_cast<int>(TrackStatus.size()); }

private:
    engine::Task Track(int k);
    /// One cloud across track k after `delay` seconds.
    engine::Task Fly(int k, float delay);
};

}  // namespace game
