// game/data/TableRowRules.cpp
#include "game/data/TableRowRules.h"

#include <string>
#include <vector>

#include "engine/core/FieldContext.h"
#include "game/data/RoadMap.h"
#include "game/data/WinStreak.h"

namespace game::data {
namespace {

/// An item list is read pairwise (id j with count j): both lists must be as long.
void CheckPairs(const std::vector<int>& ids, const std::vector<int>& counts, std::string_view idName,
                std::string_view countName, engine::FieldReadContext& ctx) {
    // Two empty lists count as equal and pass, so a row type that needs at least one item must
    // test for that separately, as CheckRoadMap does.
    if (ids.size() == counts.size()) return;
    // Three ids against two counts under the win-streak names read "prop_id has 3 items but
    // prop_count has 2".
    ctx.Error(std::string(idName) + " has " + std::to_string(ids.size()) + " items but " + std::string(countName) +
              " has " + std::to_string(counts.size()));
}

void CheckRoadMap(const RoadMap& row, engine::FieldReadContext& ctx) {
    // The header and the lobby button divide the level's oil by count.
    if (row.count <= 0) ctx.Error("count is " + std::to_string(row.count) + "; a road-map level needs at least 1");
    if (row.free_id.empty()) ctx.Error("free_id is empty; every road-map level gives a free reward");
    if (row.golden_id.empty()) ctx.Error("golden_id is empty; every road-map level gives a golden reward");
    CheckPairs(row.free_id, row.free_count, "free_id", "free_count", ctx);
    CheckPairs(row.golden_id, row.golden_count, "golden_id", "golden_count", ctx);
}

// An empty prop_id is valid here, since it marks a step without a box; only the pairing is
// checked.
void CheckWinStreak(const WinStreak& row, engine::FieldReadContext& ctx) {
    CheckPairs(row.prop_id, row.prop_count, "prop_id", "prop_count", ctx);
}

}  // namespace

// The name is the only evidence of what row points to. The casts below check nothing, so the
// caller must pass the full registered name of the row's real type.
void CheckTableRow(std::string_view fullTypeName, const void* row, engine::FieldReadContext& ctx) {
    if (fullTypeName == RoadMap::StaticType().fullName)
        CheckRoadMap(*static_cast<const RoadMap*>(row), ctx);
    else if (fullTypeName == WinStreak::StaticType().fullName)
        CheckWinStreak(*static_cast<const WinStreak*>(row), ctx);
}

}  // namespace game::data
