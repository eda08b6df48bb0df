// tools/levels/model/DifficultyReport.cpp
#include "tools/levels/model/DifficultyReport.h"

#include <algorithm>
#include <cstdio>

#include "tools/levels/model/LevelChecker.h"
#include "tools/levels/model/Text.h"

namespace levels {

// Reduces each solved level to a row of plain numbers, averages runs of rows into bands, and tests
// rows and bands against fixed limits for the difficulty curve. FactsOf copies most values from
// the level and its solution, but replays the level to learn whether the listed car order wins.
// Summarise feeds both the Markdown table of FormatBands and the 20-level comparisons in
// CheckCurve. Its input should be in index order, since a band is cut by position and named by its
// first and last index.
LevelFacts FactsOf(int index, const LevelJsonData& level, const Solution& solution) {
    LevelFacts f;
    f.index = index;
    f.rows = level.gridNumRows, f.cols = level.gridNumColumns;
    f.cars = static_cast<int>(level.people.size());
    // Counts only cars that start off their target, as a car already home needs no trip.
    f.away = static_cast<int>(std::count_if(level.people.begin(), level.people.end(),
                                            [](const auto& c) { return !(c.initialPos == c.targetPos); }));
    f.keys = static_cast<int>(level.obstacles.size()), f.bombs = static_cast<int>(level.bombs.size());
    f.optimum = solution.optimum, f.moveCount = level.MoveLimit();
    f.listedOrderWins = WinsInListedOrder(level);
    f.states = solution.nodes;
    return f;
}

// The last band may be shorter: 50 levels in bands of 20 give 20, 20 and 10. `bandSize` must be
// positive, since 0 would never advance the loop.
std::vector<BandSummary> Summarise(const std::vector<LevelFacts>& levels, int bandSize) {
    std::vector<BandSummary> bands;
    for (size_t from = 0; from < levels.size(); from += static_cast<size_t>(bandSize)) {
        const size_t to = std::min(levels.size(), from + static_cast<size_t>(bandSize));
        BandSummary b;
        b.first = levels[from].index, b.last = levels[to - 1].index;
        // Starts above any real value, so the first level of the band always replaces it.
        b.minMargin = b.minCells = b.minCars = 1 << 30;
        int extra = 0, sumOptimum = 0, sumMargin = 0;
        for (size_t i = from; i < to; ++i) {
            const LevelFacts& f = levels[i];
            sumOptimum += f.optimum, sumMargin += f.Margin();
            extra += f.Extra() > 0;
            b.maxOptimum = std::max(b.maxOptimum, f.optimum);
            b.minMargin = std::min(b.minMargin, f.Margin()), b.maxMargin = std::max(b.maxMargin, f.Margin());
            // The size label changes together with the count. The strict comparison keeps the
            // first board on a tie, so a 6x8 after an 8x6 leaves "8x6".
            if (f.Cells() < b.minCells) b.minCells = f.Cells(), b.smallest = Cat(f.rows, "x", f.cols);
            if (f.Cells() > b.maxCells) b.maxCells = f.Cells(), b.largest = Cat(f.rows, "x", f.cols);
            b.minCars = std::min(b.minCars, f.cars), b.maxCars = std::max(b.maxCars, f.cars);
            b.withKeys += f.keys > 0, b.withBombs += f.bombs > 0;
            b.maxStates = std::max(b.maxStates, f.states);
        }
        // At least one level is in the band here, so this is never 0; being a double, it also
        // keeps the integer sums from dividing as integers.
        const double n = static_cast<double>(to - from);
        b.meanOptimum = sumOptimum / n, b.meanMargin = sumMargin / n, b.extraShare = extra / n;
        bands.push_back(b);
    }
    return bands;
}

// Shares are held as 0 to 1 and shown as whole percents, so 0.55 prints as 55%.
std::string FormatBands(const std::vector<BandSummary>& bands) {
    std::string out =
        "| levels | minimum: mean | minimum: most | need a move aside | margin: mean (range) | boards | cars "
        "| with gates | with bombs |\n"
        "|---|---|---|---|---|---|---|---|---|\n";
    for (const BandSummary& b : bands) {
        // snprintf cuts a row at 255 characters, its line end included, so added columns must
        // still fit.
        char row[256];
        std::snprintf(row, sizeof row,
                      "| %d-%d | %.1f | %d | %.0f%% | +%.1f (+%d to +%d) | %s to %s | %d to %d | %d | %d |\n",
                      b.first, b.last, b.meanOptimum, b.maxOptimum, 100 * b.extraShare, b.meanMargin,
                      b.minMargin, b.maxMargin, b.smallest.c_str(), b.largest.c_str(), b.minCars, b.maxCars,
                      b.withKeys, b.withBombs);
        out += row;
    }
    return out;
}

// Gathers every broken rule instead of stopping at the first; an empty result means the whole
// curve holds.
std::vector<std::string> CheckCurve(const std::vector<LevelFacts>& levels) {
    std::vector<std::string> broken;
    for (const LevelFacts& f : levels) {
        if (f.index < 3 && (f.cars > 2 || f.Extra() > 0))
            broken.push_back(Cat("level ", f.index, ": a tutorial level with ", f.cars, " cars and ",
                                 f.Extra(), " moves aside"));
        if (f.index >= 3 && f.listedOrderWins)
            broken.push_back(Cat("level ", f.index, ": won by driving the cars home in their listed order"));
        // Both ends are allowed: margins of 1 and 4 pass, 0 and 5 are reported.
        if (f.Margin() < 1 || f.Margin() > 4)
            broken.push_back(Cat("level ", f.index, ": a margin of ", f.Margin(), " moves"));
    }
    const auto bands = Summarise(levels, 20);
    for (size_t i = 0; i < bands.size(); ++i) {
        const BandSummary& b = bands[i];
        // The opening band is exempt. Exactly half passes, and the message drops the fraction, so
        // 9 levels of 20 read as 45%.
        if (b.first >= 20 && b.extraShare < 0.5)
            broken.push_back(Cat("levels ", b.first, "-", b.last, ": only ",
                                 static_cast<int>(100 * b.extraShare),
                                 "% need a move beyond the trips home"));
        // Neighbouring bands may be equal, but any fall counts, however small: a mean of 7.50
        // followed by 7.45 is reported.
        if (i > 0 && b.meanOptimum < bands[i - 1].meanOptimum)
            broken.push_back(
                Cat("levels ", b.first, "-", b.last, ": the mean minimum falls to ", b.meanOptimum));
        if (i > 0 && b.meanMargin > bands[i - 1].meanMargin)
            broken.push_back(
                Cat("levels ", b.first, "-", b.last, ": the mean margin grows to ", b.meanMargin));
    }
    if (!bands.empty() && bands.front().meanMargin < 3)
        broken.push_back(Cat("the first levels leave a mean margin of only ", bands.front().meanMargin));
    if (!bands.empty() && bands.back().meanMargin > 1.5)
        broken.push_back(Cat("the last levels leave a mean margin of ", bands.back().meanMargin));
    int lateSum = 0, late = 0, hardest = 0, full = 0, largest = 0;
    for (const LevelFacts& f : levels) {
        // A set of 100 levels or fewer adds nothing here, and `late` stays 0 to skip the rule
        // below.
        if (f.index >= 100 && f.index < 160) lateSum += f.optimum, ++late;
        hardest = std::max(hardest, f.optimum);
        full += f.Cells() == 100;
        // The shorter side decides, so a 10x7 board counts as 7 and does not reach 8 x 8.
        largest = std::max(largest, std::min(f.rows, f.cols));
    }
    // Compares the mean with 9 without dividing: 60 late levels need a sum of at least 540.
    if (late > 0 && lateSum < 9 * late)
        broken.push_back(
            Cat("levels 100-159 need ", static_cast<double>(lateSum) / late, " moves on the mean"));
    // These last three limits apply to the set as a whole, whatever its length, so even an empty
    // list breaks them.
    if (hardest < 14) broken.push_back(Cat("the hardest level needs only ", hardest, " moves"));
    if (largest < 8) broken.push_back("no board reaches 8 x 8");
    if (full < 2) broken.push_back(Cat(full, " boards hold the full 100 cells"));
    return broken;
}

}  // namespace levels
