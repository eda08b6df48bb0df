// game/meta/UI_CityBuild.h
#pragma once
#include "engine/async/Task.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/framework/UIBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class LevelGroundConfig_Main;
class NotifyEvent;
class SceneObjectsToggle;
class SettingNode_Building;
class UI_CityBuildReward;
class VxLerpBase;
class VxTextNumber;

/// The lobby's city panel: a finger held on it sends the owned hammers one by one into the
/// building under way, which rises as they land; a finished building puffs smoke and the
/// next one scales in; a finished city pays its reward. Hammers are spent (and the node
/// saved) at launch and counted at their landing.
///
/// `status`: 0 idle, 1 building allowed, 3 busy completing a building or a city.
class UI_CityBuild : public UIBase {
    GP_OBJECT(UI_CityBuild, UIBase)

public:
    static constexpr float kSlideSeconds = 0.35f;
    static constexpr float kRewardSwapSeconds = 0.25f;
    static constexpr float kClaimSeconds = 0.35f;
    static constexpr float kNextBuildSeconds = 1.4f;
    static constexpr float kScaleInSeconds = 0.35f;
    static constexpr float kStartRaise = 5;      ///< The hammers start this much above the town.
    static constexpr float kLandingSpread = 0.1f;

    engine::Ref<engine::Text> Text_Title;
    engine::Ref<VxTextNumber> Text_BuildHammer;
    engine::Ref<VxTextNumber> Text_BuildLeft;
    engine::Ref<VxLerpBase> Animation;     ///< The panel's slide, 1 shown.
    engine::Ref<VxLerpBase> TipAnimation;  ///< The hint, 1 while a city remains to build.
    engine::Ref<LevelGroundConfig_Main> Ground;
    engine::Ref<SceneObjectsToggle> CanBuild;
    engine::Ref<engine::Image> bg;  ///< The touch surface.
    float EffectDelay = 0.08f;
    float SoundEffectDelay = 0.3f;
    engine::Ref<UI_CityBuildReward> BuildReward;
    SettingNode_Building* Sn_Build = nullptr;

    int status = 0;
    float effectTick = 0;
    float soundTick = 0;
    bool isPress = false;
    bool isRefreshAfterComplete = false;

    /// The panel comes in: the touch surface takes the finger, building is allowed.
    engine::Tween Show();
    /// The panel goes out; at its end it stops taking the finger, refreshes when a city was
    /// claimed, and goes idle.
    engine::Tween Hide();
    /// The city reward is claimed; `showTween` is the city panel coming back.
    void CloseReward(engine::Tween showTween);
    /// Title, counters, the town, the left label at the fill line, the can-build look, the hint.
    void UpdateBuildInfo();

    /// Hammers launched and not landed yet.
    int HammersInFlight() const { return inFlight_; }
    bool IsCompleting() const { return completing_.IsRunning(); }

    void OnTouchEvent(UITouchType _type, engine::PointerEventData& e) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return true; }

private:
    /// The building node, from the settings once they stand.
    void TakeNode();
    void OnGameUiCmd(NotifyEvent& e);
    void LaunchHammer();
    void PlaceLeftLabel();
    /// A building already paid in full with nothing in flight (the app was closed between
    /// the last launch and its landing) completes now.
    void CompleteIfPaid();
    void StartNextBuild();
    engine::Task NextBuild();
    engine::Task ShowReward();
    engine::Task Claim(engine::Tween showTween);
    /// Grants the finished city's reward and writes both stores.
    void GrantCityReward();

    int inFlight_ = 0;
    bool listening_ = false;
    engine::TaskHandle completing_;
    engine::TaskHandle claiming_;
};

}  // namespace game
