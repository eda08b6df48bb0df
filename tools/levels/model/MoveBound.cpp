// tools/levels/model/MoveBound.cpp
#include "tools/levels/model/MoveBound.h"

#include <bit>

namespace levels {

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
                if (!Has(board.Reachable(cell, Bit(x)), target)) e.cuts |= Bit(x);
            }
            for (int d = 0; d < cars_; ++d) {
                if (d == c || !(keyCarriers_ & (1u << d))) continue;
                const CellMask blockers = Bit(board.Start(d)) | ownGates[static_cast<size_t>(d)];
                if ((blockers & e.path) && !Has(board.Reachable(cell, blockers), target))
                    e.keyWaits |= static_cast<uint16_t>(1u << d);
            }
        }
        const CellMask own = ownGates[static_cast<size_t>(c)];
        const int start = board.Start(c);
        if (own && start != target && !Has(board.Reachable(start, own), target))
            selfWait_ |= static_cast<uint16_t>(1u << c);
    }
    for (int c = 0; c < cars_; ++c) ownGates_[static_cast<size_t>(c)] = ownGates[static_cast<size_t>(c)];
}

uint16_t MoveBound::Waits(const PuzzleState& s, int car) const {
    uint16_t away = 0;
    CellMask awayCells = 0;
    for (int c = 0; c < cars_; ++c)
        if (!rules_.IsHome(s, c)) {
            away |= static_cast<uint16_t>(1u << c);
            awayCells |= Bit(s.cell[static_cast<size_t>(c)]);
        }
    return Waits(s, car, away, awayCells);
}

uint16_t MoveBound::Waits(const PuzzleState& s, int car, uint16_t away, CellMask awayCells) const {
    const CellEntry& e = Entry(car, s.cell[static_cast<size_t>(car)]);
    const uint16_t unmovedKeys = static_cast<uint16_t>(keyCarriers_ & ~s.moved & away);
    // A key carrier that has not moved waits by its table entry (its cell and its gates);
    // any other car by whether its cell cuts the way.
    uint16_t waits = static_cast<uint16_t>(e.keyWaits & unmovedKeys);
    CellMask hits = e.cuts & awayCells & ~Bit(s.cell[static_cast<size_t>(car)]);
    while (hits) {
        const int cell = Lowest(hits);
        hits &= hits - 1;
        for (int d = 0; d < cars_; ++d)
            if (s.cell[static_cast<size_t>(d)] == cell) {
                if (!(unmovedKeys & (1u << d))) waits |= static_cast<uint16_t>(1u << d);
                break;
            }
    }
    if (selfWait_ & unmovedKeys & (1u << car)) waits |= static_cast<uint16_t>(1u << car);
    return waits;
}

int MoveBound::operator()(const PuzzleState& s) const {
    const BoardModel& board = rules_.Board();
    const uint16_t unmovedKeys = static_cast<uint16_t>(keyCarriers_ & ~s.moved);
    uint16_t away = 0;
    CellMask awayCells = 0;
    CellMask homeWalls = 0;  // cars at home, and the gates only they open while they have not moved
    for (int c = 0; c < cars_; ++c) {
        const int cell = s.cell[static_cast<size_t>(c)];
        if (cell == board.Target(c)) {
            homeWalls |= Bit(cell);
            if (unmovedKeys & (1u << c)) homeWalls |= ownGates_[static_cast<size_t>(c)];
        } else {
            if (!Entry(c, cell).reachable) return kNever;
            away |= static_cast<uint16_t>(1u << c);
            awayCells |= Bit(cell);
        }
    }
    int bound = std::popcount(away);
    for (uint16_t a = away; a; a &= a - 1) {
        const int c = std::countr_zero(a);
        const int cell = s.cell[static_cast<size_t>(c)];
        if ((Entry(c, cell).path & homeWalls) && !Has(board.Reachable(cell, homeWalls), board.Target(c))) {
            bound += 2;
            break;
        }
    }
    std::array<uint16_t, 16> edges{};
    for (uint16_t a = away; a; a &= a - 1) {
        const int c = std::countr_zero(a);
        edges[static_cast<size_t>(c)] = Waits(s, c, away, awayCells);
    }
    return bound + DisjointCycles(edges, away);
}

void MoveBound::AsideBounds(const PuzzleState& s, int car, CellMask dests,
                            std::array<int, kMaxCells>& out) const {
    const BoardModel& board = rules_.Board();
    const uint16_t self = static_cast<uint16_t>(1u << car);
    // After its move the car counts as moved: its own gates are open.
    const uint16_t unmovedKeys = static_cast<uint16_t>(keyCarriers_ & ~s.moved & ~self);
    uint16_t away = 0;
    CellMask othersCells = 0;  // cells of the other cars away from home
    CellMask homeWalls = 0;
    std::array<int8_t, kMaxCells> carAt;
    carAt.fill(-1);
    for (int c = 0; c < cars_; ++c) {
        const int cell = s.cell[static_cast<size_t>(c)];
        carAt[static_cast<size_t>(cell)] = static_cast<int8_t>(c);
        if (cell == board.Target(c)) {
            homeWalls |= Bit(cell);
            if (unmovedKeys & (1u << c)) homeWalls |= ownGates_[static_cast<size_t>(c)];
        } else {
            away |= static_cast<uint16_t>(1u << c);
            if (c != car) othersCells |= Bit(cell);
        }
    }
    const int awayCount = std::popcount(away);
    // What the other cars wait for, but the moving car, and the cuts of their ways.
    bool othersWalled = false, othersNever = false;
    std::array<uint16_t, 16> edges{};
    std::array<CellMask, 16> othersCuts{};
    const uint16_t others = static_cast<uint16_t>(away & ~self);
    for (uint16_t a = others; a; a &= a - 1) {
        const int c = std::countr_zero(a);
        const int cell = s.cell[static_cast<size_t>(c)];
        const CellEntry& e = Entry(c, cell);
        othersNever = othersNever || !e.reachable;
        if (!othersWalled && (e.path & homeWalls))
            othersWalled = !Has(board.Reachable(cell, homeWalls), board.Target(c));
        uint16_t waits = static_cast<uint16_t>(e.keyWaits & unmovedKeys & others);
        for (CellMask hits = e.cuts & othersCells & ~Bit(cell); hits; hits &= hits - 1) {
            const int d = carAt[static_cast<size_t>(Lowest(hits))];
            if (!(unmovedKeys & (1u << d))) waits |= static_cast<uint16_t>(1u << d);
        }
        if (selfWait_ & unmovedKeys & (1u << c)) waits |= static_cast<uint16_t>(1u << c);
        edges[static_cast<size_t>(c)] = waits;
        othersCuts[static_cast<size_t>(c)] = e.cuts;
    }
    const int target = board.Target(car);
    for (CellMask d = dests & ~Bit(target); d; d &= d - 1) {
        const int to = Lowest(d);
        const CellEntry& e = Entry(car, to);
        if (othersNever || !e.reachable) {
            out[static_cast<size_t>(to)] = kNever;
            continue;
        }
        std::array<uint16_t, 16> moved = edges;
        for (uint16_t a = others; a; a &= a - 1) {
            const int c = std::countr_zero(a);
            if (Has(othersCuts[static_cast<size_t>(c)], to)) moved[static_cast<size_t>(c)] |= self;
        }
        uint16_t waits = static_cast<uint16_t>(e.keyWaits & unmovedKeys & others);
        for (CellMask hits = e.cuts & othersCells; hits; hits &= hits - 1) {
            const int o = carAt[static_cast<size_t>(Lowest(hits))];
            if (!(unmovedKeys & (1u << o))) waits |= static_cast<uint16_t>(1u << o);
        }
        moved[static_cast<size_t>(car)] = waits;
        const bool walled =
            othersWalled || ((e.path & homeWalls) && !Has(board.Reachable(to, homeWalls), target));
        out[static_cast<size_t>(to)] = awayCount + (walled ? 2 : 0) + DisjointCycles(moved, away);
    }
}

int DisjointCycles(const std::array<uint16_t, 16>& edges, uint16_t nodes) {
    int cycles = 0;
    uint16_t live = nodes;
    for (uint16_t n = nodes; n; n &= n - 1) {
        const int v = std::countr_zero(n);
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
                if (!(edges[static_cast<size_t>(v)] & live) || !(into & (1u << v))) {
                    live &= static_cast<uint16_t>(~(1u << v));
                    trimmed = true;
                }
            }
        }
        if (!live) return cycles;
        // The shortest cycle through any live node, found breadth-first, leaves the graph.
        uint16_t best = 0;
        int bestLength = 17;
        for (uint16_t n = live; n; n &= n - 1) {
            const int v = std::countr_zero(n);
            std::array<int8_t, 16> parent{};
            parent.fill(-1);
            uint16_t seen = 0, ring = static_cast<uint16_t>(1u << v);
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
                    for (uint16_t o = static_cast<uint16_t>(out & ~seen & ~(1u << v)); o; o &= o - 1) {
                        parent[static_cast<size_t>(std::countr_zero(o))] = static_cast<int8_t>(u);
                        next |= static_cast<uint16_t>(o & -o);
                    }
                    seen |= out;
                }
                if (closer >= 0) {
                    uint16_t cycle = static_cast<uint16_t>(1u << v);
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
        live &= static_cast<uint16_t>(~best);
    }
}

}  // namespace levels
