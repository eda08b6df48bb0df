// SDL events turned into Input state: y flips up, fingers scale to pixels and take ids
// from 1, mouse events SDL makes up from touches are dropped.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"

namespace engine {
namespace {

// Feeds hand-built SDL events through SdlInput::Handle and reads the outcome back from the static
// Input state. That state outlives a test, so the fixture resets it on the way in and on the way
// out. The test runs its events in sequence with no reset between them, so later checks rely on
// the mouse button still being held from the first event.
class SdlInputTest : public ::testing::Test {
protected:
    SdlInputTest() { Input::Reset(); }
    ~SdlInputTest() override { Input::Reset(); }
    // The window is 200 by 100 pixels, which the expected positions are worked out from. Handle
    // must return true even for an event it drops.
    static void Feed(const SDL_Event& e) { EXPECT_TRUE(SdlInput::Handle(e, 200, 100)); }
};

TEST_F(SdlInputTest, MouseTouchesKeysAndText) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 0;  // the top row
    Feed(e);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Flipped as height - 1 - y: 100 - 1 - 0 = 99.
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 99.0f);

    // SDL_Event is a union, so bytes left by the last event would be read as fields of the next
    // one.
    e = {};
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = SDL_TOUCH_MOUSEID;
    Feed(e);
    EXPECT_TRUE(Input::GetMouseButton(0)) << "a made-up mouse release from a touch is dropped";

    e = {};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 0;
    e.tfinger.x = 0.25f;
    e.tfinger.y = 0.75f;
    Feed(e);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1) << "pointer 0 stays the mouse's";
    // x is 0.25 * 200 = 50 and y is (1 - 0.75) * 100 = 25, without the extra - 1 that the mouse
    // row takes.
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 50.0f);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 25.0f);

    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_BACKSPACE;
    Feed(e);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
    e.key.keysym.sym = SDLK_q;
    Feed(e);
    EXPECT_TRUE(Input::GetKey(KeyCode::Q));

    e = {};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", "h\xC3\xA9");
    Feed(e);
    EXPECT_EQ(Input::inputString(), "h\xC3\xA9");

    e = {};
    e.type = SDL_WINDOWEVENT;
    // A window event is not input, so Handle reports it as not taken.
    EXPECT_FALSE(SdlInput::Handle(e, 200, 100));
}

}  // namespace
}  // namespace engine
