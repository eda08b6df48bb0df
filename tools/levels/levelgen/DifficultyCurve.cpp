// tools/levels/levelgen/DifficultyCurve.cpp
#include "tools/levels/levelgen/DifficultyCurve.h"

#include <algorithm>

namespace levels {

LevelSpec SpecFor(int index, int count) {
    LevelSpec s;
    const double p = static_cast<double>(index) / std::max(count, 1);
    if (index < 3) {  // the tutorial levels
        s.stage = "tutorial";
        s.maxCols = index == 2 ? 4 : 3;
        s.minCars = s.maxCars = index == 2 ? 2 : 1;
        return s;
    }
    if (p < 0.12) {
        s.stage = "cars";
        s.minRows = 3, s.maxRows = 4, s.minCols = 3, s.maxCols = 5;
        s.minCars = p < 0.06 ? 1 : 2, s.maxCars = p < 0.06 ? 2 : 3;
    } else if (p < 0.22) {
        s.stage = "order";
        s.minRows = 4, s.maxRows = 5, s.minCols = 4, s.maxCols = 5;
        s.minCars = 3, s.maxCars = 4, s.minBlocked = 1, s.maxExtra = 1, s.slack = 2;
    } else if (p < 0.25) {
        s.stage = "mouths intro";
        s.minRows = s.maxRows = 4, s.minCols = 4, s.maxCols = 5;
        s.minCars = 2, s.maxCars = 3, s.bottomSites = false, s.mouthsMatter = true;
    } else if (p < 0.38) {
        s.stage = "mouths";
        s.minRows = 4, s.maxRows = 6, s.minCols = 4, s.maxCols = 6;
        s.minCars = 3, s.maxCars = 5, s.bottomSites = false, s.mouthsMatter = true, s.parked = 1;
        s.minBlocked = 1, s.maxExtra = 2, s.slack = 2, s.minExtra = index % 4 == 3;
    } else if (p < 0.41) {
        s.stage = "gates intro";
        s.minRows = 4, s.maxRows = 5, s.minCols = 4, s.maxCols = 5;
        s.minCars = 2, s.maxCars = 3, s.keys = 1;
    } else if (p < 0.55) {
        s.stage = "gates";
        s.minRows = 5, s.maxRows = 6, s.minCols = 5, s.maxCols = 6;
        s.minCars = 3, s.maxCars = 5, s.keys = p < 0.48 ? 1 : 2, s.bottomSites = false, s.parked = 1;
        s.minBlocked = 1, s.maxExtra = 2, s.slack = 2;
    } else if (p < 0.58) {
        s.stage = "bombs intro";
        s.minRows = 4, s.maxRows = 5, s.minCols = 4, s.maxCols = 5;
        s.minCars = 2, s.maxCars = 3, s.bombs = 1, s.bombSlack = 2;
    } else if (p < 0.72) {
        s.stage = "bombs";
        s.minRows = 5, s.maxRows = 6, s.minCols = 5, s.maxCols = 6;
        s.minCars = 3, s.maxCars = 5, s.bombs = p < 0.65 ? 1 : 2, s.bombSlack = 1, s.bottomSites = false;
        s.parked = 1, s.minBlocked = 1, s.maxExtra = 2, s.slack = 2;
    } else {
        s.stage = "mixed";
        const bool late = p >= 0.86;
        s.minRows = late ? 6 : 5, s.maxRows = late ? 8 : 7, s.minCols = late ? 6 : 5,
        s.maxCols = late ? 8 : 7;
        s.minCars = late ? 5 : 4, s.maxCars = late ? 7 : 6, s.bottomSites = false, s.parked = 2;
        s.keys = index % 3 == 0 ? 0 : 1, s.bombs = index % 3 == 1 ? 0 : 1 + (late && index % 2 == 0);
        s.bombSlack = late ? 0 : 1, s.minBlocked = late ? 2 : 1, s.maxExtra = 2, s.slack = late ? 1 : 2;
        s.minExtra = index % 3 == 2 ? 1 : 0;  // every third level needs a car to step aside
    }
    if (index % 10 == 9) {  // a breather: one car fewer and a move more
        s.minCars = std::max(2, s.minCars - 1), s.maxCars = std::max(2, s.maxCars - 1);
        s.minBlocked = std::max(0, s.minBlocked - 1), s.slack += 1;
    }
    return s;
}

}  // namespace levels
