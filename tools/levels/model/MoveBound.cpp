// tools/levels/model/MoveBound.cpp
#include "tools/levels/model/MoveBound.h"

#include <bit>

namespace levels {

// Computes a lower bound on the moves still needed, from a table built once per board. The
// constructor records, for each car and cell, what would cut the way to the car's target. Read
// then sums up a state as bit masks, WaitsOf turns these into edges from a car to the cars it
// waits for, and DisjointCycles counts the cycles among them. operator() bounds one state, while
// AsideBounds bounds many moves of one car from a single scan. Bits in the 16-bit masks are car
// indices, bits in a CellMask are cells.
MoveBound::MoveBound(const Rules& rules)
    : rules_(rules), cars_(rules.Board().CarCount()), cells_(rules.Board().CellCount()) {
    const BoardModel& board = rules.Board();
    std::array<CellMask, kMaxCars> ownGates{};
    for (const auto& k : board.Keys()) keyCarriers_ |= static_cast<uint16_t>(1u << k.carrier);
    for (int c = 0; c < cars_; ++c) ownGates[static_cast<size_t>(c)] = board.OwnGates(c);

    table_.resize(static_cast<size_t>(cars_ * cells_));
    for (int c = 0; c < cars_; ++c) {
        const int target = board.Target(c);
        for (int cell = 0; cell < cells_; ++cell) {
            // One row of cells per car: with 20 cells, car 2 on cell 5 has entry 2 * 20 + 5 = 45.
            CellEntry& e = table_[static_cast<size_t>(c * cells_ + cell)];
            if (cell == target) {
                e.reachable = true;
                continue;
            }
            e.path = board.PathCells(cell, target, 0);
            e.reachable = e.path != 0;
            // A cell that cuts every way lies on every way, so on this one.
            for (CellMask p = e.path; p; p &= p - 1) {
                const int x = Lowest(p);
                // Blocks this one cell on an otherwise open board; if the target drops out of
                // reach, every way needs the cell.
                if (!Has(board.Reachable(cell, Bit(x)), target)) e.cuts |= Bit(x);
            }
            for (int d = 0; d < cars_; ++d) {
                if (d == c || !(keyCarriers_ & (1u << d))) continue;
                // Until it first moves, a key carrier blocks with its start cell and its closed
                // gates at once. They are tested together because neither alone may cut the way.
                const CellMask blockers = Bit(board.Start(d)) | ownGates[static_cast<size_t>(d)];
                // Blockers that miss the recorded path leave that path open, so the costlier
                // reachability search is skipped.
                if ((blockers & e.path) && !Has(board.Reachable(cell, blockers), target))
                    e.keyWaits |= static_cast<uint16_t>(1u << d);
            }
        }
        const CellMask own = ownGates[static_cast<size_t>(c)];
        const int start = board.Start(c);
        // Marks a car shut off from its target by its own gates: it has to move somewhere else
        // first, which opens them.
        if (own && start != target && !Has(board.Reachable(start, own), target))
            selfWait_ |= static_cast<uint16_t>(1u << c);
    }
    for (int c = 0; c < cars_; ++c) ownGates_[static_cast<size_t>(c)] = ownGates[static_cast<size_t>(c)];
}

MoveBound::Scan MoveBound::Read(const PuzzleState& s, uint16_t movedToo) const {
    const BoardModel& board = rules_.Board();
    Scan scan;
    scan.carAt.fill(-1);
    // Cars in `movedToo` are treated as having moved, so their gates count as open before the
    // state says so.
    const uint16_t unmoved = static_cast<uint16_t>(keyCarriers_ & ~s.moved & ~movedToo);
    for (int c = 0; c < cars_; ++c) {
        const int cell = s.cell[static_cast<size_t>(c)];
        scan.carAt[static_cast<size_t>(cell)] = static_cast<int8_t>(c);
        if (cell == board.Target(c)) {
            scan.homeWalls |= Bit(cell);
            // A key car that starts at home and has not moved keeps its gates shut, so they are
            // walls just like the cell it stands on.
            if (unmoved & (1u << c)) scan.homeWalls |= ownGates_[static_cast<size_t>(c)];
        } else {
            scan.never = scan.never || !Entry(c, cell).reachable;
            scan.away |= static_cast<uint16_t>(1u << c);
            scan.awayCells |= Bit(cell);
        }
    }
    // Carriers at home are left out here, as their gates are already in homeWalls.
    scan.unmovedKeys = static_cast<uint16_t>(unmoved & scan.away);
    return scan;
}

uint16_t MoveBound::WaitsOf(int car, int cell, const Scan& scan, CellMask othersCells) const {
    const CellEntry& e = Entry(car, cell);
    // A key carrier that has not moved is waited for by its table entry (its start cell and
    // its gates together); any other car by whether its cell cuts the way.
    uint16_t waits = static_cast<uint16_t>(e.keyWaits & scan.unmovedKeys);
    // `othersCells` holds cells of away cars only, so carAt gives a valid car for each hit.
    for (CellMask hits = e.cuts & othersCells; hits; hits &= hits - 1) {
        const int d = scan.carAt[static_cast<size_t>(Lowest(hits))];
        // Skipping an unmoved carrier loses nothing: its start cell is among the blockers behind
        // keyWaits, so a cut there already set the bit.
        if (!(scan.unmovedKeys & (1u << d))) waits |= static_cast<uint16_t>(1u << d);
    }
    // An edge from a car to itself, which DisjointCycles counts as a cycle of its own.
    if (selfWait_ & scan.unmovedKeys & (1u << car)) waits |= static_cast<uint16_t>(1u << car);
    return waits;
}

bool MoveBound::Walled(int car, int cell, CellMask homeWalls) const {
    const BoardModel& board = rules_.Board();
    // The mask test comes first, since a path clear of the walls needs no search.
    return (Entry(car, cell).path & homeWalls) && !Has(board.Reachable(cell, homeWalls), board.Target(car));
}

int MoveBound::operator()(const PuzzleState& s) const {
    const Scan scan = Read(s, 0);
    if (scan.never) return kNever;
    // Each car away from its target needs at least one move.
    int bound = std::popcount(scan.away);
    std::array<uint16_t, 16> edges{};
    bool walled = false;
    for (uint16_t a = scan.away; a; a &= a - 1) {
        const int c = std::countr_zero(a);
        const int cell = s.cell[static_cast<size_t>(c)];
        walled = walled || Walled(c, cell, scan.homeWalls);
        edges[static_cast<size_t>(c)] = WaitsOf(c, cell, scan, scan.awayCells & ~Bit(cell));
    }
    // A wall of home cars costs 2, since one of them must drive out and back. It is added once
    // because the same car may free several others. Each disjoint cycle costs 1, as some car on it
    // must first move aside. Three cars away, one walled off and one cycle give 3 + 2 + 1 = 6.
    return bound + (walled ? 2 : 0) + DisjointCycles(edges, scan.away);
}

// Fills out[d] for the cells in `dests` except the car's target; other entries stay untouched. The
// away set is read before the move, so the count includes the car only if it is away in `s`.
void MoveBound::AsideBounds(const PuzzleState& s, int car, CellMask dests,
                            std::array<int, kMaxCells>& out) const {
    const uint16_t self = static_cast<uint16_t>(1u << car);
    // After its move the car counts as moved: its own gates are open.
    const Scan scan = Read(s, self);
    // The cell the car leaves is free after the move, so nobody waits for it there.
    const CellMask othersCells = scan.awayCells & ~Bit(s.cell[static_cast<size_t>(car)]);
    const uint16_t others = static_cast<uint16_t>(scan.away & ~self);
    // What the other cars wait for, but the moving car; whether one of them is walled off.
    bool othersNever = false, othersWalled = false;
    std::array<uint16_t, 16> edges{};
    for (uint16_t a = others; a; a &= a - 1) {
        const int c = std::countr_zero(a);
        const int cell = s.cell[static_cast<size_t>(c)];
        // Worked out afresh because scan.never also covers the moving car on the cell it is about
        // to leave.
        othersNever = othersNever || !Entry(c, cell).reachable;
        othersWalled = othersWalled || Walled(c, cell, scan.homeWalls);
        edges[static_cast<size_t>(c)] = WaitsOf(c, cell, scan, othersCells & ~Bit(cell));
    }
    const int awayCount = std::popcount(scan.away);
    const int target = rules_.Board().Target(car);
    // Driving home would change the away count and the walls, which this shared scan takes as
    // fixed.
    for (CellMask d = dests & ~Bit(target); d; d &= d - 1) {
        const int to = Lowest(d);
        if (othersNever || !Entry(car, to).reachable) {
            out[static_cast<size_t>(to)] = kNever;
            continue;
        }
        // The moved car's own waits, and the other cars that now wait for it.
        std::array<uint16_t, 16> moved = edges;
        for (uint16_t a = others; a; a &= a - 1) {
            const int c = std::countr_zero(a);
            // The moving car counts as moved, so the others wait for it only if its new cell cuts
            // their way.
            if (Has(Entry(c, s.cell[static_cast<size_t>(c)]).cuts, to)) moved[static_cast<size_t>(c)] |= self;
        }
        moved[static_cast<size_t>(car)] = WaitsOf(car, to, scan, othersCells);
        const bool walled = othersWalled || Walled(car, to, scan.homeWalls);
        out[static_cast<size_t>(to)] = awayCount + (walled ? 2 : 0) + DisjointCycles(moved, scan.away);
    }
}

// Counts cycles that share no node by taking a shortest one out at a time. The greedy choice may
// find fewer than the graph could hold, but never more, which keeps the result usable in a lower
// bound.
int DisjointCycles(const std::array<uint16_t, 16>& edges, uint16_t nodes) {
    int cycles = 0;
    uint16_t live = nodes;
    for (uint16_t n = nodes; n; n &= n - 1) {
        const int v = std::countr_zero(n);
        // Self-waits go first: such a node is a whole cycle alone and must not be counted in
        // another.
        if (edges[static_cast<size_t>(v)] & (1u << v)) {
            ++cycles;
            live &= static_cast<uint16_t>(~(1u << v));
        }
    }
    for (;;) {
        // Nodes with no edge out or no edge in within the live ones lie on no cycle.
        for (bool trimmed = true; trimmed;) {
            trimmed = false;
            uint16_t into = 0;
            for (uint16_t n = live; n; n &= n - 1)
                into |= edges[static_cast<size_t>(std::countr_zero(n))] & live;
            for (uint16_t n = live; n; n &= n - 1) {
                const int v = std::countr_zero(n);
                // `into` is not refreshed as nodes drop out during the pass; another pass follows
                // until one removes nothing.
                if (!(edges[static_cast<size_t>(v)] & live) || !(into & (1u << v))) {
                    live &= static_cast<uint16_t>(~(1u << v));
                    trimmed = true;
                }
            }
        }
        if (!live) return cycles;
        // The shortest cycle through any live node, found breadth-first, leaves the graph.
        uint16_t best = 0;
        // One more than the longest cycle 16 nodes can form, so the first one found is taken.
        int bestLength = 17;
        for (uint16_t n = live; n; n &= n - 1) {
            const int v = std::countr_zero(n);
            std::array<int8_t, 16> parent{};
            parent.fill(-1);
            uint16_t seen = 0, ring = static_cast<uint16_t>(1u << v);
            // The length limit stops the search once it could only match the best cycle. For 0 ->
            // 1 -> 0, length 1 expands node 0, and length 2 finds the edge from 1 back to 0.
            for (int length = 1; length < bestLength && ring; ++length) {
                uint16_t next = 0;
                int closer = -1;
                for (uint16_t r = ring; r; r &= r - 1) {
                    const int u = std::countr_zero(r);
                    const uint16_t out = edges[static_cast<size_t>(u)] & live;
                    if (out & (1u << v)) {
                        closer = u;
                        break;
                    }
                    // Seen nodes keep their first parent, which lies on a shortest way from v.
                    for (uint16_t o = static_cast<uint16_t>(out & ~seen & ~(1u << v)); o; o &= o - 1) {
                        parent[static_cast<size_t>(std::countr_zero(o))] = static_cast<int8_t>(u);
                        next |= static_cast<uint16_t>(o & -o);
                    }
                    seen |= out;
                }
                if (closer >= 0) {
                    uint16_t cycle = static_cast<uint16_t>(1u << v);
                    // Walks the parents back to v to collect the nodes of the cycle.
                    for (int u = closer; u != v && u >= 0; u = parent[static_cast<size_t>(u)])
                        cycle |= static_cast<uint16_t>(1u << u);
                    best = cycle;
                    bestLength = length;
                    break;
                }
                ring = next;
            }
        }
        if (!best) return cycles;
        ++cycles;
        // Removing the whole cycle keeps later ones disjoint from it. It may leave nodes that lie
        // on no cycle, which the next round trims.
        live &= static_cast<uint16_t>(~best);
    }
}

}  // namespace levels
