// tests/tools/levels/RulesTest.cpp
#include <gtest/gtest.h>

#include "tests/tools/levels/LevelFixture.h"
#include "tools/levels/model/Rules.h"

namespace levels {
namespace {

using test::AddCar;
using test::Draw;

TEST(RulesTest, KeyOpensItsGatesWhenItsCarrierMoves) {
    // Car 0 carries the key; the gate column walls car 1 off from its target (2, 2).
    auto l = Draw({".#...", ".#...", ".#PP."});
    // The carrier has to be added first, because AddCar puts the key of the drawn gates on the
    // first car.
    AddCar(l, {0, 4}, {2, 3});
    AddCar(l, {0, 0}, {2, 2});
    const BoardModel b(l);
    const Rules rules(b);
    PuzzleState s = rules.Start();
    // The three gates fill column 1, so car 1 in column 0 is shut in until they open.
    EXPECT_FALSE(Has(rules.Destinations(s, 1), b.Id({2, 2})));
    // The carrier's own first move is searched with its gates still closed.
    EXPECT_FALSE(Has(rules.Destinations(s, 0), b.Id({0, 1})));
    EXPECT_FALSE(Has(rules.Destinations(s, 0), b.Id({0, 0})));
    EXPECT_TRUE(Has(rules.Destinations(s, 0), b.Id({2, 3})));
    // The destination (0, 3) is not the carrier's target: leaving its start cell is enough to open
    // the gates. The last argument is the number of moves already made.
    ASSERT_EQ(rules.Apply(s, {0, b.Id({0, 3})}, 0), Outcome::Playing);
    EXPECT_EQ(rules.ClosedGates(s), CellMask{0});
    EXPECT_TRUE(Has(rules.Destinations(s, 1), b.Id({2, 2})));
}

TEST(RulesTest, GateSharedByTwoKeysOpensWithEither) {
    auto l = Draw({"...", "...", "PP."});
    AddCar(l, {0, 0}, {2, 0});
    AddCar(l, {0, 2}, {2, 1});
    // Two separate keys, one on each car, list the same gate cell (1, 1).
    l.obstacles = {{{{1, 1}}, {0, 0}}, {{{1, 1}}, {0, 2}}};
    const BoardModel b(l);
    const Rules rules(b);
    PuzzleState s = rules.Start();
    EXPECT_EQ(rules.ClosedGates(s), Bit(b.Id({1, 1})));
    // Only car 1 moves, and the gate opens although the key on car 0 has not been used.
    rules.Apply(s, {1, b.Id({1, 2})}, 0);
    EXPECT_EQ(rules.ClosedGates(s), CellMask{0});
}

struct BombCase {
    const char* name;
    int bombTimes;
    int otherMoves;  ///< moves of the other car before the carrier drives home
    Outcome homing;  ///< what the carrier's homing move leads to
};

class RulesBombTest : public ::testing::TestWithParam<BombCase> {};

// The other car first makes `otherMoves` moves, then the carrier drives home. With a fuse of 2,
// homing as move 2 is in time and homing as move 3 fails; with a fuse of 0 even homing as move 1
// is too late.
TEST_P(RulesBombTest, BombSurvivesExactlyBombTimesMoves) {
    const BombCase& c = GetParam();
    auto l = Draw({"....", "....", "PP.."});
    AddCar(l, {0, 0}, {2, 0});  // carrier
    AddCar(l, {0, 3}, {2, 1});
    l.bombs.push_back({{0, 0}, c.bombTimes});
    const BoardModel b(l);
    const Rules rules(b);
    PuzzleState s = rules.Start();
    int moves = 0;
    for (; moves < c.otherMoves; ++moves) {
        // The other car shuttles between (1, 3) and (0, 3) and never parks on its target, so no
        // move here can win the level.
        const int dest = b.Id(moves % 2 == 0 ? GridPos{1, 3} : GridPos{0, 3});
        const Outcome o = rules.Apply(s, {1, dest}, moves);
        // The move being made is number moves + 1. With a fuse of 2 the third move gives 3 > 2,
        // and the level ends before the carrier gets its turn.
        if (moves + 1 > c.bombTimes) {
            ASSERT_EQ(o, Outcome::FailBomb) << c.name;
            return;
        }
        ASSERT_EQ(o, Outcome::Playing) << c.name;
    }
    EXPECT_EQ(rules.Apply(s, {0, b.Id({2, 0})}, moves), c.homing) << c.name;
    // Going on makes sense only while the level is running. The carrier then leaves its site and
    // returns, with 2, 3 and 4 moves already made, all past the fuse of 2 in that case.
    if (c.homing != Outcome::Playing) return;
    // Home once, the bomb is gone for good: later moves never set it off.
    for (int more = 0; more < 3; ++more, ++moves)
        ASSERT_EQ(rules.Apply(s, {0, b.Id(more % 2 == 0 ? GridPos{1, 0} : GridPos{2, 0})}, moves + 1),
                  Outcome::Playing);
}

// The tests are named by index because GoogleTest does not allow spaces in parameter names; the
// readable names appear in the failure messages instead.
INSTANTIATE_TEST_SUITE_P(Cases, RulesBombTest,
                         ::testing::Values(BombCase{"home on the last live move", 2, 1, Outcome::Playing},
                                           BombCase{"home one move late", 2, 2, Outcome::FailBomb},
                                           BombCase{"third move of the other car", 2, 3, Outcome::FailBomb},
                                           BombCase{"zero fails on the first move", 0, 0, Outcome::FailBomb}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(RulesTest, BombOnACarLaidOutHomeIsDead) {
    auto l = Draw({"...", "PP."});
    AddCar(l, {1, 0}, {1, 0});
    AddCar(l, {0, 2}, {1, 1});
    // A fuse of 0 would fail the level on the first move if the bomb were live, so the win below
    // shows that it is not.
    l.bombs.push_back({{1, 0}, 0});
    const BoardModel b(l);
    const Rules rules(b);
    PuzzleState s = rules.Start();
    EXPECT_FALSE(rules.BombLive(s, 0));
    EXPECT_EQ(rules.Apply(s, {1, b.Id({1, 1})}, 0), Outcome::Won);
}

TEST(RulesTest, LastMoveMayBringTheLastCarHome) {
    auto l = Draw({"...", "PP."}, 2);
    AddCar(l, {0, 0}, {1, 0});
    AddCar(l, {0, 2}, {1, 1});
    const BoardModel b(l);
    const Rules rules(b);
    PuzzleState s = rules.Start();
    EXPECT_EQ(rules.Apply(s, {0, b.Id({1, 0})}, 0), Outcome::Playing);
    // This is move 2 of 2: the win has to be decided ahead of the used-up move limit.
    EXPECT_EQ(rules.Apply(s, {1, b.Id({1, 1})}, 1), Outcome::Won);

    PuzzleState wasted = rules.Start();
    EXPECT_EQ(rules.Apply(wasted, {1, b.Id({1, 2})}, 0), Outcome::Playing);
    // Car 0 gets home on the last move, but car 1 is still on (1, 2), so the level ends for want
    // of moves.
    EXPECT_EQ(rules.Apply(wasted, {0, b.Id({1, 0})}, 1), Outcome::FailMoveOut);
}

// The whole mask is compared, so it also shows that a car's own cell is no destination, while the
// free target of another car, here (1, 1), is one.
TEST(RulesTest, CarsAndClosedGatesAreNotDestinations) {
    auto l = Draw({"..#", "PP."});
    AddCar(l, {0, 0}, {1, 0});
    AddCar(l, {0, 1}, {1, 1});
    const BoardModel b(l);
    const Rules rules(b);
    const PuzzleState s = rules.Start();
    // Car 0 goes round by the bottom row; car 1's cell and the gate on (0, 2) stay out.
    EXPECT_EQ(rules.Destinations(s, 0), Bit(b.Id({1, 0})) | Bit(b.Id({1, 1})) | Bit(b.Id({1, 2})));
}

}  // namespace
}  // namespace levels
