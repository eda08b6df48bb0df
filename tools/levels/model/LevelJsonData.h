// tools/levels/model/LevelJsonData.h
#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace levels {

/// A cell position as level files write it: x is the row index, y the column index.
struct GridPos {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const GridPos&, const GridPos&) = default;
};

/// One car: where it starts and its own parking cell.
struct LevelJsonData_People {
    GridPos initialPos;
    GridPos targetPos;
};

/// A bomb on the car that starts on `Pos`; it survives `BombTimes` moves.
struct LevelJsonData_Bomb {
    GridPos Pos;
    int32_t BombTimes = 0;
};

/// A key on the car that starts on `KeyPos`, and the gates it opens.
struct LevelJsonData_KeyObstacle {
    std::vector<GridPos> ObstaclePos;
    GridPos KeyPos;
};

/// One level record, with the serialised field names of the level files.
struct LevelJsonData {
    int32_t levelType = 0;
    int32_t moveCount = 0;
    int32_t levelTime = 0;
    int32_t gridNumRows = 0;
    int32_t gridNumColumns = 0;
    int32_t skipDuration = 0;
    std::vector<int32_t> grid;  ///< column-major: cell (r, c) at r + c * rows; 1 = parking site
    std::vector<std::string> rowNames;
    std::vector<std::string> colNames;
    std::vector<LevelJsonData_People> people;
    std::vector<LevelJsonData_Bomb> bombs;
    std::vector<LevelJsonData_KeyObstacle> obstacles;

    /// Moves the player may make: a `moveCount` of 0 means 999.
    int32_t MoveLimit() const { return moveCount == 0 ? 999 : moveCount; }
    /// The label a car shows: its target's column name, then its target's row name.
    std::string Label(const LevelJsonData_People& car) const;
};

/// The level set file: {"levelData": [...], "idCache": {}, "UnionKeyCache": {}}.
struct LevelConfigData {
    std::vector<LevelJsonData> levelData;
};

/// Reading throws `LevelFormatError` naming the JSON path of the bad member.
struct LevelFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

LevelJsonData ParseLevel(const nlohmann::json& j, const std::string& where);
LevelConfigData ParseLevelSet(const nlohmann::json& j);
nlohmann::ordered_json ToJson(const LevelJsonData& level);
nlohmann::ordered_json ToJson(const LevelConfigData& set);

}  // namespace levels
