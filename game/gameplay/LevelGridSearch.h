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
        /// Sides indexed like NeighborData: 1 open, 0 closed. Set by Build, which also lays out
        /// the search's links from them.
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
    /// A cell as the search walks it, by cell id: the neighbours its sides and the grid's
    /// edges let it reach, in NeighborData order; where there is none, the wall (a cell that
    /// always reads as taken) and id -1. Set by Build.
    struct Layout {
        std::array<GridData*, 4> cells{};
        std::array<int32_t, 4> links{-1, -1, -1, -1};
    };
    /// What one search knows of a cell, by cell id; `stamp` tells which search wrote it.
    struct SearchNode {
        uint32_t stamp = 0;
        uint32_t order = 0;  ///< when it was first opened: ties go to the earliest
        int32_t g = 0, f = 0;
        int32_t parent = -1;
        bool closed = false;
    };
    /// The open cells of one F (a step costs 1, so F is a whole number), in opening order;
    /// the first `head` entries have been taken. `stamp` tells which search filled it.
    struct Bucket {
        std::vector<int32_t> ids;
        size_t head = 0;
        uint32_t stamp = 0;
    };
    void _FindPath(GridData& start, GridData& end);
    GridData* NewCell();
    /// A fresh stamp for a search: every mark of an older one reads as unseen.
    uint32_t NextStamp();
    /// Queues a cell whose F fell among the later-opened ones of its bucket.
    void InsertInOpeningOrder(Bucket& b, int32_t id);

    SimplePool<GridData*> GridPool;
    std::deque<GridData> cells_;  ///< Owns every cell ever made; addresses stay put.
    std::vector<std::vector<GridData*>> LogicData;  ///< [row][column]
    int gridWidth = 0, gridHeight = 0;
    // The search works on flat arrays by cell id, reused by every search so that a search
    // allocates nothing once they have grown. Its result is written back to the cells
    // (root, F, G, H) as it goes. The open list is a queue per F value: the smallest F, the
    // earliest opened among equals, is the first entry of the lowest bucket. A cell whose F
    // falls is queued again in its new bucket at its opening place; its old entry is skipped.
    std::vector<GridData*> byId_;
    std::vector<Layout> layout_;
    GridData wall_{.status = GridStatus::Fill};  ///< Stands beyond the edges and closed sides.
    std::vector<SearchNode> nodes_;
    std::vector<Bucket> open_;
    uint32_t stamp_ = 0;
};

}  // namespace game
