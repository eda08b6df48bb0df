// game/gameplay/Vector2Int.h
#pragma once
#include <string>

#include "engine/core/Reflect.h"

namespace game {

/// A board cell position: x is the row index, y the column index. Level files write it as
/// {"x": row, "y": column}.
struct Vector2Int {
    GP_RECORD(Vector2Int)

    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int row, int column) : x(row), y(column) {}

    constexpr Vector2Int operator+(const Vector2Int& o) const { return {x + o.x, y + o.y}; }
    constexpr bool operator==(const Vector2Int&) const = default;
    /// "(x, y)", for log lines.
    std::string ToString() const;
};

}  // namespace game
