// game/gameplay/GameSceneBinder.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class GameController;
class GameManager;

/// Joins the game scene's level flow to its board when the scene wakes.
///
/// Until the lobby's play button exists, it also plays that button's part: after each
/// layout outside the tutorial it posts "GameCmd_Play", so the board is shown and fitted
/// and the HUD appears.
class GameSceneBinder : public engine::Component {
    GP_OBJECT(GameSceneBinder, engine::Component)

public:
    engine::Ref<GameController> controller;
    engine::Ref<GameManager> board;

    void Awake() override;
    bool WantsUpdate() const override { return false; }

    /// What the lobby's play button will post once a level is laid out.
    void PlayAfterLayout() const;
};

}  // namespace game
