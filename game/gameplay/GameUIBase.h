// game/gameplay/GameUIBase.h
#pragma once
#include <string>

#include "engine/ui/RectTransform.h"
#include "game/ui/VxTextNumber.h"
#include "game/gameplay/UILevelNumber.h"
#include "game/gameplay/UITimerCountDown.h"

namespace game {

struct LevelJsonData;

/// The in-level HUD root: moves left, the countdown, the level number and the screen area
/// the board fits into; opens the settings and leave windows from its buttons.
class GameUIBase : public engine::Component {
    GP_OBJECT(GameUIBase, engine::Component)

public:
    static constexpr int kSecondsPerMove = 3;

    engine::Ref<VxTextNumber> Text_MoveCount;  ///< Shows the moves left; hidden in timer mode.
    int MoveCount = 0;
    engine::Ref<UITimerCountDown> Text_Timer;
    engine::Ref<UILevelNumber> Text_Level;
    engine::Ref<engine::RectTransform> GameArea;
    bool isDisableButton = false;

    bool WantsUpdate() const override { return false; }

    bool Active() const;
    void set_Active(bool value);
    /// Sets the moves left and shows them.
    void SetMoveCount(int moves);
    /// Shows the countdown (a level on time) or the moves left (a level on moves).
    void ShowCountdown(bool countdown);
    /// Moves and countdown back to the record's values (moveCount 0 means 999).
    void SetLevelInfo(const LevelJsonData& level);
    virtual void Begin();
    virtual void End();
    void Pause();
    void Resume();
    void TimeAdd(int seconds);
    /// Wired to the HUD's buttons by name.
    void OnButtonClick(const std::string& buttonName);
};

/// The HUD of the game scene: hidden until the board is shown.
class GameUINormal : public GameUIBase {
    GP_OBJECT(GameUINormal, GameUIBase)

public:
    void Start() override { set_Active(false); }
};

}  // namespace game
