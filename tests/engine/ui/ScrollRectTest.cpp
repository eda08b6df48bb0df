// Scroll rects: clamping, elastic pull-back, inertia, normalized position and the wheel.
#include "UiTestSupport.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace engine::uitest {
namespace {

/// A 400 × 400 viewport at (100, 100) with 400 × 1200 content hanging from its top.
class ScrollRectTest : public UiTest {
protected:
    // Content anchor and pivot share the top-left corner, so y is 0 with the top showing and 1200
    // - 400 = 800 at the bottom end. The closing Frame runs with the listener already attached, so
    // a test that counts events must clear changes first.
    ScrollRectTest() {
        view = Rect("Viewport", nullptr, {0, 0}, {0, 0}, {100, 100}, {400, 400}, {0, 0});
        view->gameObject()->AddComponent<Image>();
        content = Rect("Content", view, {0, 1}, {0, 1}, {0, 0}, {400, 1200}, {0, 1});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->onValueChanged.AddListener([this](const Vector2& p) { changes.push_back(p); });
        Frame();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) Frame();
    }
    float y() const { return content->anchoredPosition().y; }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<Vector2> changes;
};

TEST_F(ScrollRectTest, NormalizedPositionMapsToTheContentsHiddenRange) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << "the top shows first";
    struct Case {
        float normalized, anchoredY;
    };
    // The position runs from 1 at the top to 0 at the bottom, so y = (1 - normalized) * 800; 0.25
    // gives 600. The next checks rely on that case being last.
    for (Case c : {Case{0.0f, 800.0f}, Case{0.5f, 400.0f}, Case{1.0f, 0.0f}, Case{0.25f, 600.0f}}) {
        scroll->set_verticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(y(), c.anchoredY, 1e-3f) << c.normalized;
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalized, 1e-5f);
    }
    // Four positions were set without a frame between them; only the last one is expected to be
    // reported.
    changes.clear();
    Frame();
    ASSERT_EQ(changes.size(), 1u) << "the frame after a move reports it once";
    EXPECT_NEAR(changes[0].y, 0.25f, 1e-5f);
    Frame();
    EXPECT_EQ(changes.size(), 1u) << "no move, no event";
    scroll->set_verticalNormalizedPosition(std::nanf(""));
    // 600 is what the last case of the loop left behind.
    EXPECT_NEAR(y(), 600.0f, 1e-3f) << "a NaN position is ignored";
}

TEST_F(ScrollRectTest, ClampedContentStopsAtItsEnds) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    ScriptedInput::Get().Drag({300, 200}, {300, 1400}, 6);  // up by 1200: past the bottom end
    Run(10);
    EXPECT_NEAR(y(), 800.0f, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-5f);
    ScriptedInput::Get().Drag({300, 400}, {300, 110}, 3);  // down past the top end
    // The drag itself covers only 290 of the 800 units back to the top; the other 510 must come
    // from coasting after release, hence the longer run.
    Run(40);
    EXPECT_NEAR(y(), 0.0f, 1e-3f);
    EXPECT_NEAR(content->anchoredPosition().x, 0.0f, 1e-5f) << "the horizontal axis is off";
}

TEST_F(ScrollRectTest, ElasticContentOverstretchesThenSpringsBack) {
    // With inertia off, a release velocity cannot blur the result: after the release only the
    // elastic pull moves the content.
    scroll->inertia = false;
    ScriptedInput::Get().Press({300, 200});
    ScriptedInput::Get().Move({300, 220});
    ScriptedInput::Get().Move({300, 100 + 0});  // pull down by 100 past the top end
    Run(3);
    EXPECT_LT(y(), 0.0f) << "dragged past the edge";
    // The pointer ends 100 below where it was pressed, so content that followed it one to one
    // would reach -100.
    EXPECT_GT(y(), -100.0f) << "with resistance";
    ScriptedInput::Get().Release({300, 100});
    // One second of frames; the wide tolerance below accepts a spring that has almost settled.
    Run(60);
    EXPECT_NEAR(y(), 0.0f, 0.5f) << "sprung back after release";
}

TEST_F(ScrollRectTest, InertiaCarriesTheContentAndDecays) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    // Starts at y = 400, halfway, so the 120-unit drag leaves room to coast before the clamp at
    // 800.
    scroll->set_verticalNormalizedPosition(0.5f);
    ScriptedInput::Get().Drag({300, 200}, {300, 320}, 3);  // fast upward fling
    Run(5);
    float afterRelease = y();
    // Fatal, because the checks that follow mean nothing unless the release left an upward
    // velocity.
    ASSERT_GT(scroll->velocity().y, 0.0f);
    Run(5);
    EXPECT_GT(y(), afterRelease) << "keeps moving after release";
    float v = scroll->velocity().y;
    Run(120);
    EXPECT_LT(scroll->velocity().y, v);
    EXPECT_LE(y(), 800.0f + 1e-3f) << "still clamped";
    scroll->inertia = false;
    scroll->set_velocity({0, 500});
    // A single frame must drop the velocity of 500 set by hand, not merely reduce it.
    Run(1);
    EXPECT_EQ(scroll->velocity().y, 0.0f) << "without inertia nothing coasts";
}

TEST_F(ScrollRectTest, WheelScrollsAndSmallContentCannotScroll) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->scrollSensitivity = 50;
    ScriptedInput::Get().Wheel({300, 300}, {0, -2});  // wheel down: show what lies below
    Run(2);
    // Two notches down at a sensitivity of 50 move the content up by 100.
    EXPECT_NEAR(y(), 100.0f, 1e-3f);
    // Ten notches up ask for 500 units with only 100 left, so the clamp has to stop the content at
    // 0.
    ScriptedInput::Get().Wheel({300, 300}, {0, 10});
    Run(2);
    EXPECT_NEAR(y(), 0.0f, 1e-3f) << "clamped at the top";

    content->set_sizeDelta({400, 300});
    // A 300-unit content in a 400-unit view has no hidden range to divide by; the position must
    // still be a definite 0.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    ScriptedInput::Get().Drag({300, 200}, {300, 400}, 4);
    Run(8);
    EXPECT_NEAR(y(), 0.0f, 1e-3f) << "content shorter than the view stays put";
}

}  // namespace
}  // namespace engine::uitest
