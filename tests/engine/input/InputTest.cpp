/*
 * Feeds mouse, touch, key and text events into the static Input state and checks what is readable
 * before and after a frame ends. Changes such as "down", "up" and typed text last until the next
 * Frame(), while held buttons, keys and fingers stay. The last two tests let ScriptedInput produce
 * the events, one step for each frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

namespace engine {
namespace {

class InputTest : public ::testing::Test {
protected:
    // Input is static and outlives a test, so a key left down by one test would reach the next
    // without this reset.
    InputTest() { Input::Reset(); }
    void Frame() { rt.Step(1.0f / 60, 0); }
    Runtime rt;
};

TEST_F(InputTest, MouseButtonTransitionsLastOneFrame) {
    Input::FeedMouseButton(0, true, {10, 20});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 20, 0));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::FeedMouseButton(0, false, {11, 20});
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(7)) << "an unknown button reads as up";
}

TEST_F(InputTest, TouchPhasesFollowTheFinger) {
    Input::FeedTouch(3, TouchPhase::Began, {5, 5});
    Input::FeedTouch(3, TouchPhase::Moved, {6, 5});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began) << "a touch that began this frame reads as Began";
    Frame();
    // The finger is still down but sent nothing since the last frame, so its phase falls back to
    // Stationary.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::FeedTouch(3, TouchPhase::Moved, {9, 7});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Measured from the last position of the previous frame: (9, 7) - (6, 5) = (3, 2).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(3, 2));
    Input::FeedTouch(3, TouchPhase::Ended, {9, 7});
    // A lifted finger can still be read until the frame ends; only then does the count drop.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    Input::FeedTouch(4, TouchPhase::Moved, {1, 1});
    EXPECT_EQ(Input::touchCount(), 0) << "a move of a finger that is not down is ignored";
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0) << "out of range gives a default touch";
}

TEST_F(InputTest, KeysAndTextClearAtFrameEnd) {
    Input::FeedKey(KeyCode::Return, true);
    Input::FeedText("hé");
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
    EXPECT_TRUE(Input::anyKeyDown());
    EXPECT_EQ(Input::inputString(), "hé");
    Frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::Return));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_FALSE(Input::GetKey(KeyCode::Count)) << "out-of-range key codes read as up";
}

TEST_F(InputTest, ScriptedTapIsDownThenUpInConsecutiveFrames) {
    // The first press is fed at once, before a frame has run. The second tap waits until the first
    // has been pressed and released, so the two fingers never overlap.
    ScriptedInput::Get().Tap({100, 200}, 0);
    ScriptedInput::Get().Tap({300, 400}, 1);
    // Frame 1: first finger down.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frame();
    // Frame 2: first finger up.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(300, 400));
    // This frame brings the release of the second finger, and the next one removes the touch and
    // leaves the script idle.
    Frame();
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(ScriptedInput::Get().idle());
}

TEST_F(InputTest, ScriptedDragMovesInSteps) {
    // 100 units in 4 steps are 25 for each frame. The press at 0 and the release at the end point
    // take a frame of their own, which gives six samples with 100 twice.
    ScriptedInput::Get().Drag({0, 0}, {100, 0}, 4);
    std::vector<float> xs;
    for (int i = 0; i < 6; ++i) {
        // Sampled before stepping, so the first entry is the press itself; -1 would mark a frame
        // without a touch.
        xs.push_back(Input::touchCount() ? Input::GetTouch(0).position.x : -1);
        Frame();
    }
    EXPECT_EQ(xs, (std::vector<float>{0, 25, 50, 75, 100, 100}));
    EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
}  // namespace engine
