// game/gameplay/GameSceneBinder.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class GameController;
class GameManager;

/// Joins the game scene's level flow to its board when the scene wakes.
class GameSceneBinder : public engine::Component {
    GP_OBJECT(GameSceneBinder, engine::Component)

public:
    engine::Ref<GameController> controller;
    engine::Ref<GameManager> board;

    void Awake() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace game
