// tools/levels/model/LevelValidator.cpp
#include "tools/levels/model/LevelValidator.h"

#include <algorithm>

#include "tools/levels/model/Text.h"

namespace levels {
namespace {

// Collects the rule breaks of a level record as messages instead of stopping at the first one. It
// works in two stages: the grid's size and array lengths come first, and any error there ends the
// check, because the later rules index the grid by position. Cars, bombs and keys follow, each
// compared with the earlier entries of its own list. Bombs and keys are tied to a car only through
// its start cell.
std::string Str(GridPos p) {
    return Cat("(", p.x, ", ", p.y, ")");
}

}  // namespace

std::vector<std::string> Validate(const LevelJsonData& l) {
    std::vector<std::string> errors;
    // Widened to 64 bits so that the product below cannot overflow: 100000 x 100000 is
    // 10000000000, too large for 32 bits.
    const int64_t rows = l.gridNumRows, cols = l.gridNumColumns;
    // Without a positive size the length rules have nothing to compare with, so this message
    // stands alone.
    if (rows <= 0 || cols <= 0) {
        errors.push_back(Cat("grid of ", rows, " x ", cols, " cells has no cells"));
        return errors;
    }
    if (rows * cols > kMaxCells)
        errors.push_back(
            Cat("grid of ", rows, " x ", cols, " = ", rows * cols, " cells holds more than ", kMaxCells));
    if (static_cast<int64_t>(l.grid.size()) != rows * cols)
        errors.push_back(
            Cat("grid has ", l.grid.size(), " values, ", rows, " x ", cols, " needs ", rows * cols));
    if (static_cast<int64_t>(l.rowNames.size()) != rows)
        errors.push_back(Cat("rowNames has ", l.rowNames.size(), " entries for ", rows, " rows"));
    if (static_cast<int64_t>(l.colNames.size()) != cols)
        errors.push_back(Cat("colNames has ", l.colNames.size(), " entries for ", cols, " columns"));
    if (!errors.empty()) return errors;  // the cell rules below index the arrays

    auto inside = [&](GridPos p) { return p.x >= 0 && p.y >= 0 && p.x < rows && p.y < cols; };
    // Needs a cell already known to be inside. The grid is column-major: with 5 rows, cell (2, 3)
    // is at 2 + 3 * 5 = 17.
    auto isSite = [&](GridPos p) { return l.grid[static_cast<size_t>(p.x + p.y * rows)] == 1; };
    auto isStart = [&](GridPos p) {
        return std::any_of(l.people.begin(), l.people.end(),
                           [&](const auto& c) { return c.initialPos == p; });
    };

    if (static_cast<int>(l.people.size()) > kMaxCars)
        errors.push_back(Cat(l.people.size(), " cars, more than the ", kMaxCars, " the checker holds"));
    bool anyAway = false;
    for (size_t i = 0; i < l.people.size(); ++i) {
        const auto& car = l.people[i];
        if (!inside(car.initialPos))
            errors.push_back(Cat("car ", i, " starts outside the grid at ", Str(car.initialPos)));
        if (!inside(car.targetPos))
            errors.push_back(Cat("car ", i, " has its target outside the grid at ", Str(car.targetPos)));
        else if (!isSite(car.targetPos))
            errors.push_back(Cat("car ", i, " has its target ", Str(car.targetPos),
                                 " on a cell that is not a parking site"));
        // Looking only at earlier cars reports each pair once; three cars on one start cell give
        // the pairs 0-1, 0-2 and 1-2.
        for (size_t k = 0; k < i; ++k) {
            if (l.people[k].initialPos == car.initialPos)
                errors.push_back(Cat("cars ", k, " and ", i, " both start on ", Str(car.initialPos)));
            if (l.people[k].targetPos == car.targetPos)
                errors.push_back(Cat("cars ", k, " and ", i, " share the target ", Str(car.targetPos)));
        }
        // Stays false for an empty car list too, so a level without cars is reported below.
        anyAway = anyAway || !(car.initialPos == car.targetPos);
    }
    if (!anyAway) errors.push_back("no car away from its target");

    for (size_t i = 0; i < l.bombs.size(); ++i) {
        if (!isStart(l.bombs[i].Pos))
            errors.push_back(Cat("bomb ", i, " at ", Str(l.bombs[i].Pos), " is on no car's start cell"));
        // Only bombs are compared with bombs, so a car may carry a bomb and a key together.
        for (size_t k = 0; k < i; ++k)
            if (l.bombs[k].Pos == l.bombs[i].Pos)
                errors.push_back(Cat("bombs ", k, " and ", i, " are on one car at ", Str(l.bombs[i].Pos)));
    }
    for (size_t i = 0; i < l.obstacles.size(); ++i) {
        const auto& key = l.obstacles[i];
        if (!isStart(key.KeyPos))
            errors.push_back(Cat("key ", i, " at ", Str(key.KeyPos), " is on no car's start cell"));
        for (size_t k = 0; k < i; ++k)
            if (l.obstacles[k].KeyPos == key.KeyPos)
                errors.push_back(Cat("keys ", k, " and ", i, " are on one car at ", Str(key.KeyPos)));
        // A gate only has to lie inside the grid; a key with no gates passes, and so does a gate
        // listed twice.
        for (GridPos g : key.ObstaclePos)
            if (!inside(g)) errors.push_back(Cat("key ", i, " has a gate outside the grid at ", Str(g)));
    }
    return errors;
}

}  // namespace levels
