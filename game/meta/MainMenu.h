// game/meta/MainMenu.h
#pragma once
#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/UIBase.h"
#include "game/gameplay/IMainMenu.h"

namespace game {

class UI_CityBuild;
class UILevelNumber;
class UIRoadMapButton;
class UIWinStreakButton;
class VxLerpBase;

/// The lobby: the panel shown between levels over the town, with the next level's number,
/// the currency bars and the buttons of every meta screen. Its play button starts the next
/// level when the player has energy, else it opens the energy pop-up.
///
/// States: hidden (a level is played), entering (the slide in, and the wait for flying
/// coins), ready (clicks taken, play and city buttons scaled in) and leaving (a slide out).
/// Clicks are dropped from the start of every slide until it ends, so a double tap on play
/// starts one level.
class MainMenu : public UIBase, public IMainMenu {
    GP_OBJECT(MainMenu, UIBase)

public:
    static constexpr float kSlideSeconds = 0.35f;
    static constexpr float kCoinFlyWaitSeconds = 1.2f;
    static constexpr float kButtonShowSeconds = 0.2f;

    /// The last lobby that woke; null when none stands.
    static inline engine::Ref<MainMenu> I;

    /// The slide: percent 1 is the lobby in place, 0 slid away.
    engine::Ref<VxLerpBase> Animation;
    engine::Ref<UILevelNumber> Level;
    engine::Ref<UIWinStreakButton> WinStreakBtn;
    engine::Ref<UIRoadMapButton> RoadMapBtn;
    /// The city panel that comes in when the lobby slides out for the city.
    engine::Ref<UI_CityBuild> CityBuild;
    bool CanClickBtn = true;
    bool isCoinFly = false;

    void Awake() override;
    void OnDestroy() override;

    // IMainMenu
    void set_Active(bool active) override;
    bool Active() const override;
    void Show() override;
    void UpdateInfo() override;
    void SetCoinFly() override { isCoinFly = true; }

    /// The click of every lobby button, by the button object's name.
    void OnButtonClick(const std::string& buttonName);
    /// Activates the play and city buttons and scales them in from zero over the seconds.
    void ButtonShow(float seconds);
    void ButtonHide();
    /// The end of the entrance: a just-earned streak box opens its window, clicks are taken.
    void OnCoinOver();
    /// Posts "GameCmd_Play": the board shows the level.
    void GamePlay();
    /// The road-map button's gain effect (nothing calls it: the entrance plays it itself).
    void OnShowOver();

    /// Between the start of the entrance and its end (OnCoinOver).
    bool isEntering() const { return entrance_.IsRunning(); }

private:
    engine::Task Entrance();
    /// The city panel goes out, then the lobby slides back in.
    engine::Task LeaveCity();
    /// Slides the lobby to the percent, dropping clicks until the slide ends; then runs `done`.
    void Slide(float percent, std::function<void()> done);
    engine::GameObject* Child(const char* name) const;

    engine::TaskHandle entrance_;
    engine::Ref<engine::GameObject> btnCity_, btnPlay_, btnAds_;
};

}  // namespace game
