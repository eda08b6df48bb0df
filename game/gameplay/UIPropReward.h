// game/gameplay/UIPropReward.h
#pragma once
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/IUpdater.h"
#include "game/ui/UILayout.h"

namespace game {

/// A timed offer of two props for a rewarded ad: it grows out of a prop button to the
/// centre, shrinks back beside it with a countdown ring, and grants two props when the ad
/// is watched. A declined or failed ad, or the end of the countdown, closes it.
class UIPropReward : public engine::Component, public IUpdater {
    GP_OBJECT(UIPropReward, engine::Component)

public:
    static constexpr float kMoveTime = 0.35f;
    static constexpr float kHold = 0.8f;
    static constexpr float kSmallScale = 0.26f;
    static constexpr float kGrantHold = 0.3f;
    static constexpr float kLightSpeed = -180;  ///< Degrees a second.
    static constexpr float kPulse = 0.12f;
    static constexpr int kGranted = 2;  ///< Props granted by the ad.

    engine::Ref<engine::Image> Bg;
    engine::Ref<engine::Image> PropIco;
    engine::Ref<engine::Image> Timer;
    engine::Ref<engine::RectTransform> Light;
    engine::Ref<engine::RectTransform> ScaleRoot;
    float scaleSpeed = 3.14f;
    engine::Ref<UILayout> layout;  ///< 0 appearing, 1 offered, 2 granted.
    std::shared_ptr<engine::Sprite> UAV;
    std::shared_ptr<engine::Sprite> Phase;
    engine::Ref<engine::RectTransform> DestReference;  ///< not read
    float TimeMax = 10;
    float TimeTick = 10;
    float tick = 0;
    int PropId = 0;
    engine::Vector2 PropSize{189, 189};
    int status = 0;  ///< 0 idle, 1 offered, 2 time over
    engine::Vector2 EndingPos;
    engine::Vector3 PropUIPos;
    float bg_alpha = 0;
    engine::Ref<engine::Image> ScaleImage;

    /// Keeps the template's place and background alpha, then hides.
    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }
    void UpdateLogic(float dt) override;

    /// Shows the offer of `item` for `seconds`, grown out of `position`; ignored while shown.
    void Show(int item, float seconds, const engine::Vector3& position);
    /// Wired to the offer: in the offered state, the rewarded ad.
    void OnButtonClick();
    void SwitchLayout(int id);
    void RefreshPropIco();
    bool Shown() const;

private:
    engine::Task BeginRoutine();
    engine::Task OverOnBuyRoutine();
    engine::Task OverRoutine();
    void Over();
    void OverOnBuy();
    void Listen(bool on);
    /// The anchored point at (x, y) of the parent's size, from its top left.
    engine::Vector2 GetCenter(float x, float y) const;
    void SetBgAlpha(float a);

    bool listening_ = false;
    bool awaitingAd_ = false;
};

}  // namespace game
