// app/PlayView.h
#pragma once
#include <string>
#include <vector>

#include "game/gameplay/Vector2Int.h"

namespace game {
class GameManager;
struct LevelJsonData;
}  // namespace game

namespace gridpark {

/// What a board in play shows that the rules decide: where each car stands, which gates are
/// still shut, each bomb's count and the moves left. Read from the game's board and from the
/// rules model alike, so the bot can hold one against the other after every move.
struct PlayView {
    std::vector<game::Vector2Int> cars;         ///< per car of the level record, in its order
    std::vector<game::Vector2Int> closedGates;  ///< in the record's order, each cell once
    std::vector<int> bombs;                     ///< per bomb record: its count, or kDead
    int movesLeft = 0;

    static constexpr int kDead = -1;     ///< the bomb's carrier has been home
    static constexpr int kMissing = -2;  ///< no bomb piece on the board for the record

    friend bool operator==(const PlayView&, const PlayView&) = default;

    /// One line naming the cars by their labels: "cars A2 (0,1) B1 (2,0); gates shut
    /// (1,1); bombs 3 dead; moves left 4".
    std::string Describe(const game::LevelJsonData& level) const;
};

/// The game board's view; `agentOfCar` gives, per car of the record, its index in the
/// board's `MoveAgents` (-1 when the board has no such car).
PlayView ReadBoard(const game::GameManager& board, const std::vector<int>& agentOfCar);

}  // namespace gridpark
