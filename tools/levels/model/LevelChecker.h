// tools/levels/model/LevelChecker.h
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "tools/levels/model/LevelJsonData.h"
#include "tools/levels/model/Solver.h"

namespace levels {

/// What the checker finds for one level.
struct LevelReport {
    std::vector<std::string> errors;   ///< broken rules, or "not solvable within ..."
    std::optional<Solution> solution;  ///< the optimum, when solvable within the move limit
    bool ok() const { return errors.empty(); }
};

/// Validates a record, then proves it solvable within its move limit by exact search.
LevelReport CheckLevel(const LevelJsonData& level);

/// Whether driving each car that is away straight home, in the order the level lists them,
/// wins: a level where the order matters is not won that way. The record must be valid.
bool WinsInListedOrder(const LevelJsonData& level);

/// One tutorial step: the cell the player is to tap, as (row, column) in `GroupId`.
struct GuideData {
    std::vector<int32_t> GroupId;
    bool IsEnd = false;
};

/// Reads a tutorial step table (a JSON array of {"GroupId": [x, y], "IsEnd": bool}).
std::vector<GuideData> ParseGuide(const nlohmann::json& j, const std::string& where);
nlohmann::ordered_json ToJson(const std::vector<GuideData>& steps);
/// The tutorial of a won line: each move as the car's cell, then the cell it drives to.
std::vector<GuideData> GuideFromMoves(const BoardModel& board, const std::vector<Move>& moves);

/// Plays a valid level by the steps (car cell, then destination, in turn); every move must
/// be legal and the last must win. Returns what goes wrong, empty when the steps win.
std::vector<std::string> ReplayGuide(const LevelJsonData& level, const std::vector<GuideData>& steps);

}  // namespace levels
