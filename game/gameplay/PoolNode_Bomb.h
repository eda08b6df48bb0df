// game/gameplay/PoolNode_Bomb.h
#pragma once
#include "engine/render/text/TextMesh.h"
#include "game/gameplay/PoolNode_RecordTransform.h"

namespace game {

class GameManager;

/// A bomb on its carrier: it counts the board's moves down and fails the level when it
/// goes below 0 while live. It dies once its car is home.
class PoolNode_Bomb : public PoolNode_RecordTransform {
    GP_OBJECT(PoolNode_Bomb, PoolNode_RecordTransform)

public:
    int Id = 0;  ///< Index of its record in the level's bombs.
    bool IsLive = true;
    engine::Ref<engine::TextMesh> Text_Count;

    PoolNode_Bomb() { live = 0; }

    int Count() const { return _Count; }
    /// Writes the text only when the value changes.
    void set_Count(int value);

    /// Re-arms it with its record's move count.
    void ResetStatus(GameManager& board);
    /// Dead from now on: hidden.
    void Hide();
    /// One move made on the board; once the count goes below 0 the bomb goes off (its
    /// explosion and sound) and posts "GameOver" "Bomb".
    void OnMove(GameManager& board);

private:
    int _Count = 0;
};

}  // namespace game
