// game/gameplay/GameBoardBinding.h
#pragma once

namespace game {

class GameController;
class GameManager;

/// Connects the level flow controller to the board of its scene: every board call of the
/// controller goes to the GameManager, and stops quietly once that board is gone.
void BindBoard(GameController& controller, GameManager& board);

}  // namespace game
