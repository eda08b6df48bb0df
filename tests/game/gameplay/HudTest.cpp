/*
 * Drives the HUD's move counter, countdown, level number, tutorial and hand marker through the
 * board fixture and checks what they show or post. Time passes by running frames, so a countdown
 * is given its seconds, started, and then stepped. The level number and the tutorial depend on the
 * shared LevelSetting instance, whose first level id has to be set before the level info or the
 * board is built. The tutorial tests then send taps through the board and watch the guide's
 * current cell move along with them.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "game/data/LevelSetting.h"
#include "game/gameplay/GameGuideLayer.h"
#include "game/gameplay/UIHandGuide.h"
#include "game/gameplay/UILevelNumber.h"
#include "tests/game/gameplay/BoardFixture.h"

namespace game::testing {
namespace {

class HudTest : public BoardFixture {
protected:
    UITimerCountDown* timer() { return hud->Text_Timer.get(); }
    // Runs frames of kDt until s seconds have gone by. The small slack keeps accumulated rounding
    // from adding one frame too many. Callers ask for slightly more than whole seconds, such as
    // 1.05, to be clearly past a tick.
    void Seconds(float s) {
        for (float t = 0; t < s - 1e-4f; t += kDt) Frame();
    }
};

// A move count of 0 becomes 999. Otherwise the count is used as it is and sets the time: 7 moves *
// 3 seconds = 21.
TEST_F(HudTest, LevelInfoGivesMovesOr999AndThreeSecondsAMove) {
    auto level = Level({".."}, 0);
    hud->SetLevelInfo(level);
    EXPECT_EQ(hud->MoveCount, 999);
    level.moveCount = 7;
    hud->SetLevelInfo(level);
    EXPECT_EQ(hud->MoveCount, 7);
    EXPECT_EQ(timer()->Time(), 21);
    EXPECT_EQ(timer()->TimeMax, 21);
}

TEST_F(HudTest, CountdownRunsOnGameTimeAndPostsItsCommandAtZero) {
    timer()->SetInfo(3, true);
    timer()->Begin();
    Seconds(1.05f);
    EXPECT_EQ(timer()->Time(), 2);
    // The time scale is global, so it is put back to 1 right after the wait; left at 0 it would
    // freeze the rest of the countdown.
    engine::Time::timeScale = 0;
    Seconds(2);
    engine::Time::timeScale = 1;
    EXPECT_EQ(timer()->Time(), 2);  // a time scale of 0 stops it
    timer()->Pause();
    Seconds(1.1f);
    EXPECT_EQ(timer()->Time(), 2);
    timer()->Resume();
    Seconds(2.1f);
    EXPECT_EQ(timer()->Time(), 0);
    EXPECT_EQ(timer()->status, UITimerCountDown::Stopped);
    // The frames run about 0.15 seconds past zero, so a count of 1 also shows that the command is
    // not posted again.
    EXPECT_EQ(bus.Count("GameCountdownOver"), 1);
}

TEST_F(HudTest, WarningStartsAtItsSecondAndExtraTimeEndsIt) {
    timer()->isChangeTimeUpOnEnd = true;
    timer()->SetInfo(12, true);
    timer()->Begin();
    // From 12, the first wait leaves 11 and the state is still Running; the second reaches 10,
    // where the warning begins. Adding 20 gives 30, which is above the old maximum of 12 and so
    // replaces it.
    Seconds(1.05f);
    EXPECT_EQ(timer()->status, UITimerCountDown::Running);
    Seconds(1.0f);
    EXPECT_EQ(timer()->Time(), 10);
    EXPECT_EQ(timer()->status, UITimerCountDown::Warning);
    timer()->TimeAdd(20);
    EXPECT_EQ(timer()->Time(), 30);
    EXPECT_EQ(timer()->TimeMax, 30);  // grows with the larger value
    EXPECT_EQ(timer()->status, UITimerCountDown::Running);

    timer()->Stop();
    timer()->TimeAdd(5);  // a stopped countdown starts again
    EXPECT_EQ(timer()->status, UITimerCountDown::Running);
}

// The Start colour belongs to a full bar and the End colour to an empty one. Inputs are clamped to
// 0..1, so 7 acts as 1 and -1 as 0.
TEST_F(HudTest, FillColourRunsFromTheEmptyToTheFullColour) {
    auto full = engine::Color::HSVToRGB(timer()->hslColor_Start.x, timer()->hslColor_Start.y,
                                        timer()->hslColor_Start.z);
    auto empty =
        engine::Color::HSVToRGB(timer()->hslColor_End.x, timer()->hslColor_End.y, timer()->hslColor_End.z);
    EXPECT_EQ(timer()->LerpColor(1), full);
    EXPECT_EQ(timer()->LerpColor(7), full);  // clamped
    EXPECT_EQ(timer()->LerpColor(-1), empty);
}

TEST_F(HudTest, LevelNumberShowsTheNextLevelIdPlusItsOffset) {
    auto* number = engine::GameObject::Create("Level", hud->transform())->AddComponent<UILevelNumber>();
    number->Offset = 1;
    hud->Text_Level = number;
    // Stored id 4 plus the offset of 1 gives the 5 in the text.
    LevelSetting::GetInstance()->LevelIds[0] = 4;
    hud->SetLevelInfo(Level({".."}, 3));
    EXPECT_EQ(number->text(), "Level 5");
}

TEST_F(HudTest, TheTutorialTakesTapsOnlyOnItsCellAndEndsAfterItsLastStep) {
    FillPools();
    auto* guide = engine::GameObject::Create("Guide")->AddComponent<GameGuideLayer>();
    guide->guideLayer = guide->gameObject()->AddComponent<engine::CanvasGroup>();
    board->guideLayer = guide;
    LevelSetting::GetInstance()->LevelIds[0] = 0;
    LevelSetting::GetInstance()->type = LevelType::Normal;
    Frame();

    // Level 0 as shipped, with its steps: the car's cell, then its parking cell.
    auto set = engine::Resources::Load<LevelConfigData>("Levels/All_Level_Config");
    ASSERT_TRUE(set && set->GetFromIndex(0));
    const LevelJsonData level = *set->GetFromIndex(0);
    ASSERT_EQ(level.people.size(), 1u);
    const Vector2Int car = level.people[0].initialPos, home = level.people[0].targetPos;
    // A cell that is neither step's, and one beside the car that is not its parking cell.
    const Vector2Int elsewhere = car.x == 1 && car.y == 1 ? Vector2Int{0, 0} : Vector2Int{1, 1};
    // Takes the neighbour one column over, or one row over if that neighbour is the parking cell.
    // For a car at (0, 0) that is (0, 1), or (1, 0) when home is (0, 1).
    const Vector2Int aside = Vector2Int{car.x, car.y == 0 ? 1 : car.y - 1} == home
                                 ? Vector2Int{car.x == 0 ? 1 : car.x - 1, car.y}
                                 : Vector2Int{car.x, car.y == 0 ? 1 : car.y - 1};
    ASSERT_FALSE(elsewhere == home);
    Build(level);
    ASSERT_TRUE(guide->isGuide);
    // The guide is on as soon as the level is built, but its first cell is read after two frames
    // have run.
    Frame();
    Frame();
    EXPECT_EQ(guide->CurrentPos, car);
    Tap(elsewhere);  // not the tutorial's cell: nothing
    EXPECT_FALSE(board->isSelect());
    Tap(car);
    EXPECT_TRUE(board->isSelect());
    EXPECT_EQ(guide->CurrentPos, home);
    Tap(aside);  // not the step's cell: no move
    EXPECT_EQ(board->MoveCount(), level.moveCount);
    Tap(home);
    // The car has to finish its drive before the tutorial's end and the win can be checked.
    Settle();
    EXPECT_FALSE(guide->isGuide);
    EXPECT_EQ(bus.Count("GameWin"), 1);
}

TEST_F(HudTest, TheTutorialStaysOffPastItsLevels) {
    FillPools();
    auto* guide = engine::GameObject::Create("Guide")->AddComponent<GameGuideLayer>();
    board->guideLayer = guide;
    LevelSetting::GetInstance()->LevelIds[0] = 50;
    Frame();
    auto level = Level({"..", ".P"}, 4);
    level.people.push_back({{0, 0}, {1, 1}});
    Build(level);
    EXPECT_FALSE(guide->isGuide);
    Tap({0, 0});
    EXPECT_TRUE(board->isSelect());  // any cell reacts
}

TEST_F(HudTest, HandMarkerFollowsItsCommands) {
    auto* root = engine::GameObject::Create("Hand");
    // Adding the component to an active object would wake it before trans is set.
    root->SetActive(false);  // wakes once its marker is wired
    auto* marker = root->AddComponent<UIHandGuide>();
    auto* hand = engine::GameObject::Create("Marker", root->transform());
    marker->trans = hand->transform();
    root->SetActive(true);
    EXPECT_FALSE(hand->activeSelf());
    UIHandGuide::ShowHandGuide({1, 2, 3});
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_EQ(hand->transform()->position(), (engine::Vector3{1, 2, 3}));
    UIHandGuide::HideHandGuide();
    EXPECT_FALSE(hand->activeSelf());
}

}  // namespace
}  // namespace game::testing
