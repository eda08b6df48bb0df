/*
 * Checks SkeletonGraphic, which plays named animations on numbered tracks, switches skins by
 * showing and hiding parts, and reports finished passes through a complete signal. The fixture
 * builds a small chest whose parts the clip moves and shows, and collects the signals as text. The
 * tests mostly step the graphic by hand and then look at the parts. A last test covers Outline,
 * whose visibility depends on its width and on being enabled.
 */
#include <gtest/gtest.h>

#include "engine/animation/Outline.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine::test {
namespace {

using Lines = std::vector<std::string>;

/// A half-second clip that lifts "Lid" from y 0 to 1 and shows "Glow" from 0.25 s.
std::shared_ptr<AnimationClip> OpenClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "OpenAnim";
    clip->length = 0.5f;
    // The lid rises 1 unit in 0.5 s, or 2 units per second, so a lid height of 0.25 means 0.125 s
    // into the clip.
    clip->curves.push_back({"Lid", ClipProperty::LocalPositionY, "", AnimationCurve::Linear(0, 0, 0.5f, 1)});
    // Infinite tangents make a step: the value stays at 0 until the key at 0.25 s and is 1 from
    // there on, with no ramp between.
    AnimationCurve glow({Keyframe(0, 0, 0, INFINITY), Keyframe(0.25f, 1, INFINITY, 0)});
    clip->curves.push_back({"Glow", ClipProperty::Active, "", glow});
    return clip;
}

// A chest with a lid, a glow and two skins (pink and gold body parts).
class SkeletonGraphicTest : public ::testing::Test {
protected:
    void SetUp() override {
        chest = GameObject::Create("Chest");
        lid = GameObject::Create("Lid", chest->transform());
        glow = GameObject::Create("Glow", chest->transform());
        // Hidden before the graphic wakes, so hidden is the state that SetToSetupPose is expected
        // to bring back.
        glow->SetActive(false);
        GameObject::Create("Pink", chest->transform());
        GameObject::Create("Gold", chest->transform());
        chest->SetActive(false);  // configure before it wakes, as a template would
        graphic = chest->AddComponent<SkeletonGraphic>();
        graphic->animations = {{"OpenAnim", OpenClip()}};
        graphic->skins = {{"pink", {"Pink"}}, {"gold", {"Gold"}}};
        graphic->initialSkin = "pink";
        // Waking the chest is the point where the skins and the initial skin set above take
        // effect.
        chest->SetActive(true);
        graphic->complete.Add([this](int track, const std::string& name) {
            completes.push_back(std::to_string(track) + " " + name);
        });
    }
    // Finds hidden parts too, as the skin tests need. The name must exist, because the result is
    // used without a null check.
    bool Shown(const char* part) { return chest->transform()->Find(part)->gameObject()->activeSelf(); }

    Runtime rt;
    GameObject* chest = nullptr;
    GameObject* lid = nullptr;
    GameObject* glow = nullptr;
    SkeletonGraphic* graphic = nullptr;
    Lines completes;
};

TEST_F(SkeletonGraphicTest, AnimationByNameDrivesPartsAndTellsItsEnd) {
    EXPECT_TRUE(graphic->SetAnimation(0, "OpenAnim", false));
    EXPECT_EQ(graphic->CurrentAnimation(0), "OpenAnim");
    // The first step after SetAnimation already advances, here to 0.125 s.
    graphic->Step(0.125f);
    EXPECT_NEAR(lid->transform()->localPosition().y, 0.25f, 1e-5f);
    EXPECT_FALSE(glow->activeSelf());
    graphic->Step(0.25f);
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_TRUE(completes.empty());
    // The total is now 0.625 s, past the end: the lid holds its last height and the end is told
    // once.
    graphic->Step(0.25f);
    EXPECT_NEAR(lid->transform()->localPosition().y, 1.0f, 1e-5f);
    EXPECT_EQ(completes, (Lines{"0 OpenAnim"}));
    graphic->Step(1.0f);
    EXPECT_EQ(completes, (Lines{"0 OpenAnim"})) << "a single play ends once";
}

TEST_F(SkeletonGraphicTest, LoopingTellsEveryPass) {
    graphic->SetAnimation(1, "OpenAnim", true);
    // Two passes of 0.5 s fit into 1.125 s with 0.125 s left over. A single step must tell both
    // ends, and the lid shows the remainder.
    graphic->Step(1.125f);
    EXPECT_EQ(completes, (Lines{"1 OpenAnim", "1 OpenAnim"}));
    EXPECT_NEAR(lid->transform()->localPosition().y, 0.25f, 1e-5f);
}

TEST_F(SkeletonGraphicTest, SkinsAndSetupPose) {
    EXPECT_TRUE(Shown("Pink"));
    EXPECT_FALSE(Shown("Gold"));
    EXPECT_TRUE(graphic->SetSkin("gold"));
    EXPECT_FALSE(Shown("Pink"));
    EXPECT_TRUE(Shown("Gold"));
    EXPECT_EQ(graphic->skin(), "gold");

    graphic->SetAnimation(0, "OpenAnim", false);
    // Moves the lid and shows the glow first, so the reset has something to undo.
    graphic->Step(0.5f);
    EXPECT_TRUE(glow->activeSelf());
    graphic->SetToSetupPose();
    EXPECT_FLOAT_EQ(lid->transform()->localPosition().y, 0.0f);
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_TRUE(Shown("Gold")) << "the chosen skin stays";
}

TEST_F(SkeletonGraphicTest, UnknownNamesAndTracksAreRefused) {
    CapturingLogSink log;
    EXPECT_FALSE(graphic->SetAnimation(0, "Dance", true));
    EXPECT_FALSE(graphic->SetAnimation(-1, "OpenAnim", true));
    // Track numbers run from 0 to kMaxTracks - 1, so this is the first one out of range.
    EXPECT_FALSE(graphic->SetAnimation(SkeletonGraphic::kMaxTracks, "OpenAnim", true));
    EXPECT_FALSE(graphic->SetSkin("silver"));
    // A refused skin leaves the current one on.
    EXPECT_EQ(graphic->skin(), "pink");
    EXPECT_EQ(graphic->CurrentAnimation(0), "");
    // Asking about a track with nothing on it gives an empty name, not a failure.
    EXPECT_EQ(graphic->CurrentAnimation(99), "");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no animation 'Dance'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no skin 'silver'"));
}

TEST_F(SkeletonGraphicTest, FrameLoopStepsIt) {
    graphic->SetAnimation(0, "OpenAnim", false);
    // Nobody calls Step here. Four frames of 1/8 s end exactly at the clip's 0.5 s, and reaching
    // the end counts as finishing.
    for (int i = 0; i < 4; ++i) rt.Step(0.125f, Time::realtimeSinceStartup + 0.125);
    EXPECT_EQ(completes, (Lines{"0 OpenAnim"}));
}

// Uses plain TEST, so it needs a Runtime of its own before it creates an object.
TEST(OutlineTest, WidthDecidesWhetherItShows) {
    Runtime rt;
    auto* car = GameObject::Create("Car");
    auto* outline = car->AddComponent<Outline>();
    EXPECT_FALSE(outline->visible());
    outline->set_width(1.5f);
    EXPECT_TRUE(outline->visible());
    outline->set_enabled(false);
    EXPECT_FALSE(outline->visible());
    // Enabled again so that the last visibility check depends on the width alone.
    outline->set_enabled(true);
    outline->set_width(-2.0f);
    // A negative width is stored as 0, which hides the outline.
    EXPECT_FLOAT_EQ(outline->width, 0.0f);
    EXPECT_FALSE(outline->visible());
}

}  // namespace
}  // namespace engine::test
