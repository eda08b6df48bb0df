// tools/levels/model/BoardModel.h
#pragma once
#include <array>
#include <vector>

#include "tools/levels/model/CellMask.h"
#include "tools/levels/model/LevelJsonData.h"
#include "tools/levels/model/LevelValidator.h"

namespace levels {

/// The fixed part of a level: cells, parking sites with their closed row + 1 side, the cars'
/// starts and targets, keys with their gates and bombs, all as cell ids and masks.
/// Built only from a record that `Validate` accepts.
class BoardModel {
public:
    struct Key {
        int carrier = 0;     ///< car index that carries the key
        CellMask gates = 0;  ///< cells whose gate it opens
    };
    struct Bomb {
        int carrier = 0;
        int bombTimes = 0;  ///< moves the bomb survives while live
    };

    explicit BoardModel(const LevelJsonData& level);

    int Rows() const { return rows_; }
    int Columns() const { return cols_; }
    int CellCount() const { return rows_ * cols_; }
    int Id(GridPos p) const { return p.x + p.y * rows_; }
    GridPos Pos(int id) const { return {id % rows_, id / rows_}; }
    bool Inside(GridPos p) const { return p.x >= 0 && p.y >= 0 && p.x < rows_ && p.y < cols_; }
    bool IsSite(int id) const { return Has(sites_, id); }

    int CarCount() const { return static_cast<int>(starts_.size()); }
    int Start(int car) const { return starts_[static_cast<size_t>(car)]; }
    int Target(int car) const { return targets_[static_cast<size_t>(car)]; }
    const std::vector<Key>& Keys() const { return keys_; }
    const std::vector<Bomb>& Bombs() const { return bombs_; }
    CellMask AllGates() const { return allGates_; }
    int MoveLimit() const { return moveLimit_; }

    /// Whether a car may step between two neighbouring cells: a parking site's row + 1 side
    /// is closed both for leaving and for entering.
    bool Passable(int from, int to) const;
    /// Every cell a car on `start` can drive to over free cells (not in `blocked`), four
    /// neighbours, closed sides respected; `start` itself is not in the result.
    CellMask Reachable(int start, CellMask blocked) const;
    /// A shortest way from `start` to `end` over free cells, end first and start last (the
    /// order the board's path uses); empty when there is none or `start` equals `end`.
    std::vector<int> FindPath(int start, int end, CellMask blocked) const;
    /// The cells of one shortest way from `start` to `end` over free cells, `end` included
    /// and `start` not; 0 when there is none.
    CellMask PathCells(int start, int end, CellMask blocked) const;
    /// The gates that only this car's key opens (0 for a car without a key).
    CellMask OwnGates(int car) const;

private:
    /// The cells one step away from `m` (closed sides respected).
    CellMask StepFrom(CellMask m) const {
        return ((m & down_) << 1) | ((m & up_) >> 1) | ((m & right_) << rows_) | ((m & left_) >> rows_);
    }
    /// The cells that can step into `m`.
    CellMask StepInto(CellMask m) const {
        return ((m >> 1) & down_) | ((m << 1) & up_) | ((m >> rows_) & right_) | ((m << rows_) & left_);
    }

    int rows_ = 0, cols_ = 0, moveLimit_ = 0;
    CellMask inside_ = 0, sites_ = 0, allGates_ = 0;
    CellMask down_ = 0;   ///< cells that may step to row + 1
    CellMask up_ = 0;     ///< cells that may step to row - 1
    CellMask right_ = 0;  ///< cells that may step to column + 1
    CellMask left_ = 0;   ///< cells that may step to column - 1
    std::vector<int> starts_, targets_;
    std::vector<Key> keys_;
    std::vector<Bomb> bombs_;
};

}  // namespace levels
