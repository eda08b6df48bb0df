// tools/levels/model/LevelValidator.h
#pragma once
#include <string>
#include <vector>

#include "tools/levels/model/LevelJsonData.h"

namespace levels {

/// Most cells a level grid may hold (the board's cell pool).
inline constexpr int kMaxCells = 100;
/// Most cars the solver's state encoding holds.
inline constexpr int kMaxCars = 16;

/// Every rule a level record breaks, one message each; empty when the record is valid.
/// The rules: rows and columns positive, rows x columns <= 100; `grid`, `rowNames` and
/// `colNames` of the right lengths; every start and target inside the grid; starts distinct;
/// targets distinct and parking sites; at least one car away from its target; every bomb
/// and key on a car's start cell, at most one of each per car; every gate inside the grid.
std::vector<std::string> Validate(const LevelJsonData& level);

}  // namespace levels
