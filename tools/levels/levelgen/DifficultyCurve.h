// tools/levels/levelgen/DifficultyCurve.h
#pragma once

namespace levels {

/// Where a level's parking sites go.
enum class SiteLayout {
    Bottom,     ///< on the last row, where the closed side faces the edge
    Scattered,  ///< anywhere: a closed side may face the board
    Lanes,      ///< rows of sites whose closed sides wall the board off, with a door or two
};

/// What one level of the set should be like: the ranges the layout is drawn from, and the
/// exact minimum and extra moves (beyond one trip per car away) the solver must find.
struct LevelSpec {
    const char* stage = "";
    int minRows = 3, maxRows = 3, minCols = 3, maxCols = 3;
    int minCars = 1, maxCars = 1;
    SiteLayout sites = SiteLayout::Bottom;
    int lanes = 0;   ///< rows of sites (with `SiteLayout::Lanes`)
    int parked = 0;  ///< at most this many cars start on their own target
    int swaps = 0;   ///< at most this many groups of cars start on each other's targets
    int chains = 0;  ///< at most this many cars start on another car's target
    int keys = 0, bombs = 0;
    int bombSlack = 1;  ///< moves a fuse allows beyond the tightest one that keeps the minimum
    int minOptimum = 1, maxOptimum = 99;
    int minExtra = 0, maxExtra = 0;
    int margin = 3;            ///< moveCount = optimum + margin
    bool orderMatters = true;  ///< the cars driven home in their listed order must not win
};

/// The difficulty curve: one or two cars on small boards first, then more cars that wait
/// for one another, lanes of parking sites, gates and keys, bombs, and all of them on
/// boards up to 10 x 10; each mechanic arrives with a few easy levels, every tenth level
/// is a breather, and the margin of moves shrinks from 3 to 1.
LevelSpec SpecFor(int index, int count);

}  // namespace levels
