// game/meta/UIRoadMapButton.h
#pragma once
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/VxLerpBase.h"
#include "game/ui/VxTextNumber.h"

namespace game {

class SettingNode_RoadMap;
class UIRoot;

/// The lobby's road-map button: the oil of the level in progress as a fill, a badge counting
/// the free rewards ready, the season's time left, and the oil flying in after a win.
class UIRoadMapButton : public engine::Component {
    GP_OBJECT(UIRoadMapButton, engine::Component)

public:
    static inline const engine::Vector2 kOilStart{136, 0};
    static inline const engine::Vector2 kOilAddEnd{136, 40};
    static constexpr float kOilScaleSeconds = 0.4f;
    static constexpr float kOilWaitSeconds = 0.5f;
    static constexpr float kOilMoveSeconds = 0.5f;
    static constexpr float kLabelDelaySeconds = 0.25f;
    static constexpr float kLabelSeconds = 0.25f;
    static constexpr float kPulseSeconds = 0.35f;
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kFillSeconds = 0.25f;
    static constexpr float kBadgeSeconds = 0.25f;

    engine::Ref<VxLerpBase> Fill;
    engine::Ref<engine::Text> Text_Timer;
    engine::Ref<VxTextNumber> CollectReadyCount;  ///< Its parent object is the badge.
    engine::Ref<engine::RectTransform> Oil;
    engine::Ref<engine::Text> OilAdd;
    engine::AnimationCurve OilBounce;
    float FillDest = 0;
    float FillAnimationDest = 0;

    /// The lobby's refresh: the badge, whether the button shows, the fill's start and end for
    /// the next animation, the timer; the flying parts hidden.
    void Refresh();
    /// After the lobby's entrance: the oil flies in when a win added some, then the fill moves.
    void PlayEffect();
    void RefreshCollectCount();
    /// The fill moves to its animation end, then the badge pops and the fill settles.
    void DoFillAnimation();

    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    SettingNode_RoadMap* Node() const;
    engine::GameObject* Badge() const;
    engine::Task OilRoutine();
    void OnWindowClosed(const std::string& type, UIRoot* window);
    bool listening_ = false;
};

}  // namespace game
