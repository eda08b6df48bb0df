// A board laid out with pieces that an earlier level used looks and plays exactly as one laid
// out with new pieces. The pools hold just what the levels need, so every car, model, site,
// label, bomb and key of the level under test was handed out before, and the earlier levels
// leave behind what play leaves: cars parked or driving, a car selected, a key taken with its
// gates still opening, bombs ticked, a win with its effects pending.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/game/gameplay/BoardFixture.h"
#include "tests/game/gameplay/BoardLines.h"

namespace game::testing {
namespace {

struct Move {
    Vector2Int from, to;
    bool settle = true;  ///< false: the next tap comes while the car still drives
};

struct Scripted {
    LevelJsonData level;
    std::vector<Move> moves;
    Vector2Int selectAtEnd{-1, -1};  ///< a car left selected when the level is removed
};

/// The level under test, 4 x 4: a key whose gates wall the bomb car off, a car that lands on
/// another's site first, a move with no way, and the win.
Scripted LevelUnderTest() {
    Scripted s;
    s.level = Level({"....", "....", "....", "PPP."}, 8);
    s.level.people = {{{0, 3}, {3, 2}}, {{0, 0}, {3, 0}}, {{2, 3}, {3, 1}}};
    s.level.bombs = {{{0, 0}, 4}};
    s.level.obstacles = {{{{1, 0}, {1, 1}, {1, 2}}, {0, 3}}};
    s.moves = {{{0, 0}, {2, 0}},   // walled off: no way
               {{2, 3}, {3, 0}},   // onto the bomb car's site
               {{0, 3}, {3, 2}},   // the key opens the gates
               {{3, 0}, {3, 1}},   // from the wrong site home
               {{0, 0}, {3, 0}}};  // the last car home: the win
    return s;
}

/// Another 4 x 4 level, left half played: two cars driving, the key's gates opening, a parked
/// car selected.
Scripted SameSizeBefore() {
    Scripted s;
    s.level = Level({"....", "....", "....", "P.PP"}, 9);
    s.level.people = {{{3, 3}, {3, 3}}, {{0, 0}, {3, 2}}, {{0, 3}, {3, 0}}};
    s.level.bombs = {{{0, 3}, 3}};
    s.level.obstacles = {{{{2, 0}, {2, 1}, {2, 2}}, {0, 0}}};
    s.moves = {{{0, 3}, {1, 3}}, {{0, 0}, {0, 1}, false}, {{1, 3}, {2, 3}, false}};
    s.selectAtEnd = {3, 3};
    return s;
}

/// A 3 x 5 level (as many labels, another size), played to its win.
Scripted OtherSizeBefore() {
    Scripted s;
    s.level = Level({".....", ".....", "PP.P."}, 9);
    s.level.people = {{{0, 0}, {2, 1}}, {{0, 4}, {2, 3}}, {{1, 2}, {2, 0}}};
    s.level.bombs = {{{0, 4}, 2}};
    s.level.obstacles = {{{{1, 0}, {1, 1}}, {0, 0}}};
    s.moves = {{{1, 2}, {2, 0}}, {{0, 4}, {2, 3}}, {{0, 0}, {2, 1}}};
    return s;
}

class BoardReuseTest : public BoardFixture {
protected:
    /// Just what the levels need of the board's own pieces; the effects have room to spare.
    static std::vector<std::pair<std::string, int>> TightPools() {
        std::vector<std::pair<std::string, int>> counts = {
            {"Game/MoveAgent", 3}, {"Game/Car/Car_Sedan", 3}, {"Game/Ground_Parking", 3}, {"Game/Block_Text", 8},
            {"Game/Bomb", 1},      {"Game/Key", 1},           {"Game/Obstacle", 3}};
        for (const auto& p : PiecePaths())
            if (p.starts_with("Effect/")) counts.emplace_back(p, 6);
        return counts;
    }

    /// A new board on new pools, as a run starts.
    void FreshBoard() {
        if (board) engine::Destroy(board->gameObject());
        pools->DestoryPool.Clear(true);
        pools->SetParent(engine::GameObject::Create("Pool")->transform());
        Frame();
        auto* boardObj = engine::GameObject::Create("Board");
        board = boardObj->AddComponent<GameManager>();
        board->GroundRoot = boardObj->transform();
        board->camera = cam;
        board->GameUI = hud;
        Frame();
        FillPools(TightPools());
        bus = BusLog{};
    }

    void Hold(float seconds) {
        for (float t = 0; t < seconds; t += kDt) Frame();
    }

    /// Plays a level's moves and leaves it as they leave it; then the board removes it.
    void PlayBefore(const Scripted& s) {
        Build(s.level);
        for (const Move& m : s.moves) {
            Tap(m.from);
            Tap(m.to);
            if (m.settle) Settle();
        }
        if (s.selectAtEnd.x >= 0) Tap(s.selectAtEnd);
        Frame();
        board->RemoveLevel();
    }

    /// The level under test: its layout, then after each move (each selection held a second)
    /// the selected look, the board and the commands posted, then the board once at rest.
    std::vector<std::string> PlayUnderTest(const Scripted& s) {
        bus = BusLog{};
        Build(s.level);
        std::vector<std::string> lines = BoardLines(*board);
        size_t posted = bus.cmds.size();
        for (const Move& m : s.moves) {
            lines.push_back("move " + board_lines::Cell(m.from) + " to " + board_lines::Cell(m.to));
            Tap(m.from);
            Hold(1);
            lines.push_back(SelectedLook(*board));
            Tap(m.to);
            Settle();
            for (const std::string& l : BoardLines(*board)) lines.push_back(l);
            for (; posted < bus.cmds.size(); ++posted) lines.push_back("posted " + bus.cmds[posted]);
        }
        Hold(2);  // the arrival effects and the gates' animations run out
        for (const std::string& l : BoardLines(*board)) lines.push_back(l);
        lines.push_back("status " + std::to_string(bus.status) + ", wins " + std::to_string(bus.wins) +
                        ", fails " + std::to_string(bus.overReasons.size()));
        return lines;
    }
};

TEST_F(BoardReuseTest, ALevelOnUsedPiecesLooksAndPlaysAsOnNewOnes) {
    const Scripted underTest = LevelUnderTest();
    FreshBoard();
    const std::vector<std::string> alone = PlayUnderTest(underTest);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(bus.wins, 1);
    EXPECT_TRUE(bus.overReasons.empty());

    const std::pair<const char*, Scripted> befores[] = {{"after a level of its size", SameSizeBefore()},
                                                        {"after a level of another size", OtherSizeBefore()}};
    for (const auto& [what, before] : befores) {
        SCOPED_TRACE(what);
        FreshBoard();
        PlayBefore(before);
        ExpectSameLines(alone, PlayUnderTest(underTest), what);
    }
}

}  // namespace
}  // namespace game::testing
