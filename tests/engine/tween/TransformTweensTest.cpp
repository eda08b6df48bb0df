/*
 * Checks the ready-made tweens that move, scale, rotate, shake and punch a Transform or take it
 * along a jump or path, and the colour ones that work through a getter and setter. Tests make a
 * tween, advance frames and read the result back. Many end values are compared with EXPECT_EQ, so
 * a result that is merely close fails; points on the way usually get a tolerance.
 */
#include <gtest/gtest.h>

#include <string>

#include "TweenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/ColorTweens.h"
#include "engine/tween/TransformTweens.h"

namespace engine::test {
namespace {

class TransformTweensTest : public TweenTest {
protected:
    void SetUp() override {
        parent = GameObject::Create("parent")->transform();
        // With the parent at x = 100, world and local positions differ by 100, so a tween that
        // mixes them up misses its target.
        parent->set_position({100, 0, 0});
        t = GameObject::Create("piece", parent)->transform();
    }
    Transform* parent = nullptr;
    Transform* t = nullptr;
};

TEST_F(TransformTweensTest, ShortcutsEndExactlyOnTheirTarget) {
    struct Case {
        const char* name;
        Tween (*make)(Transform*);
        Vector3 (*read)(Transform*);
        Vector3 end;
    };
    const Case cases[] = {
        {"move",
         [](Transform* x) {
             return DOMove(x, {100.3f, 0.7f, -2.9f}, 0.35f);
         },
         [](Transform* x) { return x->position(); },
         {100.3f, 0.7f, -2.9f}},
        {"local move",
         [](Transform* x) {
             return DOLocalMove(x, {0.3f, 0.7f, -2.9f}, 0.35f);
         },
         [](Transform* x) { return x->localPosition(); },
         {0.3f, 0.7f, -2.9f}},
        {"scale",
         [](Transform* x) {
             return DOScale(x, {1.3f, 0.1f, 2.0f}, 0.35f);
         },
         [](Transform* x) { return x->localScale(); },
         {1.3f, 0.1f, 2.0f}},
        {"uniform scale",
         [](Transform* x) { return DOScale(x, 1.2f, 0.35f); },
         [](Transform* x) { return x->localScale(); },
         {1.2f, 1.2f, 1.2f}},
        {"jump",
         [](Transform* x) {
             return DOJump(x, {103, 0, 1}, 2, 2, 0.35f);
         },
         [](Transform* x) { return x->position(); },
         {103, 0, 1}},
        {"path",
         [](Transform* x) {
             return DOPath(x, {{101, 0, 0}, {101, 1.3f, 0}}, 0.35f, PathType::CatmullRom);
         },
         [](Transform* x) { return x->position(); },
         {101, 1.3f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the previous case, since the cases share one transform.
        t->set_localPosition({0, 0, 0});
        t->set_localScale({1, 1, 1});
        // OutBack runs past the target and comes back, so the exact end has to be reached at the
        // finish, whatever the curve did. 25 frames of 1/60 s are 0.417 s, longer than the 0.35 s
        // tween.
        c.make(t).SetEase(Ease::OutBack);
        Frames(25, 1.0f / 60);
        EXPECT_EQ(c.read(t), c.end);
    }
}

TEST_F(TransformTweensTest, RotateTakesTheShortWayUnlessRelative) {
    t->set_localEulerAngles({0, 350, 0});
    // From 350 to 10 is 20 degrees through 0, so halfway is 0; the long way round would be at 180.
    DOLocalRotate(t, {0, 10, 0}, 1.0f);
    Frames(5);
    EXPECT_NEAR(Mathf::DeltaAngle(t->localEulerAngles().y, 0.0f), 0.0f, 0.01f) << "through 0, not back round";
    Frames(6);
    EXPECT_EQ(t->localRotation(), Quaternion::Euler(0, 10, 0));

    t->set_localEulerAngles({0, 0, 0});
    // Relative takes 360 as a turn to make, which stands at 180 halfway. As an absolute target it
    // would equal the start and nothing would move.
    DOLocalRotate(t, {0, 360, 0}, 1.0f).SetRelative();
    Frames(5);
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), Quaternion::Euler(0, 180, 0)), 0.0f, 0.05f)
        << "a full turn";

    const Quaternion end = Quaternion::Euler(30, 60, 0);
    DOLocalRotateQuaternion(t, end, 1.0f);
    Frames(12);
    EXPECT_EQ(t->localRotation(), end.Normalized()) << "the transform keeps rotations normalised";
    DORotateQuaternion(t, Quaternion::Euler(0, 0, 90), 1.0f);  // world: read back through the parent
    Frames(12);
    EXPECT_NEAR(Quaternion::Angle(t->rotation(), Quaternion::Euler(0, 0, 90)), 0.0f, 1e-3f);
}

TEST_F(TransformTweensTest, JumpRisesAboveTheLine) {
    t->set_position({0, 0, 0});
    DOJump(t, {4, 0, 0}, 2.0f, 2, 1.0f);
    float highest = 0;
    for (int i = 0; i < 20; ++i) {
        Frame(0.05f);
        highest = std::max(highest, t->position().y);
        // i == 9 is the tenth step of 0.05 s, the middle of the 1 s tween, where the first of the
        // two hops ends.
        if (i == 9) {
            EXPECT_NEAR(t->position().y, 0.0f, 1e-4f) << "landing between the two hops";
        }
    }
    EXPECT_NEAR(highest, 2.0f, 0.05f);
    EXPECT_EQ(t->position(), Vector3(4, 0, 0));
}

TEST_F(TransformTweensTest, LinearPathRunsAtConstantSpeedThroughItsPoints) {
    t->set_position({0, 0, 0});
    DOPath(t, {{1, 0, 0}, {1, 3, 0}}, 1.0f);
    // The path is 1 + 3 = 4 long. After 0.2 s it has covered 0.8, and after 0.5 s 2, which is 1
    // beyond the corner; equal time for each leg would give 0.4 at the first check.
    Frames(2);
    EXPECT_NEAR((t->position() - Vector3(0.8f, 0, 0)).Magnitude(), 0.0f, 1e-4f);
    Frames(3);
    EXPECT_NEAR((t->position() - Vector3(1, 1, 0)).Magnitude(), 0.0f, 1e-4f);
    Frames(5);
    EXPECT_EQ(t->position(), Vector3(1, 3, 0));
}

TEST_F(TransformTweensTest, ShakesAndPunchesComeBackExactly) {
    struct Case {
        const char* name;
        Tween (*make)(Transform*);
    };
    const Case cases[] = {
        {"shake position", [](Transform* x) { return DOShakePosition(x, 0.5f, 1.0f, 10, 90); }},
        {"shake rotation",
         [](Transform* x) {
             return DOShakeRotation(x, 0.5f, {0, 0, 30});
         }},
        {"shake scale",
         [](Transform* x) {
             return DOShakeScale(x, 0.5f, {0.5f, 0.5f, 0.5f}, 20, 180, false);
         }},
        {"punch position",
         [](Transform* x) {
             return DOPunchPosition(x, {0, 1, 0}, 0.5f);
         }},
        {"punch rotation",
         [](Transform* x) {
             return DOPunchRotation(x, {0, 0, 45}, 0.5f, 6, 0.5f);
         }},
        {"punch scale",
         [](Transform* x) {
             return DOPunchScale(x, {0.3f, 0.3f, 0.3f}, 0.5f);
         }},
    };
    // A rest pose away from the defaults, so a tween that ends on zero or identity instead of its
    // start is caught.
    const Vector3 p0(0.5f, 0.25f, 0), s0(1, 2, 1);
    const Quaternion r0 = Quaternion::Euler(0, 30, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        t->set_localPosition(p0);
        t->set_localRotation(r0);
        t->set_localScale(s0);
        c.make(t);
        float moved = 0;
        for (int i = 0; i < 32; ++i) {
            Frame(1.0f / 60);
            // Takes the largest change in position, scale or rotation angle, so one check serves
            // all the cases whichever property they move.
            moved = std::max({moved, (t->localPosition() - p0).Magnitude(),
                              (t->localScale() - s0).Magnitude(), Quaternion::Angle(t->localRotation(), r0)});
        }
        EXPECT_GT(moved, 0.05f) << "it moved meanwhile";
        EXPECT_EQ(t->localPosition(), p0);
        EXPECT_EQ(t->localRotation(), r0);
        EXPECT_EQ(t->localScale(), s0);
    }
}

TEST_F(TransformTweensTest, ShakeStaysWithinItsStrength) {
    DOShakePosition(t, 1.0f, {2, 0, 0}, 10, 90);
    for (int i = 0; i < 60; ++i) {
        Frame(1.0f / 60);
        EXPECT_LE(std::abs(t->localPosition().x), 2.0f + 1e-4f);
        EXPECT_EQ(t->localPosition().y, 0.0f) << "no strength on y";
    }
}

TEST_F(TransformTweensTest, TweensOfATransformAreItsTarget) {
    DOMove(t, {1, 1, 1}, 1.0f);
    DOScale(t, 2.0f, 1.0f);
    DOMove(parent, {1, 1, 1}, 1.0f);
    // Kill finds tweens by their transform and returns how many it ended: the move and the scale.
    // The parent's move is the one left active.
    EXPECT_EQ(Tweens::Kill(t), 2);
    EXPECT_EQ(Tweens::ActiveCount(), 1u);
}

TEST_F(TransformTweensTest, NullTransformGivesADeadTween) {
    CapturingLogSink sink;
    // The failed call still returns a Tween, so chaining SetEase on it must work. A path with no
    // points is refused in the same way even on a valid transform.
    EXPECT_FALSE(DOMove(nullptr, {1, 1, 1}, 1.0f).SetEase(Ease::InQuad).IsActive());
    EXPECT_FALSE(DOPath(t, {}, 1.0f).IsActive());
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "DOMove"));
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "DOPath"));
}

TEST_F(TweenTest, ColourAndFadeThroughAGetterAndSetter) {
    Color color(1, 0, 0, 1);
    auto get = [&] { return color; };
    auto set = [&](const Color& c) { color = c; };
    // From 1 to 0.25 the alpha falls by 0.75, so halfway it is 1 - 0.375 = 0.625.
    DOFade(get, set, 0.25f, 1.0f);
    Frames(5);
    EXPECT_FLOAT_EQ(color.a, 0.625f);
    color.g = 0.5f;  // changed by someone else meanwhile: the fade keeps it
    Frames(6);
    EXPECT_EQ(color, Color(1, 0.5f, 0, 0.25f));

    DOColor(get, set, Color(0.1f, 0.2f, 0.3f, 0.9f), 0.35f).SetEase(Ease::InOutSine);
    Frames(5);
    EXPECT_EQ(color, Color(0.1f, 0.2f, 0.3f, 0.9f));
}

}  // namespace
}  // namespace engine::test
