/*
 * Puts tweens through handles that outlive their tween or runtime, kills from inside callbacks,
 * exceptions, destroyed objects and tasks that wait on a tween. The fixture tests share one
 * runtime and one tweened property, and time moves when a test calls Frame or Frames, 0.1 s a step
 * by default, so a one-second tween takes ten frames. What a test does between those calls is seen
 * by the next step. Getters, setters and callbacks capture locals by reference, so a tween must
 * not be stepped after those locals are gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/async/Awaitables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace engine::test {
namespace {

TEST_F(TweenTest, StaleHandleNeverActsOnARecycledTween) {
    Tween old = Float(1.0f, 1.0f);
    old.Kill();
    Frame();  // the record goes back to the pool
    float other = 0;
    Tween fresh = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    old.Kill();
    old.Complete();
    old.Pause();
    old.Goto(0.9f);
    // Would show up twice if it reached the new tween: five loops would keep it active after the
    // 11 frames below, and its completion would run the failing callback.
    old.SetLoops(5).OnComplete([] { FAIL() << "a stale handle set a callback"; });
    EXPECT_FALSE(old.IsActive());
    EXPECT_FALSE(old == fresh);
    EXPECT_TRUE(fresh.IsPlaying());
    Frames(11);
    EXPECT_EQ(other, 1.0f);
    EXPECT_FALSE(fresh.IsActive());
}

// Uses plain TEST because the fixture already owns a runtime, and this case needs two that live
// one after the other. The inner scope destroys the first before the second is built.
TEST(TweenHandleTest, HandlesFromAnEarlierRuntimeAreDead) {
    Tween old;
    float v = 0;
    {
        Runtime first;
        old = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
        EXPECT_TRUE(old.IsActive());
    }
    Runtime second;  // its manager starts again at slot 0; the ids keep the old handle apart
    Tween reused = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 2.0f, 1.0f);
    EXPECT_FALSE(old.IsActive());
    old.Kill();
    EXPECT_TRUE(reused.IsActive());
}

TEST_F(TweenTest, KillingFromCallbacksIsSafe) {
    struct Case {
        const char* name;
        int expectBKills;
    };
    // Three tweens stepped in one pass; the first one's callbacks kill in different ways.
    std::vector<std::string> log;
    float a = 0, b = 0, c = 0;
    // The lambdas capture the float passed in, not the parameter itself, so they stay valid after
    // make returns.
    auto make = [&](float& v, const char* name) {
        return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f).OnKill([&log, name] {
            log.push_back(std::string(name) + ".killed");
        });
    };
    Tween ta = make(a, "a"), tb = make(b, "b"), tc = make(c, "c");
    // Runs after the step has written 0.1 to a, which is why a keeps 0.1 although its tween dies
    // here. The second Kill must not log again, and Kill(true) moves b to its end before
    // "b.killed" is logged.
    ta.OnUpdate([&] {
        ta.Kill();      // itself, mid-callback
        ta.Kill();      // twice
        tb.Kill(true);  // another, with its end callbacks
        Tweens::To([&] { return a; }, [&](float x) { a = x; }, 5.0f, 0.1f);  // a new one mid-pass
    });
    // Takes the place of the handler set by make, so "c.killed" is expected once, not twice.
    tc.OnKill([&] {
        log.push_back("c.killed");
        tc.Kill();          // inside its own kill
        Tweens::KillAll();  // everything else, from inside a callback
    });
    // Completing c kills it, which runs the handler above while the pass is still going on.
    tc.OnUpdate([&] { tc.Complete(); });
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"a.killed", "b.killed", "c.killed"}));
    EXPECT_FLOAT_EQ(a, 0.1f);
    EXPECT_EQ(b, 1.0f) << "completed by the kill";
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0u) << "the tween made in the pass was killed by KillAll too";
    // The tween towards 5 would finish within one frame if it were still alive, so a staying at
    // 0.1 proves it is never stepped.
    Frames(3);
    EXPECT_FLOAT_EQ(a, 0.1f);
}

TEST_F(TweenTest, CallbacksThatThrowAreLoggedAndTheTweenGoesOn) {
    CapturingLogSink sink;
    int updates = 0;
    Float(1.0f, 0.5f).OnUpdate([&] {
        ++updates;
        throw std::runtime_error("callback broke");
    });
    float other = 0;
    Tweens::To([&] { return other; },
               [&](float v) {
                   if (v > 0.25f) throw std::runtime_error("setter broke");
                   other = v;
               },
               1.0f, 0.5f);
    // The first tween throws in each of its five updates and still reaches 1. The second writes
    // 0.2, then throws at 0.4 in the second frame and is killed there.
    Frames(6);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(updates, 5);
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "callback broke"));
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "setter broke")) << "a throwing step kills its tween";
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, TweenOfADestroyedObjectDiesWithoutTouchingIt) {
    struct Case {
        const char* name;
        bool immediate;
        bool inSequence;
    };
    const Case cases[] = {
        {"destroyed at the end of the frame", false, false},
        {"destroyed at once mid-pass", true, false},
        {"nested in a sequence", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* go = GameObject::Create("piece");
        int kills = 0;
        Tween move = DOMove(go->transform(), Vector3(10, 0, 0), 1.0f).OnKill([&] { ++kills; });
        // Loops without end, so it can't run out by itself and hide a missed kill.
        Tween scale = DOScale(go->transform(), 2.0f, 1.0f).SetLoops(-1);
        Sequence seq;
        if (c.inSequence)
            seq = Tweens::Sequence().Append(DOLocalMove(go->transform(), Vector3(0, 5, 0), 1.0f));
        // A tween made earlier destroys the object during the pass, before the others step.
        Ref<GameObject> piece(go);
        // The value reaches 0.3 on the third frame, so the two frames below still find the object
        // alive. The check on piece stops a second destroy in the later frames.
        Float(1.0f, 1.0f).OnUpdate([&] {
            if (value < 0.25f || !piece) return;
            if (c.immediate)
                Runtime::Get().DestroyImmediate(piece.get());
            else
                Destroy(piece.get());
        });
        Frames(2);
        EXPECT_TRUE(move.IsActive());
        Frames(3);  // ASan reports any write into the freed transform
        EXPECT_FALSE(move.IsActive());
        EXPECT_FALSE(scale.IsActive());
        // Tests a real sequence in the last case; in the others the handle is empty and reads as
        // inactive.
        EXPECT_FALSE(seq.IsActive());
        EXPECT_EQ(kills, 1);
        // The destroying tween is still running and its callback refers to piece and c, so it must
        // end before this pass of the loop does.
        Tweens::KillAll();
        value = 0;
    }
}

TEST_F(TweenTest, LinkedToAnyObject) {
    auto* go = GameObject::Create("owner");
    // The tween writes the fixture's property and never touches the object, so the link alone ties
    // their lives together. The value stays at 0.1 because the frame after the destroy no longer
    // steps it.
    Tween t = Float(1.0f, 1.0f).SetLink(go);
    Frame();
    Runtime::Get().DestroyImmediate(go);
    Frame();
    EXPECT_FALSE(t.IsActive());
    EXPECT_FLOAT_EQ(value, 0.1f);
}

// The handle is copied into the coroutine but the log stays a reference, so the log must outlive
// the task.
Task AwaitTween(Tween t, std::vector<std::string>& log) {
    log.push_back("waiting");
    co_await t;
    log.push_back("resumed at frame " + std::to_string(Time::frameCount));
}

TEST_F(TweenTest, TaskAwaitsATweensEnd) {
    std::vector<std::string> log;
    Tween t = Float(1.0f, 0.5f);
    StartTask(AwaitTween(t, log));
    Frames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"waiting", "resumed at frame 5"}))
        << "the frame it completes in";

    log.clear();
    Tween killed = Float(2.0f, 5.0f).SetLoops(-1);
    StartTask(AwaitTween(killed, log));
    Frames(2);
    // Killed between frames 8 and 9, so the task resumes in frame 9, the next one to run.
    killed.Kill();
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"waiting", "resumed at frame 9"}));

    log.clear();
    StartTask(AwaitTween(killed, log));  // already dead: no wait
    // Both lines are there without a Frame call, so the task ran to its end inside StartTask.
    EXPECT_EQ(log.size(), 2u);
}

}  // namespace
}  // namespace engine::test
