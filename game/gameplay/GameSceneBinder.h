// game/gameplay/GameSceneBinder.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace game {

class GameController;
class GameManager;

/// Joins the game scene's level flow to its board when the scene wakes, and after each
/// board build fits the board's camera so that every row and column is on screen.
class GameSceneBinder : public engine::Component {
    GP_OBJECT(GameSceneBinder, engine::Component)

public:
    engine::Ref<GameController> controller;
    engine::Ref<GameManager> board;
    float margin = 0.75f;  ///< world units kept free around the board

    void Awake() override;
    bool WantsUpdate() const override { return false; }

    /// The orthographic half height that shows `rows` × `columns` cells of `space` with
    /// `margin` around them on a view of `aspect` (width / height).
    static float FitSize(int rows, int columns, float spaceX, float spaceZ, float aspect, float margin);
    /// Fits the board's camera to the level on the board; nothing without either.
    void FitCamera() const;
};

}  // namespace game
