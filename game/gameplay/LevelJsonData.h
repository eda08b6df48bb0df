// game/gameplay/LevelJsonData.h
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/gameplay/Vector2Int.h"

namespace game {

/// One car of a level: where it starts and its own parking cell.
struct LevelJsonData_People {
    GP_RECORD(LevelJsonData_People)

    Vector2Int initialPos;
    Vector2Int targetPos;
};

/// A bomb on the car that starts on `Pos`; it survives `BombTimes` moves.
struct LevelJsonData_Bomb {
    GP_RECORD(LevelJsonData_Bomb)

    Vector2Int Pos;
    int BombTimes = 0;
};

/// A key on the car that starts on `KeyPos`, and the gate cells it opens.
struct LevelJsonData_KeyObstacle {
    GP_RECORD(LevelJsonData_KeyObstacle)

    std::vector<Vector2Int> ObstaclePos;
    Vector2Int KeyPos;
};

/// One level record. Cell arrays are column-major: the cell in row r and column c is at
/// index r + c * gridNumRows.
struct LevelJsonData {
    GP_RECORD(LevelJsonData)

    /// The most cells a board holds (the grid search's cell pool).
    static constexpr int kMaxCells = 100;
    static constexpr int kMaxMoveCount = 9999;     ///< Moves a record may allow.
    static constexpr int kMaxLevelTime = 24 * 3600;  ///< Seconds a record may carry.

    int levelType = 0;  ///< Carried, not read.
    int moveCount = 0;  ///< Moves allowed; 0 means 999.
    int levelTime = 0;  ///< Carried, not read.
    int gridNumRows = 0;
    int gridNumColumns = 0;
    int skipDuration = 0;  ///< Carried, not read.
    std::vector<int> grid;  ///< 1 = parking site, any other value = plain cell.
    std::vector<std::string> rowNames;
    std::vector<std::string> colNames;
    std::vector<LevelJsonData_People> people;
    std::vector<LevelJsonData_Bomb> bombs;  ///< May be absent.
    std::vector<LevelJsonData_KeyObstacle> obstacles;  ///< May be absent.

    /// Reads a record from JSON text; false (errors in `errors`, the record as far as it
    /// could be read) for broken JSON or a member of the wrong type.
    static bool Parse(std::string_view json, LevelJsonData& out, std::vector<std::string>* errors = nullptr);

    bool Inside(const Vector2Int& p) const {
        return p.x >= 0 && p.y >= 0 && p.x < gridNumRows && p.y < gridNumColumns;
    }
    /// The cell's index in `grid` (no bounds check).
    int CellId(const Vector2Int& p) const { return p.x + p.y * gridNumRows; }
    /// True for a cell inside the grid whose value is 1.
    bool IsSite(const Vector2Int& p) const;
    /// The car's label: the column name of its target, then the row name ("" when a name is missing).
    std::string Label(const LevelJsonData_People& car) const;

    /// The rules a playable record keeps. Appends one line per broken rule to `problems`
    /// and returns true when there is none.
    bool Verify(std::vector<std::string>& problems) const;
};

}  // namespace game
