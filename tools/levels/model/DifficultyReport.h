// tools/levels/model/DifficultyReport.h
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/levels/model/LevelJsonData.h"
#include "tools/levels/model/Solver.h"

namespace levels {

/// What a designer reads off one checked level.
struct LevelFacts {
    int index = 0;
    int rows = 0, cols = 0, cars = 0;
    int away = 0;  ///< cars that start away from their target
    int keys = 0, bombs = 0;
    int optimum = 0, moveCount = 0;
    bool listedOrderWins = false;                 ///< driving the cars home in their listed order wins
    uint64_t states = 0;                          ///< states the solver expanded to prove the optimum
    int Extra() const { return optimum - away; }  ///< moves beyond one trip home per car
    int Margin() const { return moveCount - optimum; }
    int Cells() const { return rows * cols; }
};

LevelFacts FactsOf(int index, const LevelJsonData& level, const Solution& solution);

/// One band of consecutive levels of a set.
struct BandSummary {
    int first = 0, last = 0;
    double meanOptimum = 0;
    int maxOptimum = 0;
    double extraShare = 0;  ///< share of the levels that need a move beyond the trips home
    double meanMargin = 0;
    int minMargin = 0, maxMargin = 0;
    int minCells = 0, maxCells = 0;
    std::string smallest, largest;  ///< board sizes as "rows x columns"
    int minCars = 0, maxCars = 0;
    int withKeys = 0, withBombs = 0;  ///< levels holding any
    uint64_t maxStates = 0;
};

std::vector<BandSummary> Summarise(const std::vector<LevelFacts>& levels, int bandSize);
/// The bands as a Markdown table, one row each.
std::string FormatBands(const std::vector<BandSummary>& bands);

/// What the Normal set's curve promises, checked over the facts of the whole set; each
/// broken promise is one message, empty when the curve holds:
///  - the tutorial levels 0 to 2 hold one or two cars, each driven straight home;
///  - from level 3 on no level is won by driving the cars home in their listed order;
///  - from level 20 on, at least half of each band of 20 levels needs a move beyond the
///    trips home;
///  - the mean minimum never falls from one band of 20 to the next; levels 100 to 159 need
///    9 moves or more on the mean, and the hardest level 14 or more;
///  - the margin of moves is 1 to 4, and its mean never grows from band to band, from 3 or
///    more in the first band to at most 1.5 in the last;
///  - the boards reach 8 x 8, and a few hold the full 100 cells.
std::vector<std::string> CheckCurve(const std::vector<LevelFacts>& levels);

}  // namespace levels
