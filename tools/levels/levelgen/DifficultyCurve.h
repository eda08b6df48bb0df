// tools/levels/levelgen/DifficultyCurve.h
#pragma once

namespace levels {

/// What one level of the set should be like.
struct LevelSpec {
    const char* stage = "";
    int minRows = 3, maxRows = 3, minCols = 3, maxCols = 3;
    int minCars = 1, maxCars = 1;
    bool bottomSites = true;  ///< targets on the last row, where the closed side faces the edge
    int parked = 0;           ///< cars that may start on their own target
    int keys = 0, bombs = 0;
    int bombSlack = 2;               ///< moves a bomb allows beyond the tightest that still wins
    int slack = 3;                   ///< moveCount = optimum + slack
    int minExtra = 0, maxExtra = 0;  ///< optimum minus the cars away from their targets
    int minBlocked = 0;              ///< cars that cannot reach their target at the start
    bool mouthsMatter = false;       ///< some target's closed side faces a cell of the board
};

/// The difficulty curve: small boards with one or two cars first, then more cars, parking
/// sites whose closed side matters, gates and keys, bombs, and finally all together; each
/// mechanic arrives with a few easy levels, and every tenth level is a breather.
LevelSpec SpecFor(int index, int count);

}  // namespace levels
