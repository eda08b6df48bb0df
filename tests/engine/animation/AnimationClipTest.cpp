/*
 * Checks how an animation clip is read from JSON, applied to game objects at a given time, and
 * written back. Small builders assemble key and curve JSON, ClipFrom parses it, and the tests
 * either play the clip through an Animator or sample it directly on an object tree. Expected
 * values come from cubic Hermite interpolation between keys, worked out by hand. The failure cases
 * cover both broken JSON, where reading must fail with a located error, and missing targets, where
 * sampling warns and goes on.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AnimTestComponents.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine::test {
namespace {

using nlohmann::json;

// Reading is checked with EXPECT, so on a failure the test records the first error and still gets
// a non-null clip to continue with.
std::shared_ptr<AnimationClip> ClipFrom(const json& j) {
    auto clip = std::make_shared<AnimationClip>();
    FieldReadContext ctx("test.anim.json");
    EXPECT_TRUE(clip->Read(j, ctx)) << (ctx.Errors().empty() ? "" : ctx.Errors().front());
    return clip;
}

// Tangents are slopes in value per second. The default of 0 leaves a key flat, so a straight ramp
// has to pass its slope explicitly.
json Key(float time, float value, float in = 0, float out = 0) {
    return {{"time", time}, {"value", value}, {"inTangent", in}, {"outTangent", out}};
}

// An empty path targets the sampled object itself; otherwise the path names a descendant, as in
// "Part/Tip". For postWrap the cases below use 0 to clamp, 1 to loop and 2 to ping-pong.
json Curve(const char* property, json keys, const char* path = "", int postWrap = 0) {
    return {{"path", path}, {"property", property}, {"curve", {{"keys", keys}, {"postWrapMode", postWrap}}}};
}

class AnimationClipTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so no test sees the objects of another.
    Runtime rt;
};

// Sampling through an animator state at a set time: the clip's wrap mode places the time within the
// clip, the curve's tangents shape the value between keys, and the curve's own wrap continues it
// past its last key.
TEST_F(AnimationClipTest, SampledValuesFollowTangentsAndWraps) {
    // Slope 1 at both keys equals the rise of 2 over 2 s, so the Hermite curve is a straight line
    // and value equals time.
    const json linear = json::array({Key(0, 0, 1, 1), Key(2, 2, 1, 1)});
    // With start slope 2 and end slope 0 the value is 2(t^3 - 2t^2 + t) + (3t^2 - 2t^3). At t =
    // 0.5 that is 0.25 + 0.5 = 0.75, and at t = 0.25 it is 0.28125 + 0.15625 = 0.4375.
    const json steepStart = json::array({Key(0, 0, 0, 2), Key(1, 1, 0, 0)});
    // This ramp ends at 0.5 s inside a 2 s clip, so the curve's own wrap decides the rest. At 0.75
    // s looping gives curve time 0.25, value 0.5; at 0.625 s ping-pong runs back to 0.375, value
    // 0.75.
    const json shortRamp = json::array({Key(0, 0, 2, 2), Key(0.5f, 1, 2, 2)});
    struct Case {
        const char* label;
        const char* wrap;
        json keys;
        int curvePostWrap;
        float length;
        float seconds;  ///< Into the state.
        float expected;
    } cases[] = {
        {"linear midway", "Once", linear, 0, 2, 0.5f, 0.5f},
        {"once holds the end", "Once", linear, 0, 2, 3.5f, 2.0f},
        {"loop wraps to the start", "Loop", linear, 0, 2, 2.5f, 0.5f},
        {"loop, third pass", "Loop", linear, 0, 2, 4.25f, 0.25f},
        {"ping-pong runs back", "PingPong", linear, 0, 2, 2.5f, 1.5f},
        {"ping-pong forward again", "PingPong", linear, 0, 2, 4.5f, 0.5f},
        {"out tangent 2 at the start", "Once", steepStart, 0, 1, 0.5f, 0.75f},
        {"tangents near the start", "Once", steepStart, 0, 1, 0.25f, 0.4375f},
        {"curve clamps past its last key", "Once", shortRamp, 0, 2, 1.5f, 1.0f},
        {"curve loops past its last key", "Once", shortRamp, 1, 2, 0.75f, 0.5f},
        {"curve ping-pongs past its last key", "Once", shortRamp, 2, 2, 0.75f, 0.5f},
        {"curve ping-pongs, later", "Once", shortRamp, 2, 2, 0.625f, 0.75f},
    };
    // A new object per case keeps a position left by one case from passing for the result of the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto* go = GameObject::Create("Mover");
        auto* animator = go->AddComponent<Animator>();
        animator->states.push_back(
            {"Move",
             ClipFrom({{"name", "Move"},
                       {"length", c.length},
                       {"wrapMode", c.wrap},
                       {"curves", {Curve("localPosition.x", c.keys, "", c.curvePostWrap)}}}),
             1.0f});
        animator->PlayInFixedTime("Move", 0, 0.0f);
        // The first step after a play shows the start time without advancing, so the next step
        // lands exactly on c.seconds.
        animator->Step(0);  // shows the start
        animator->Step(c.seconds);
        EXPECT_NEAR(go->transform()->localPosition().x, c.expected, 1e-5f);
        Destroy(go);
    }
}

TEST_F(AnimationClipTest, SampleDrivesTransformActiveColourAndFloatsOfChildren) {
    auto* root = GameObject::Create("Root");
    auto* part = GameObject::Create("Part", root->transform());
    auto* tip = GameObject::Create("Tip", part->transform());
    auto* tinted = tip->AddComponent<Tinted>();
    auto clip = ClipFrom({{"name", "Show"},
                          {"curves",
                           {Curve("localPosition.y", {Key(0, 0, 2, 2), Key(1, 2, 2, 2)}),
                            Curve("localEulerAngles.z", {Key(0, 0, 90, 90), Key(1, 90, 90, 90)}, "Part"),
                            Curve("localScale.x", {Key(0, 1, 1, 1), Key(1, 2, 1, 1)}, "Part"),
                            Curve("active", {Key(0, 0, 0, 0), Key(0.5f, 1, 0, 0)}, "Part/Tip"),
                            Curve("color.a", {Key(0, 0, 1, 1), Key(1, 1, 1, 1)}, "Part/Tip"),
                            Curve("material._Height", {Key(0, 10, 0, 0), Key(1, 10, 0, 0)}, "Part/Tip")}}});
    // The JSON gives no length, and the last key of the longest curves is at 1 s.
    EXPECT_FLOAT_EQ(clip->length, 1.0f) << "the length comes from the last key";

    // A quarter of the way along the straight ramps: y is 2 * 0.25 = 0.5, the angle 90 * 0.25 =
    // 22.5 and the scale 1 + 0.25 = 1.25.
    clip->SampleAnimation(root, 0.25f);
    EXPECT_NEAR(root->transform()->localPosition().y, 0.5f, 1e-5f);
    EXPECT_NEAR(part->transform()->localEulerAngles().z, 22.5f, 1e-3f);
    EXPECT_NEAR(part->transform()->localScale().x, 1.25f, 1e-5f);
    EXPECT_NEAR(part->transform()->localScale().y, 1.0f, 1e-5f) << "axes without a curve stay";
    // Between its two keys the active curve still leaves the object off. The colour and float
    // curves reach the component on it all the same.
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_NEAR(tinted->color.a, 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(tinted->color.r, 1.0f) << "channels without a curve stay";
    EXPECT_FLOAT_EQ(tinted->height, 10.0f);

    clip->SampleAnimation(root, 0.75f);
    EXPECT_TRUE(tip->activeSelf());
    clip->SampleAnimation(root, 5.0f);
    EXPECT_NEAR(root->transform()->localPosition().y, 2.0f, 1e-5f) << "times past the end are clamped";
}

TEST_F(AnimationClipTest, MissingTargetsAreSkippedWithAWarning) {
    CapturingLogSink log;
    auto* root = GameObject::Create("Root");
    auto clip = ClipFrom({{"name", "Broken"},
                          {"curves",
                           {Curve("localPosition.x", {Key(0, 3)}, "Nobody"), Curve("color.r", {Key(0, 0)}),
                            Curve("localPosition.z", {Key(0, 4)})}}});
    clip->SampleAnimation(root, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no object at 'Nobody'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no colour"));
    // A curve that finds no target must not end the pass: this one comes last in the list and is
    // still applied.
    EXPECT_FLOAT_EQ(root->transform()->localPosition().z, 4.0f);
    // The curve aimed at the missing child must not fall back to the sampled root, which would put
    // x at 3.
    EXPECT_FLOAT_EQ(root->transform()->localPosition().x, 0.0f);
}

// Each case breaks one thing and names the JSON path expected in the first error. An absent method
// has no field to point at, so there the path is the event itself.
TEST_F(AnimationClipTest, BadContentIsReportedWithItsPath) {
    CapturingLogSink log;
    struct Case {
        const char* label;
        json clip;
        const char* where;
    } cases[] = {
        {"unknown property", {{"curves", {Curve("position.w", {Key(0, 0)})}}}, "$.curves[0].property"},
        {"unknown wrap mode", {{"wrapMode", "Sometimes"}}, "$.wrapMode"},
        {"event without a method", {{"events", {{{"time", 0.5}}}}}, "$.events[0]"},
        {"negative length", {{"length", -1}}, "$.length"},
        {"curves not a list", {{"curves", 3}}, "$.curves"},
        {"not an object", json::array(), "$"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        AnimationClip clip;
        FieldReadContext ctx("UI/Window.anim.json");
        EXPECT_FALSE(clip.Read(c.clip, ctx));
        // ASSERT rather than EXPECT, because calling front() on an empty list below would be
        // undefined.
        ASSERT_FALSE(ctx.Errors().empty());
        EXPECT_NE(ctx.Errors().front().find(c.where), std::string::npos) << ctx.Errors().front();
        EXPECT_NE(ctx.Errors().front().find("UI/Window.anim.json"), std::string::npos)
            << ctx.Errors().front();
    }
}

TEST_F(AnimationClipTest, WritesWhatItReads) {
    auto clip = ClipFrom({{"name", "Spin"},
                          {"length", 2},
                          {"wrapMode", "PingPong"},
                          {"curves", {Curve("material._Glow", {Key(0, 1, 0.5f, 0.5f)}, "A/B")}},
                          {"events",
                           {{{"time", 1.5}, {"functionName", "Say"}, {"stringParameter", "hi"}},
                            {{"time", 0.5}, {"functionName", "Hit"}, {"intParameter", 4}}}}});
    // Stops the test here if events were lost, since the lines below index into the list.
    ASSERT_EQ(clip->events().size(), 2u);
    EXPECT_EQ(clip->events()[0].functionName, "Hit") << "events are kept in time order";
    json written;
    clip->Write(written);
    auto again = ClipFrom(written);
    json rewritten;
    again->Write(rewritten);
    // Compares two written forms rather than the input, which leaves out fields and lists its
    // events out of time order.
    EXPECT_EQ(written, rewritten);
    EXPECT_EQ(again->wrapMode, WrapMode::PingPong);
    // The property "material._Glow" is split on reading: the part after the prefix becomes the
    // float's name.
    EXPECT_EQ(again->curves[0].floatName, "_Glow");
    EXPECT_EQ(again->curves[0].path, "A/B");
    // std::get throws if the variant holds another type, so these lines also check that the
    // argument kept its type through the round trip.
    EXPECT_EQ(std::get<std::string>(again->events()[1].argument()), "hi");
    EXPECT_EQ(std::get<int>(again->events()[0].argument()), 4);
}

}  // namespace
}  // namespace engine::test
