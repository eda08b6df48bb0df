// game/gameplay/LevelJsonData.cpp
#include "game/gameplay/LevelJsonData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"

namespace game {

GP_REGISTER(LevelJsonData_People, "LevelJsonData_People", "Game.LevelJsonData_People") {
    t.Field("initialPos", &LevelJsonData_People::initialPos);
    t.Field("targetPos", &LevelJsonData_People::targetPos);
}

GP_REGISTER(LevelJsonData_Bomb, "LevelJsonData_Bomb", "Game.LevelJsonData_Bomb") {
    t.Field("Pos", &LevelJsonData_Bomb::Pos);
    t.Field("BombTimes", &LevelJsonData_Bomb::BombTimes);
}

GP_REGISTER(LevelJsonData_KeyObstacle, "LevelJsonData_KeyObstacle", "Game.LevelJsonData_KeyObstacle") {
    t.Field("ObstaclePos", &LevelJsonData_KeyObstacle::ObstaclePos);
    t.Field("KeyPos", &LevelJsonData_KeyObstacle::KeyPos);
}

GP_REGISTER(LevelJsonData, "LevelJsonData", "Game.LevelJsonData") {
    t.Field("levelType", &LevelJsonData::levelType);
    t.Field("moveCount", &LevelJsonData::moveCount);
    t.Field("levelTime", &LevelJsonData::levelTime);
    t.Field("gridNumRows", &LevelJsonData::gridNumRows);
    t.Field("gridNumColumns", &LevelJsonData::gridNumColumns);
    t.Field("skipDuration", &LevelJsonData::skipDuration);
    t.Field("grid", &LevelJsonData::grid);
    t.Field("rowNames", &LevelJsonData::rowNames);
    t.Field("colNames", &LevelJsonData::colNames);
    t.Field("people", &LevelJsonData::people);
    t.Field("bombs", &LevelJsonData::bombs);
    t.Field("obstacles", &LevelJsonData::obstacles);
}

// Works in two stages, syntax and then members. Broken JSON returns before `out` is touched,
// whereas a bad member may leave it partly filled. Sizes, ranges and cell positions are not judged
// here; that is the work of Verify.
bool LevelJsonData::Parse(std::string_view json, LevelJsonData& out, std::vector<std::string>* errors) {
    // The last argument turns exceptions off, so broken text yields a discarded value instead of a
    // throw.
    nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded()) {
        if (errors) errors->push_back("the level text is not valid JSON");
        return false;
    }
    engine::FieldReadContext ctx("LevelJsonData");
    engine::FieldCodec<LevelJsonData>::Read(out, j, ctx);
    // Appended, so lines the caller already collected are kept.
    if (errors) errors->insert(errors->end(), ctx.Errors().begin(), ctx.Errors().end());
    return ctx.Ok();
}

bool LevelJsonData::IsSite(const Vector2Int& p) const {
    // The bounds come first because an index alone can hide a bad cell: with 4 rows, (5, 0) has
    // index 5, the same as the valid cell (1, 1).
    if (!Inside(p)) return false;
    size_t id = static_cast<size_t>(CellId(p));
    // A parsed record may hold fewer grid values than rows x columns, so the index is checked
    // against the real length as well.
    return id < grid.size() && grid[id] == 1;
}

std::string LevelJsonData::Label(const LevelJsonData_People& car) const {
    const Vector2Int& t = car.targetPos;
    std::string label;
    // A cell's y is its column and its x is its row. A target of (2, 0) with column names A, B and
    // row names 1, 2, 3 gives "A3". Each half is checked by itself, so a missing row name still
    // leaves the column name.
    if (t.y >= 0 && static_cast<size_t>(t.y) < colNames.size()) label += colNames[static_cast<size_t>(t.y)];
    if (t.x >= 0 && static_cast<size_t>(t.x) < rowNames.size()) label += rowNames[static_cast<size_t>(t.x)];
    return label;
}

// Goes on after most failures so that one run lists as many problems as it can; only a grid
// without rows or columns ends it early. Later checks therefore have to cope with wrong sizes,
// which is why sites are looked up through IsSite and not straight in `grid`.
bool LevelJsonData::Verify(std::vector<std::string>& problems) const {
    // The caller's list may already hold lines, so success is judged by growth and not by
    // emptiness.
    const size_t before = problems.size();
    auto fail = [&](std::string line) { problems.push_back(std::move(line)); };
    const std::string size = std::to_string(gridNumRows) + " x " + std::to_string(gridNumColumns);

    // The grid itself first: without a sound grid no cell can be judged.
    if (gridNumRows <= 0 || gridNumColumns <= 0) {
        fail("the grid is " + size + ": rows and columns must be at least 1");
        return false;
    }
    // Bounded so that the HUD's sums (three seconds a move, extra moves) stay in range.
    if (moveCount < 0 || moveCount > kMaxMoveCount)
        fail("moveCount " + std::to_string(moveCount) + " lies outside 0.." + std::to_string(kMaxMoveCount));
    if (levelTime < 0 || levelTime > kMaxLevelTime)
        fail("levelTime " + std::to_string(levelTime) + " lies outside 0.." + std::to_string(kMaxLevelTime));
    // Widened before multiplying: 50000 x 50000 is 2500000000, which does not fit a 32-bit int.
    const long long cells = static_cast<long long>(gridNumRows) * gridNumColumns;
    if (cells > kMaxCells)
        fail("the grid is " + size + " = " + std::to_string(cells) + " cells, more than " + std::to_string(kMaxCells));
    if (static_cast<long long>(grid.size()) != cells)
        fail("grid holds " + std::to_string(grid.size()) + " values, not rows x columns = " + std::to_string(cells));
    if (rowNames.size() != static_cast<size_t>(gridNumRows))
        fail("rowNames holds " + std::to_string(rowNames.size()) + " names for " + std::to_string(gridNumRows) + " rows");
    if (colNames.size() != static_cast<size_t>(gridNumColumns))
        fail("colNames holds " + std::to_string(colNames.size()) + " names for " + std::to_string(gridNumColumns) +
             " columns");

    // Builds the path of a member for a message, such as "bombs[2].Pos".
    auto where = [&](const char* what, size_t i, const char* field) {
        return std::string(what) + "[" + std::to_string(i) + "]." + field;
    };
    auto outside = [&](const std::string& field, const Vector2Int& p) {
        fail(field + " " + p.ToString() + " lies outside the " + size + " grid");
    };
    // Index of the car that starts on a cell, or -1.
    auto carOn = [&](const Vector2Int& p) -> int {
        // When two cars share a start the first one is returned; the shared start itself is
        // reported in the loop over people.
        for (size_t i = 0; i < people.size(); ++i)
            if (people[i].initialPos == p) return static_cast<int>(i);
        return -1;
    };

    bool anyAway = false;
    for (size_t i = 0; i < people.size(); ++i) {
        const LevelJsonData_People& car = people[i];
        if (!Inside(car.initialPos)) outside(where("people", i, "initialPos"), car.initialPos);
        // A target outside the grid is reported as that alone; IsSite is also false for it and
        // would add a second line for the same mistake.
        if (!Inside(car.targetPos))
            outside(where("people", i, "targetPos"), car.targetPos);
        else if (!IsSite(car.targetPos))
            fail(where("people", i, "targetPos") + " " + car.targetPos.ToString() + " is not a parking site");
        // Comparing only with earlier cars reports each pair once: three cars on one cell give the
        // pairs 0-1, 0-2 and 1-2.
        for (size_t k = 0; k < i; ++k) {
            if (people[k].initialPos == car.initialPos)
                fail("people[" + std::to_string(k) + "] and people[" + std::to_string(i) + "] both start on " +
                     car.initialPos.ToString());
            if (people[k].targetPos == car.targetPos)
                fail("people[" + std::to_string(k) + "] and people[" + std::to_string(i) + "] share the target " +
                     car.targetPos.ToString());
        }
        if (!(car.initialPos == car.targetPos)) anyAway = true;
    }
    // Also reached when the level has no cars at all, so an empty list of people fails here.
    if (!anyAway) fail("no car starts away from its target");

    // Cars that already carry a bomb or a key, by index in `people`. The lists are separate, so
    // one car may carry one of each, but not two of a kind.
    std::vector<int> bombCars, keyCars;
    for (size_t i = 0; i < bombs.size(); ++i) {
        // Bombs and keys name their car by its starting cell, so a position that matches no
        // initialPos has no carrier.
        int car = carOn(bombs[i].Pos);
        if (car < 0)
            fail(where("bombs", i, "Pos") + " " + bombs[i].Pos.ToString() + " is no car's initialPos");
        else if (std::find(bombCars.begin(), bombCars.end(), car) != bombCars.end())
            fail(where("bombs", i, "Pos") + ": the car on " + bombs[i].Pos.ToString() + " already carries a bomb");
        else
            bombCars.push_back(car);
    }
    for (size_t i = 0; i < obstacles.size(); ++i) {
        const LevelJsonData_KeyObstacle& key = obstacles[i];
        int car = carOn(key.KeyPos);
        if (car < 0)
            fail(where("obstacles", i, "KeyPos") + " " + key.KeyPos.ToString() + " is no car's initialPos");
        else if (std::find(keyCars.begin(), keyCars.end(), car) != keyCars.end())
            fail(where("obstacles", i, "KeyPos") + ": the car on " + key.KeyPos.ToString() + " already carries a key");
        else
            keyCars.push_back(car);
        // Gate cells need only lie inside the grid here, and a key with an empty list of gates
        // passes.
        for (size_t g = 0; g < key.ObstaclePos.size(); ++g)
            if (!Inside(key.ObstaclePos[g]))
                outside("obstacles[" + std::to_string(i) + "].ObstaclePos[" + std::to_string(g) + "]", key.ObstaclePos[g]);
    }
    return problems.size() == before;
}

}  // namespace game
