// tools/levels/levelgen/DifficultyCurve.cpp
#include "tools/levels/levelgen/DifficultyCurve.h"

#include <algorithm>

namespace levels {

// Maps a level's index to the ranges its layout is drawn from and the solution it must have. The
// first three levels are fixed by index; later ones are scaled onto a curve of 160 places, whose
// bands choose the stage, and the margin and the breather are then applied on top.
// LevelGenerator::Make calls this once per level, Layout draws from the size, car and key ranges,
// and Judge rejects layouts outside the optimum and extra ranges. The result depends on index and
// count alone, so bands can be retuned separately, but ranges that contradict each other leave
// Make without a level.
LevelSpec SpecFor(int index, int count) {
    LevelSpec s;
    if (index < 3) {  // the tutorial: one car, one car, two cars that drive straight home
        s.stage = "tutorial";
        s.maxCols = s.minCols = index == 2 ? 4 : 3;
        s.minCars = s.maxCars = index == 2 ? 2 : 1;
        // A lone car has no other order to be listed in, so with this left true Judge would
        // shuffle in vain and reject the layout.
        s.orderMatters = false;
        return s;
    }
    // The place on a curve of 160 levels, so a shorter or longer set keeps its shape.
    const int at = index * 160 / std::max(count, 1);
    // Bands use the scaled place: index 40 of 80 gives at = 80, "mixed". Variation within a band
    // uses the index itself, so neighbours still differ when a long set gives them the same place.
    // A short set can step over a band: with 20 levels, indexes 7 and 8 land on 56 and 64, missing
    // 60 to 63.
    const bool even = index % 2 == 0;
    if (at < 10) {
        s.stage = "cars";
        s.minRows = 3, s.maxRows = 4, s.minCols = 3, s.maxCols = 4;
        s.minCars = 2, s.maxCars = 3, s.chains = 1;
        s.minOptimum = 2, s.maxOptimum = 4;
    } else if (at < 20) {
        s.stage = "cars wait";
        s.minRows = 4, s.maxRows = 5, s.minCols = 4, s.maxCols = 5;
        s.sites = SiteLayout::Scattered;
        s.minCars = 3, s.maxCars = 4, s.chains = 2, s.swaps = at >= 13;
        // The comparisons count as 0 or 1. From place 13 on, even levels need exactly one extra
        // move, while odd ones may have none or one.
        s.minOptimum = 3, s.maxOptimum = 6, s.maxExtra = at >= 13, s.minExtra = at >= 13 && even;
    } else if (at < 24) {
        s.stage = "lanes intro";
        s.minRows = 5, s.maxRows = 5, s.minCols = 4, s.maxCols = 5;
        s.sites = SiteLayout::Lanes, s.lanes = 1;
        s.minCars = 3, s.maxCars = 4, s.chains = 1, s.swaps = at >= 22;
        s.minOptimum = 4, s.maxOptimum = 6, s.minExtra = at >= 22, s.maxExtra = 1;
    } else if (at < 30) {
        s.stage = "lanes";
        s.minRows = 5, s.maxRows = 6, s.minCols = 5, s.maxCols = 6;
        s.sites = SiteLayout::Lanes, s.lanes = 1;
        s.minCars = 4, s.maxCars = 6, s.parked = 1, s.swaps = 1, s.chains = 2;
        s.minOptimum = 5, s.maxOptimum = 8, s.minExtra = even, s.maxExtra = 2;
    } else if (at < 40) {
        s.stage = "two lanes";
        s.minRows = 6, s.maxRows = 7, s.minCols = 5, s.maxCols = 6;
        s.sites = SiteLayout::Lanes, s.lanes = 2;
        s.minCars = 5, s.maxCars = 7, s.parked = 1, s.swaps = 2, s.chains = 2;
        s.minOptimum = 6, s.maxOptimum = 9, s.minExtra = index % 3 != 0, s.maxExtra = 2;
    } else if (at < 44) {
        s.stage = "gates intro";
        s.minRows = 4, s.maxRows = 5, s.minCols = 4, s.maxCols = 5;
        s.minCars = 3, s.maxCars = 4, s.keys = 1, s.chains = 1;
        s.minOptimum = 3, s.maxOptimum = 6, s.maxExtra = 1;
    } else if (at < 60) {
        s.stage = "gates";
        s.minRows = 6, s.maxRows = 7, s.minCols = 6, s.maxCols = 7;
        // The lane count is set for scattered boards too, but the generator draws lanes only for
        // SiteLayout::Lanes.
        s.sites = index % 3 == 0 ? SiteLayout::Scattered : SiteLayout::Lanes, s.lanes = 1;
        s.minCars = 5, s.maxCars = 7, s.keys = at < 52 ? 1 : 2, s.parked = 1, s.swaps = 1, s.chains = 2;
        s.minOptimum = 6, s.maxOptimum = 10, s.minExtra = even, s.maxExtra = 2;
    } else if (at < 64) {
        s.stage = "bombs intro";
        s.minRows = 4, s.maxRows = 5, s.minCols = 4, s.maxCols = 5;
        // One move of slack eases the first fuses. AddBombs still wants the fuse below the
        // optimum: a tightest fuse of 3 becomes 4, so the level must take at least 5 moves.
        s.minCars = 3, s.maxCars = 4, s.bombs = 1, s.bombSlack = 1, s.chains = 1;
        s.minOptimum = 3, s.maxOptimum = 6, s.maxExtra = 1;
    } else if (at < 80) {
        s.stage = "bombs";
        s.minRows = 6, s.maxRows = 7, s.minCols = 6, s.maxCols = 7;
        s.sites = index % 3 == 0 ? SiteLayout::Scattered : SiteLayout::Lanes, s.lanes = 1;
        s.minCars = 5, s.maxCars = 7, s.bombs = at < 72 ? 1 : 2, s.bombSlack = 0, s.parked = 1, s.swaps = 1,
        s.chains = 2, s.keys = at >= 72 && even;
        s.minOptimum = 7, s.maxOptimum = 10, s.minExtra = even, s.maxExtra = 2;
    } else if (at < 100) {
        s.stage = "mixed";
        s.minRows = 7, s.maxRows = 8, s.minCols = 7, s.maxCols = 8;
        s.sites = SiteLayout::Lanes, s.lanes = 1 + (index % 3 == 0);
        s.minCars = 6, s.maxCars = 8, s.keys = 1, s.bombs = index % 2, s.bombSlack = 0, s.parked = 2,
        s.swaps = 2, s.chains = 2;
        s.minOptimum = 8, s.maxOptimum = 11, s.minExtra = index % 3 != 2, s.maxExtra = 3;
    } else if (at < 120) {
        s.stage = "full lot";
        s.minRows = s.maxRows = 8, s.minCols = s.maxCols = 8;
        s.sites = SiteLayout::Lanes, s.lanes = 2;
        // The remainder by 3 picks the mix: 0 gives a bomb only, 1 a key only, 2 both.
        s.minCars = 8, s.maxCars = 10, s.keys = index % 3 != 0, s.bombs = index % 3 != 1, s.bombSlack = 0;
        s.parked = 2, s.swaps = 2, s.chains = 3;
        s.minOptimum = 9, s.maxOptimum = 12, s.minExtra = 1, s.maxExtra = 3;
    } else if (at < 140) {
        s.stage = "busy lot";
        s.minRows = 8, s.maxRows = 9, s.minCols = 8, s.maxCols = 10;
        s.sites = SiteLayout::Lanes, s.lanes = 2;
        s.minCars = 9, s.maxCars = 11, s.keys = 1 + (index % 4 == 0), s.bombs = 1, s.bombSlack = 0;
        s.parked = 2, s.swaps = 3, s.chains = 3;
        s.minOptimum = 10, s.maxOptimum = 13, s.minExtra = 1, s.maxExtra = 3;
    } else {
        s.stage = "rush hour";
        // Every fourth board holds the full 100 cells.
        s.minRows = index % 4 == 0 ? 10 : 8, s.maxRows = 10, s.minCols = index % 4 == 0 ? 10 : 9,
        s.maxCols = 10;
        s.sites = SiteLayout::Lanes, s.lanes = 2 + (index % 3 == 0);
        // Index 151 is odd and leaves 1 by 3, so it gets two keys and two bombs.
        s.minCars = 10, s.maxCars = 13, s.keys = 1 + (index % 2), s.bombs = 1 + (index % 3 == 1),
        s.bombSlack = 0;
        s.parked = 2, s.swaps = 3, s.chains = 3;
        // These limits bind together: 10 cars with 2 parked leave 8 trips, and only all 4 extra
        // moves reach the minimum of 12. Raising the minimum alone would rule such draws out.
        s.minOptimum = 12, s.maxOptimum = 16, s.minExtra = 1, s.maxExtra = 4;
    }
    // The margin of moves over the minimum shrinks along the set.
    s.margin = at < 50 ? 3 : at < 110 ? 2 : 1;
    // Runs after the bands and the margin because it adjusts their values. Index 159 of 160 goes
    // from 10-13 cars to 8-11, from an optimum of 12-16 to 9-14, and from a margin of 1 to 2.
    if (index % 10 == 9) {  // a breather: fewer cars, nothing to move aside, a move more
        s.minCars = std::max(2, s.minCars - 2), s.maxCars = std::max(2, s.maxCars - 2);
        // The minimum is lowered first, as the maximum is then held at or above the new value.
        // Index 9 of 160 starts from 2-4 and ends at exactly 2.
        s.minOptimum = std::max(2, s.minOptimum - 3), s.maxOptimum = std::max(s.minOptimum, s.maxOptimum - 2);
        s.minExtra = 0, s.maxExtra = std::min(s.maxExtra, 1), s.swaps = 0, s.margin += 1;
    }
    return s;
}

}  // namespace levels
