// game/gameplay/LevelGridSearch.h
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Ref.h"
#include "game/foundation/SimplePool.h"
#include "game/gameplay/Vector2Int.h"

namespace game {

class PoolNode_MoveAgent;
struct LevelJsonData;

/// The logical board of one level and its A* search over the four neighbouring cells.
/// Cars, reserved destinations, closed gates and the closed side of parking sites block.
/// A plain object: the board controller owns it and rebuilds it for every level.
class LevelGridSearch {
public:
    /// A cell's occupancy.
    enum class GridStatus : int32_t {
        None = 0,          ///< free
        Fill = 1,          ///< a car stands on it
        MovingTarget = 2,  ///< reserved as the destination of a move or flight under way
    };

    /// One cell; pooled and reused between levels.
    struct GridData {
        int id = 0;  ///< x + y * rows
        Vector2Int pos;
        GridStatus status = GridStatus::None;
        /// Sides indexed like NeighborData: 1 open, 0 closed.
        std::array<uint8_t, 4> GridParams{1, 1, 1, 1};
        bool isSite = false;
        bool isObstacle = false;  ///< a closed gate stands on it
        GridData* root = nullptr;  ///< parent in the current search
        float F = 0, G = 0, H = 0;
        engine::Ref<PoolNode_MoveAgent> agent;
    };

    static constexpr int kPoolCount = 100;
    static constexpr int kSearchRounds = 10000;
    static constexpr size_t kMaxPath = 200;
    /// Up, right, down, left: towards row - 1, column + 1, row + 1, column - 1.
    static constexpr std::array<Vector2Int, 4> NeighborData{Vector2Int{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    /// For neighbour direction i, the side of the neighbour that faces back.
    static constexpr std::array<int, 4> WallData{2, 3, 0, 1};
    /// The side a parking site keeps closed (towards row + 1).
    static constexpr int kSiteClosedSide = 2;

    LevelGridSearch() { Path.reserve(kMaxPath); }
    LevelGridSearch(const LevelGridSearch&) = delete;
    LevelGridSearch& operator=(const LevelGridSearch&) = delete;

    /// Adds `count` new cells to the pool.
    void Init(int count);
    /// Lays out the cells of a level record: sites from its grid values, `Fill` under every
    /// car's start. Clears the previous board first. A record larger than the pool gets
    /// new cells; values the record lacks read as plain cells and cars outside the grid are
    /// left out (the level loader refuses such records before they get here).
    void Build(const LevelJsonData& level);
    /// Empties every cell's parent and agent and returns the cells to the pool.
    void Clear();

    /// Outside the grid a cell reads as `Fill`: nothing can enter it.
    GridStatus GetGridStatus(const Vector2Int& pos) const;
    /// Ignored outside the grid.
    void SetGridStatus(const Vector2Int& pos, GridStatus status);
    /// The cell, or null outside the grid.
    GridData* GetGrid(const Vector2Int& pos) const;
    /// Stores the agent (or none) on the cell: status `Fill` with one, `None` without.
    void SetAgent(const Vector2Int& pos, engine::Ref<PoolNode_MoveAgent> agent);

    /// Searches the shortest way from start to end; the result is in `Path`, end first and
    /// start last, empty when there is none (or an end outside the grid or equal to start).
    void FindPath(const Vector2Int& start, const Vector2Int& end);

    int Width() const { return gridWidth; }   ///< rows
    int Height() const { return gridHeight; }  ///< columns
    bool Inside(const Vector2Int& p) const { return p.x >= 0 && p.y >= 0 && p.x < gridWidth && p.y < gridHeight; }
    /// Free cells in the pool.
    int PoolLeft() const { return GridPool.Left(); }

    /// The result of the last search, end first.
    std::vector<Vector2Int> Path;
    bool isFinding = false;

private:
    struct Neighbours {
        std::array<GridData*, 4> cells{};
        int count = 0;
    };
    void GetSurroundPoints(const GridData& c, Neighbours& out) const;
    void _FindPath(GridData& start, GridData& end);
    GridData* NewCell();
    static bool Contains(const std::vector<GridData*>& list, const GridData* cell);

    SimplePool<GridData*> GridPool;
    std::deque<GridData> cells_;  ///< Owns every cell ever made; addresses stay put.
    std::vector<std::vector<GridData*>> LogicData;  ///< [row][column]
    int gridWidth = 0, gridHeight = 0;
    // Reused by every search so a search allocates nothing once they have grown.
    std::vector<GridData*> open_, close_;
};

}  // namespace game
