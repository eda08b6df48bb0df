// game/gameplay/Vector2Int.cpp
#include "game/gameplay/Vector2Int.h"

namespace game {

GP_REGISTER(Vector2Int, "Vector2Int", "Game.Vector2Int") {
    t.Field("x", &Vector2Int::x);
    t.Field("y", &Vector2Int::y);
}

// Row first, then column: the cell in row 2, column 5 gives "(2, 5)".
std::string Vector2Int::ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

}  // namespace game
