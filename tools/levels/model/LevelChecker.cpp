// tools/levels/model/LevelChecker.cpp
#include "tools/levels/model/LevelChecker.h"

#include "tools/levels/model/LevelValidator.h"
#include "tools/levels/model/Text.h"

namespace levels {

// Judges level records by running them through the rules, and converts tutorials between JSON,
// step lists and played moves. A record is validated before a BoardModel is built from it;
// CheckLevel and ReplayGuide do so themselves, while WinsInListedOrder leaves it to its caller.
// Play starts from Rules::Start, asks Destinations whether a move is legal, then lets Apply change
// the state and report the outcome. A tutorial holds two steps per move, which GuideFromMoves
// writes and ReplayGuide reads back.
LevelReport CheckLevel(const LevelJsonData& level) {
    LevelReport report;
    report.errors = Validate(level);
    if (!report.ok()) return report;
    const BoardModel board(level);
    const Rules rules(board);
    Solver solver(rules);
    report.solution = solver.Solve(board.MoveLimit());
    // An unsolvable level counts as an error, so ok() being true means that `solution` is set.
    if (!report.solution) report.errors.push_back(Cat("not solvable within ", board.MoveLimit(), " moves"));
    return report;
}

bool WinsInListedOrder(const LevelJsonData& level) {
    const BoardModel board(level);
    const Rules rules(board);
    PuzzleState s = rules.Start();
    int moves = 0;
    for (int c = 0; c < board.CarCount(); ++c) {
        // A car already home is passed over without using up a move number.
        if (rules.IsHome(s, c)) continue;
        // Reachability is asked in the state the earlier cars left behind, so an earlier car can
        // open or block this way.
        if (!Has(rules.Destinations(s, c), board.Target(c))) return false;
        const Outcome o = rules.Apply(s, {c, board.Target(c)}, moves++);
        if (o != Outcome::Playing) return o == Outcome::Won;
    }
    return false;
}

std::vector<GuideData> ParseGuide(const nlohmann::json& j, const std::string& where) {
    if (!j.is_array()) throw LevelFormatError(where + ": not an array of steps");
    std::vector<GuideData> steps;
    for (size_t i = 0; i < j.size(); ++i) {
        const std::string at = Cat(where, "[", i, "]");
        // A step that is not an object gets end() here, and the next test rejects it before the
        // iterator is read.
        auto id = j[i].is_object() ? j[i].find("GroupId") : j[i].end();
        if (!j[i].is_object() || id == j[i].end() || !id->is_array())
            throw LevelFormatError(at + ": missing \"GroupId\" array");
        GuideData step;
        for (const auto& v : *id) {
            if (!v.is_number_integer()) throw LevelFormatError(at + ".GroupId: not an integer");
            step.GroupId.push_back(v.get<int32_t>());
        }
        // A missing or non-boolean "IsEnd" is no error; the step keeps false.
        if (auto end = j[i].find("IsEnd"); end != j[i].end() && end->is_boolean())
            step.IsEnd = end->get<bool>();
        steps.push_back(std::move(step));
    }
    return steps;
}

nlohmann::ordered_json ToJson(const std::vector<GuideData>& steps) {
    nlohmann::ordered_json j = nlohmann::ordered_json::array();
    for (const auto& s : steps) j.push_back({{"GroupId", s.GroupId}, {"IsEnd", s.IsEnd}});
    return j;
}

std::vector<GuideData> GuideFromMoves(const BoardModel& board, const std::vector<Move>& moves) {
    std::vector<GuideData> steps;
    std::vector<int> cell(static_cast<size_t>(board.CarCount()));
    for (int c = 0; c < board.CarCount(); ++c) cell[static_cast<size_t>(c)] = board.Start(c);
    for (size_t i = 0; i < moves.size(); ++i) {
        const GridPos from = board.Pos(cell[static_cast<size_t>(moves[i].car)]),
                      to = board.Pos(moves[i].dest);
        steps.push_back({{from.x, from.y}, false});
        steps.push_back({{to.x, to.y}, i + 1 == moves.size()});
        // Later moves of the same car must start where this one ended: driving from A to B and
        // then to C gives the steps A, B, B, C.
        cell[static_cast<size_t>(moves[i].car)] = moves[i].dest;
    }
    return steps;
}

std::vector<std::string> ReplayGuide(const LevelJsonData& level, const std::vector<GuideData>& steps) {
    if (auto errors = Validate(level); !errors.empty()) return errors;
    const BoardModel board(level);
    const Rules rules(board);
    PuzzleState s = rules.Start();
    if (steps.empty() || steps.size() % 2 != 0)
        return {Cat(steps.size(), " steps; a tutorial needs pairs of a car cell and a destination")};
    for (size_t i = 0; i < steps.size(); i += 2) {
        GridPos cells[2];
        for (size_t k = 0; k < 2; ++k) {
            const auto& id = steps[i + k].GroupId;
            // The length is tested first because the next operand reads id[0] and id[1]; further
            // entries are ignored.
            if (id.size() < 2 || !board.Inside({id[0], id[1]}))
                return {Cat("step ", i + k, " names no cell inside the grid")};
            cells[k] = {id[0], id[1]};
        }
        int car = -1;
        // Cars are matched by where they stand now, not by their start cells.
        for (int c = 0; c < board.CarCount(); ++c)
            if (s.cell[static_cast<size_t>(c)] == board.Id(cells[0])) car = c;
        if (car < 0)
            return {Cat("step ", i, " taps (", cells[0].x, ", ", cells[0].y, ") where no car stands")};
        const int dest = board.Id(cells[1]);
        if (!Has(rules.Destinations(s, car), dest))
            return {Cat("step ", i + 1, ": the car cannot drive to (", cells[1].x, ", ", cells[1].y, ")")};
        // Two steps make one move, so steps 0 and 1 are move 0, and steps 2 and 3 are move 1.
        const Outcome o = rules.Apply(s, {car, dest}, static_cast<int>(i / 2));
        // A win counts only on the last pair; an earlier one falls through to the message below.
        if (o == Outcome::Won && i + 2 == steps.size()) return {};
        if (o != Outcome::Playing)
            return {Cat("step ", i + 1, ": the level ends (", ToString(o), ") before the last step")};
    }
    return {"the steps end before the level is won"};
}

}  // namespace levels
