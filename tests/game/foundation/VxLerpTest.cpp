// tests/game/foundation/VxLerpTest.cpp
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FieldContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Transform.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/foundation/VxLerpAnimation.h"

namespace game {

/// A component whose registered method a template wires to a lerp event.
class LerpEventProbe : public engine::Component {
    GP_OBJECT(LerpEventProbe, engine::Component)
public:
    int marks = 0;
    // Counts calls and does not just note that one happened, so an event that fires twice in a
    // pass is noticed.
    void Mark() { ++marks; }
    // The probe acts only when an event calls it and asks for no frame updates.
    bool WantsUpdate() const override { return false; }
};
// The template below finds the component by the registered type name and the method by the string
// "Mark". Changing either here breaks the wiring in that JSON.
GP_REGISTER(LerpEventProbe, "LerpEventProbe", "Tests.LerpEventProbe") {
    t.Method("Mark", &LerpEventProbe::Mark);
}

namespace {

/// A driver that remembers the values it was handed.
class RecordingLerp : public VxLerpBase {
public:
    std::vector<float> values;
    // Returns -1 while nothing has been received. That lies outside the 0 to 1 range the tests
    // drive, so a child that was never driven cannot pass for one driven to 0.
    float last() const { return values.empty() ? -1.0f : values.back(); }

protected:
    // Records the value after any curve has shaped it, whereas percent holds what was set. Tests
    // with a curve therefore have to look at the values.
    void _Lerp(float value, bool) override { values.push_back(value); }
};

VxLerpEvent EventAt(float progress, std::function<void()> action) {
    VxLerpEvent e;
    e.progress = progress;
    e.mEvent.AddListener(std::move(action));
    return e;
}

class VxLerpTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    double real = 0;

    // Steps the runtime n times and advances the real clock by the same amount, which lets
    // unscaled animations move as well. The default step of 0.25 is exact in binary, so sums of it
    // can be compared without a tolerance.
    void Frames(int n, float dt = 0.25f) {
        for (int i = 0; i < n; ++i) rt.Step(dt, real += dt);
    }
    RecordingLerp* Child(const char* name = "Child") {
        return engine::GameObject::Create(name)->AddComponent<RecordingLerp>();
    }
    /// An animation over one child across the whole range, set up as a template would be.
    VxLerpAnimation* Animation(RecordingLerp* child, float time, int loop, bool pingPang = false) {
        auto* anim = engine::GameObject::Create("Anim")->AddComponent<VxLerpAnimation>();
        // Keeps the animation still until a test calls Play, so the frames counted afterwards all
        // belong to that pass.
        anim->autoPlay = false;
        anim->time = time;
        anim->loop = loop;
        anim->pingPang = pingPang;
        anim->AddNode(child);
        // Comes after the node is added because Init goes over the node list.
        anim->Init();
        return anim;
    }
};

TEST_F(VxLerpTest, InterpolationFiresEventsOnceOnTheWayUp) {
    RecordingLerp* lerp = Child();
    std::vector<std::string> fired;
    lerp->eventData.push_back(EventAt(0.3f, [&] { fired.push_back("0.3"); }));
    lerp->eventData.push_back(EventAt(0.7f, [&] { fired.push_back("0.7"); }));
    struct Step {
        float set;
        std::vector<std::string> firedSoFar;
    };
    const Step steps[] = {{0.5f, {"0.3"}}, {0.2f, {"0.3"}}, {1.0f, {"0.3", "0.7"}}, {1.0f, {"0.3", "0.7"}}};
    for (const Step& s : steps) {
        lerp->SetInterpolation(s.set);
        EXPECT_EQ(lerp->Interpolation(), s.set);
        EXPECT_EQ(fired, s.firedSoFar) << s.set;
    }
    lerp->Init();  // clears the marks
    lerp->SetInterpolation(1.0f);
    // Two from the steps above and two more after Init, since one jump to 1.0 passes both marks.
    EXPECT_EQ(fired.size(), 4u);
}

TEST_F(VxLerpTest, ATemplateWiresAnEventsActionsAtAPercent) {
    auto j = nlohmann::json::parse(R"({"name": "Fill", "components": [
        {"$type": "VxLerpAnimation", "autoPlay": false, "time": 1,
         "eventData": [{"progress": 0.5, "mEvent": [{"target": {"ref": "Probe"}, "method": "Mark"}]}]}],
      "children": [{"name": "Probe", "components": [{"$type": "LerpEventProbe"}]}]})");
    engine::FieldReadContext ctx("UI/Fill.json");
    // The event's target is a child that appears later in the JSON, so the reference has to be
    // resolved by the time Build returns.
    engine::GameObject* fill = engine::ObjectTree::Build(j, nullptr, ctx);
    ASSERT_TRUE(fill);
    // The message is evaluated only on failure, so the first error is not read from an empty list.
    ASSERT_TRUE(ctx.Ok()) << ctx.Errors()[0];
    auto* anim = fill->GetComponent<VxLerpAnimation>();
    auto* probe = fill->transform()->GetChild(0)->gameObject()->GetComponent<LerpEventProbe>();
    ASSERT_EQ(anim->eventData.size(), 1u);
    int byCode = 0;
    anim->eventData[0].mEvent.AddListener([&] { ++byCode; });  // code adds to what content wired
    anim->SetInterpolation(0.4f);
    EXPECT_EQ(probe->marks, 0);
    // Passing 0.5 calls both the method wired by the template and the listener added in code.
    anim->SetInterpolation(0.6f);
    EXPECT_EQ(probe->marks, 1);
    EXPECT_EQ(byCode, 1);
    anim->SetInterpolation(0.9f);
    EXPECT_EQ(probe->marks, 1) << "once per pass";
}

TEST_F(VxLerpTest, CurveShapesTheValueButEventsSeeThePercent) {
    RecordingLerp* lerp = Child();
    lerp->isCurve = true;
    lerp->curve = engine::AnimationCurve::Linear(0, 1, 1, 0);
    int fired = 0;
    lerp->eventData.push_back(EventAt(0.25f, [&] { ++fired; }));
    // The falling curve turns 0.25 into 0.75 for the driver. The event sits exactly at the percent
    // set, and reaching it is enough to fire.
    lerp->SetInterpolation(0.25f);
    EXPECT_FLOAT_EQ(lerp->last(), 0.75f);
    EXPECT_EQ(fired, 1);
}

// A pass of 2 seconds takes eight frames of 0.25. After three frames the share is 0.375, and the
// fourth brings it to 0.5, one second after the start.
TEST_F(VxLerpTest, APassFiresItsEventMidwayAndStopsAtTheEnd) {
    RecordingLerp* child = Child();
    VxLerpAnimation* anim = Animation(child, 2.0f, 1);
    double firedAt = -1;
    anim->AddEventByPercent(0.5f, [&] { firedAt = engine::Time::time; });
    // The clock is read before Play and subtracted later, so the check does not depend on where
    // the runtime's time begins.
    double start = engine::Time::time;
    anim->Play(1);
    Frames(3);
    EXPECT_LT(firedAt, 0);
    Frames(1);
    EXPECT_DOUBLE_EQ(firedAt - start, 1.0);
    Frames(4);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(child->percent, 1.0f);
    // Extra frames after the end must neither move the child nor start another pass.
    Frames(2);
    EXPECT_FLOAT_EQ(child->percent, 1.0f);
}

// An event at 0.25 goes by the share of the pass that has elapsed, not by the child's percent. On
// the way back a quarter of the pass is over when the percent has fallen to 0.75, so it fires
// there. With isOnceEvent it fires in the first pass only.
TEST_F(VxLerpTest, PingPongPassesFireByElapsedShare) {
    struct Case {
        bool isOnceEvent;
        std::vector<float> firedAtPercent;
    };
    const Case cases[] = {{false, {0.25f, 0.75f}}, {true, {0.25f}}};
    for (const Case& c : cases) {
        RecordingLerp* child = Child();
        VxLerpAnimation* anim = Animation(child, 1.0f, 2, true);
        anim->isOnceEvent = c.isOnceEvent;
        std::vector<float> fired;
        // Stores the child's percent at the moment of firing. The expected 0.25 needs the child to
        // be driven before the event is called; in the other order the list would show the
        // previous frame's 0.
        anim->AddEventByPercent(0.25f, [&] { fired.push_back(child->percent); });
        anim->Play(2);
        std::vector<float> percents;
        for (int i = 0; i < 8; ++i) {
            Frames(1);
            percents.push_back(child->percent);
        }
        EXPECT_EQ(percents, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f}));
        EXPECT_EQ(fired, c.firedAtPercent) << c.isOnceEvent;
        EXPECT_FALSE(anim->isPlaying());
    }
}

TEST_F(VxLerpTest, LoopZeroOrLessPlaysForever) {
    for (int loop : {0, -1}) {
        RecordingLerp* child = Child();
        VxLerpAnimation* anim = Animation(child, 0.5f, loop);
        anim->Play(loop);
        // Forty frames are 10 seconds, or twenty passes of half a second.
        Frames(40);
        EXPECT_TRUE(anim->isPlaying()) << loop;
    }
}

TEST_F(VxLerpTest, PlayWithTimeStartsPartWay) {
    RecordingLerp* child = Child();
    VxLerpAnimation* anim = Animation(child, 2.0f, 1);
    // The first argument is in seconds, not a share: 1.5 of 2 seconds is 0.75.
    anim->PlayWithTime(1.5f, 1);
    Frames(1);
    EXPECT_FLOAT_EQ(child->percent, 0.875f);  // 0.75 of the way plus one frame
}

TEST_F(VxLerpTest, PlayAndPlayBackStartAFreshPass) {
    RecordingLerp* child = Child();
    VxLerpAnimation* anim = Animation(child, 1.0f, 1);
    anim->Play(1);
    Frames(3);  // cut short at 0.75
    anim->Play(1);
    Frames(1);
    // A continued pass would have reached 1.0 here, so 0.25 shows that Play starts over from 0.
    EXPECT_FLOAT_EQ(child->percent, 0.25f);
    anim->PlayBack();
    Frames(1);
    // PlayBack begins at the far end: one frame down from 1 gives 0.75, regardless of the 0.25
    // reached before.
    EXPECT_FLOAT_EQ(child->percent, 0.75f);
}

TEST_F(VxLerpTest, TimeScaleZeroStopsAnAnimationUnlessItIgnoresIt) {
    RecordingLerp* scaledChild = Child();
    RecordingLerp* unscaledChild = Child();
    VxLerpAnimation* scaled = Animation(scaledChild, 1.0f, 1);
    VxLerpAnimation* unscaled = Animation(unscaledChild, 1.0f, 1);
    unscaled->ignoreTimeScale = true;
    scaled->Play(1);
    unscaled->Play(1);
    engine::Time::timeScale = 0;
    Frames(2);
    // The scale is shared by everything and not held by the fixture, so it is put back by hand.
    engine::Time::timeScale = 1;
    EXPECT_FLOAT_EQ(scaledChild->percent, 0.0f);
    EXPECT_FLOAT_EQ(unscaledChild->percent, 0.5f);
}

// Each node stretches its own part of the range to 0 to 1. For bounds 0.5 and 1, a group value of
// 0.75 gives (0.75 - 0.5) / 0.5 = 0.5. The flat node's bounds are equal, so it gets 0 even when
// the group stands at 1.
TEST_F(VxLerpTest, GroupNodesDriveTheirSubRanges) {
    auto* group = engine::GameObject::Create("Group")->AddComponent<VxLerpGroup>();
    RecordingLerp* late = Child("Late");
    RecordingLerp* flat = Child("Flat");
    RecordingLerp* locked = Child("Locked");
    locked->lockByGroup = true;
    for (RecordingLerp* c : {late, flat, locked}) group->AddNode(c);
    group->groupNode[0].minInGroup = 0.5f;
    group->groupNode[1].minInGroup = group->groupNode[1].maxInGroup = 0.3f;
    struct Case {
        float value, late, flat;
    };
    const Case cases[] = {{0.25f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f}, {0.75f, 0.5f, 0.0f}, {1.0f, 1.0f, 0.0f}};
    for (const Case& c : cases) {
        group->SetInterpolation(c.value);
        EXPECT_FLOAT_EQ(late->last(), c.late) << c.value;
        EXPECT_FLOAT_EQ(flat->last(), c.flat) << c.value;
    }
    // A child locked against its group receives no value at all, not even 0.
    EXPECT_TRUE(locked->values.empty());
}

// Two missing entries in a row also catch a removal loop that skips the element after the one it
// erased.
TEST_F(VxLerpTest, InitDropsMissingAnimatorsAndADestroyedChildIsNeverDriven) {
    auto* group = engine::GameObject::Create("Group")->AddComponent<VxLerpGroup>();
    RecordingLerp* kept = Child("Kept");
    RecordingLerp* gone = Child("Gone");
    group->AddNode(nullptr);
    group->AddNode(nullptr);
    group->AddNode(kept);
    group->AddNode(gone);
    group->Init();
    ASSERT_EQ(group->groupNode.size(), 2u);
    EXPECT_EQ(group->groupNode[0].lerp.get(), kept);

    engine::Destroy(gone->gameObject());
    Frames(1);
    // Init is not run again after the child is destroyed, so the group itself has to pass over the
    // dead node and still reach the one that remains.
    group->SetInterpolation(1.0f);
    EXPECT_FLOAT_EQ(kept->last(), 1.0f);
}

}  // namespace
}  // namespace game

#include "game/foundation/LoopLogic.h"

namespace game {
namespace {

// With frames of 0.25 an actor plays for one frame and the next one begins every two frames. The
// starts therefore fall on frames 1, 2 and 4, counting the frame in which each actor is put on the
// running list.
TEST_F(VxLerpTest, LoopLogicBeginsTheNextActorEveryMoveTime) {
    auto* root = engine::GameObject::Create("Wave");
    auto* logic = root->AddComponent<LoopLogic>();
    logic->ActorPlayTime = 0.25f;
    logic->ActorMoveTime = 0.5f;
    std::vector<RecordingLerp*> lerps;
    for (const char* name : {"A", "B", "C"}) {
        auto* child = engine::GameObject::Create(name, root->transform());
        lerps.push_back(child->AddComponent<RecordingLerp>());
        child->AddComponent<LoopActor_VxLerp>();
    }
    // Looks the actor up through its object on every call, so it must not be asked about C once
    // that object is destroyed below.
    auto running = [&](int i) {
        auto* actor = lerps[static_cast<size_t>(i)]->gameObject()->GetComponent<LoopActor>();
        return std::find(logic->RuningActors.begin(), logic->RuningActors.end(), actor) !=
               logic->RuningActors.end();
    };
    Frames(1);  // Start: every actor stepped to 0 and A begun; then A's first frame
    EXPECT_EQ(logic->Actors.size(), 3u);
    EXPECT_TRUE(running(0));
    EXPECT_FALSE(running(1));
    Frames(1);  // A reaches 1; one move time has passed, so B begins
    EXPECT_FLOAT_EQ(lerps[0]->percent, 1.0f);
    EXPECT_TRUE(running(1));
    Frames(1);  // A settles and leaves the running list
    EXPECT_FALSE(running(0));
    // B began in the frame before but has not advanced yet; it reaches 1 in the next one.
    EXPECT_FLOAT_EQ(lerps[1]->percent, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(lerps[1]->percent, 1.0f);
    EXPECT_TRUE(running(2));
    engine::Destroy(lerps[2]->gameObject());
    // Eight frames are 2 seconds, or four move times, enough for the wave to come to the destroyed
    // actor's turn.
    Frames(8);  // the wave goes on round the destroyed actor
    EXPECT_LE(logic->RuningActors.size(), 2u);
}

}  // namespace
}  // namespace game
