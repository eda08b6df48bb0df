// engine/ui/ListRows.h
#pragma once
#include <algorithm>

namespace engine {

/// The first of `count` rows laid out one after another along a list (row i starts at
/// `start(i)`, starts never decrease) whose far edge, start(i) + height(i), reaches
/// `position`: the first row that is at least partly past `position`. `count` when no row
/// reaches it. Rows may have any heights; the search is a binary one on the starts.
template <class Start, class Height>
int FirstRowReaching(int count, float position, Start start, Height height) {
    if (count <= 0) return count < 0 ? 0 : count;
    // The last row starting at or before the position, then on when it ends before it.
    int lo = 0, hi = count;  // first row starting after the position lies in [lo, hi]
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (start(mid) <= position)
            lo = mid + 1;
        else
            hi = mid;
    }
    int row = std::max(lo - 1, 0);
    if (start(row) + height(row) < position) ++row;
    return row;
}

}  // namespace engine
