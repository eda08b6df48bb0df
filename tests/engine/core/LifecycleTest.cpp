/*
 * Steps a runtime frame by frame and compares the journal that probe components write from their
 * hooks with the order expected. Awake and OnEnable run as soon as a component is active, while
 * Start, Update and LateUpdate wait for a frame step, which also carries out pending destroys at
 * its end. The journal outlives a single step, so tests clear it again when they only care about
 * the frames that follow.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "engine/core/Log.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine::test {
namespace {

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { Journal().clear(); }
    // Advances game time and the real-time clock by a 60th of a second each, without waiting.
    void Frame() { rt.Step(1.0f / 60, Time::realtimeSinceStartup + 1.0 / 60); }
    // The label is set only after AddComponent has returned, so on an active object Awake and
    // OnEnable are journaled as "probe", and later hooks under the label.
    Probe* MakeProbe(const std::string& label, Transform* parent = nullptr) {
        auto* go = GameObject::Create(label, parent);
        auto* p = go->AddComponent<Probe>();
        p->label = label;
        return p;
    }
    Runtime rt;
};

TEST_F(LifecycleTest, OrderOfHooksOverFramesAndDestroy) {
    auto* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>();
    p->label = "a";  // set after Awake on an active object, as in a hand-made scene
    Frame();
    Frame();
    Destroy(go);
    EXPECT_TRUE(go->IsAlive()) << "destruction waits for the end of the frame";
    Frame();
    // Only two updates for three frames: the object awaiting destruction is skipped in the third,
    // which just disables and destroys it.
    const std::vector<std::string> expected = {
        "probe.Awake", "probe.OnEnable", "a.Start",     "a.Update",    "a.LateUpdate",
        "a.Update",    "a.LateUpdate",   "a.OnDisable", "a.OnDestroy",
    };
    EXPECT_EQ(Journal(), expected);
}

TEST_F(LifecycleTest, RefReadsNullOnceDestroyed) {
    Probe* p = MakeProbe("p");
    Ref<Probe> ref(p);
    // Handles to the component, its object and its transform must all go null together, though
    // only the object was destroyed.
    Ref<GameObject> goRef(p->gameObject());
    Ref<Transform> tRef(p->transform());
    EXPECT_TRUE(ref);
    Destroy(p->gameObject());
    EXPECT_TRUE(ref) << "still there until the frame ends";
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(tRef);
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateStartNextFrameAndDestroyedOnesStop) {
    Probe* spawner = MakeProbe("spawner");
    Probe* victim = MakeProbe("victim");
    Probe* made = nullptr;
    spawner->onUpdate = [&](Probe&) {
        // The callback runs every frame; the check makes it spawn and destroy only once.
        if (!made) {
            made = MakeProbe("made");
            Destroy(victim->gameObject());
        }
    };
    Frame();  // spawner and victim start; spawner makes "made" and destroys the victim
    // Drops the Awake of "made" and the victim's last hooks, leaving just the second frame to
    // compare.
    Journal().clear();
    Frame();
    // "made" starts before the spawner updates: waiting Starts run ahead of the frame's Updates.
    // The Updates then follow creation order, and LateUpdates come after all of them.
    const std::vector<std::string> expected = {"made.Start", "spawner.Update", "made.Update",
                                               "spawner.LateUpdate", "made.LateUpdate"};
    EXPECT_EQ(Journal(), expected);
}

TEST_F(LifecycleTest, DestroyedInSameFrameBeforeItsUpdateGetsNoUpdate) {
    Probe* first = MakeProbe("first");
    Probe* second = MakeProbe("second");
    Frame();
    // "first" was created earlier and so updates earlier, which lets it destroy "second" before
    // that one's turn.
    first->onUpdate = [&](Probe&) { Destroy(second->gameObject()); };
    Journal().clear();
    Frame();
    const std::vector<std::string> expected = {"first.Update", "first.LateUpdate", "second.OnDisable",
                                               "second.OnDestroy"};
    EXPECT_EQ(Journal(), expected);
}

TEST_F(LifecycleTest, DeactivationCascadesAndAwakeWaitsForActivation) {
    auto* parent = GameObject::Create("parent");
    parent->SetActive(false);
    auto* child = GameObject::Create("child", parent->transform());
    auto* p = child->AddComponent<Probe>();
    EXPECT_TRUE(Journal().empty()) << "no Awake under an inactive parent";
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"probe.Awake", "probe.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(Journal().back(), "probe.OnDisable");
    // The object is inactive and OnDisable has already run, so this adds no journal entry. The
    // last entry changes below only if the component is wrongly enabled.
    p->set_enabled(false);
    parent->SetActive(true);
    EXPECT_EQ(Journal().back(), "probe.OnDisable") << "a disabled component is not enabled with its object";
}

TEST_F(LifecycleTest, DisabledComponentStartsWhenFirstEnabled) {
    Probe* p = MakeProbe("p");
    p->set_enabled(false);
    Frame();
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "p.Start"), 0);
    // Start was put off, not lost: the next frame runs it once, followed by the first Update.
    p->set_enabled(true);
    Frame();
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "p.Start"), 1);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "p.Update"), 1);
}

TEST_F(LifecycleTest, ThrowingUpdateIsIsolated) {
    CapturingLogSink log;
    Probe* bad = MakeProbe("bad");
    Probe* good = MakeProbe("good");
    bad->onUpdate = [](Probe&) { throw std::runtime_error("boom"); };
    Frame();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    // "good" comes after "bad" in the order, so its LateUpdate shows that the exception stopped
    // neither the rest of the Updates nor the phase after them.
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "good.LateUpdate"), Journal().end());
    (void)good;
}

TEST_F(LifecycleTest, PauseReachesLiveComponentsOnly) {
    Probe* on = MakeProbe("on");
    Probe* off = MakeProbe("off");
    off->gameObject()->SetActive(false);
    Journal().clear();
    rt.SendPause(true);
    rt.SendPause(false);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"on.Pause", "on.Resume"}));
    (void)on;
}

TEST_F(LifecycleTest, SendMessageAndInvokeCallOnlyRegisteredMethods) {
    CapturingLogSink log;
    Probe* p = MakeProbe("p");
    p->SendMessage("Bump");
    p->SendMessage("Add", 5);
    p->SendMessage("NotAMethod");
    // Bump adds 1 and Add adds 5; the unknown name changes nothing.
    EXPECT_EQ(p->counter, 6);
    p->Invoke("Bump", 0.5f);
    p->Invoke("Missing", 0.1f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing"));
    EXPECT_TRUE(p->IsInvoking("Bump"));
    for (int i = 0; i < 20; ++i) Frame();  // 0.33 s
    EXPECT_EQ(p->counter, 6);
    // With game time stopped, 60 frames are a full second of real time, twice the delay, and still
    // the call must not fire.
    Time::timeScale = 0;
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(p->counter, 6) << "invokes wait in game time";
    Time::timeScale = 1;
    // 20 more frames bring game time to about 0.67 s, past the 0.5 s delay, so Bump fires once and
    // the counter goes from 6 to 7.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(p->counter, 7);
    EXPECT_FALSE(p->IsInvoking("Bump"));
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// Looks from its own Awake for a Probe under the first child. The flag tells whether the child was
// already active when its parent woke.
class ChildSeeker : public Probe {
public:
    bool sawActiveChild = false;
    void Awake() override {
        GameObject* child = gameObject()->GetChildObject(0);
        sawActiveChild = child && child->GetComponentInChildren<Probe>() != nullptr;
    }
};

// Records the probes reported as stopped, in order, and filters out other component types. The
// pointers are only compared, never followed, since the component may be gone by the time the list
// is read.
struct StopWatcher : FrameSystem {
    std::vector<Component*> stopped;
    void OnComponentStopped(Component* c) override {
        if (dynamic_cast<Probe*>(c)) stopped.push_back(c);
    }
};

TEST(LifecycleHierarchy, AwakeSeesChildrenAlreadyActive) {
    Runtime rt;
    auto* root = GameObject::Create("root");
    // Kept inactive while the tree is put together, so that one SetActive(true) wakes parent and
    // child in the same pass.
    root->SetActive(false);
    auto* child = GameObject::Create("child", root->transform());
    child->AddComponent<Probe>();
    auto* seeker = root->AddComponent<ChildSeeker>();
    root->SetActive(true);
    EXPECT_TRUE(seeker->sawActiveChild);
}

TEST(LifecycleHierarchy, SystemsHearWhenAComponentStops) {
    Runtime rt;
    auto& watcher = rt.System<StopWatcher>();
    auto* go = GameObject::Create("a");
    auto* p = go->AddComponent<Probe>();
    p->set_enabled(false);
    p->set_enabled(true);
    go->SetActive(false);
    go->SetActive(true);
    Destroy(p);
    EXPECT_TRUE(p->destroyPending());
    rt.Step(0.016f, 0.016);
    // Three stops: disabling the component, deactivating its object, and destroying it. Enabling
    // again in between lets each one count anew.
    EXPECT_EQ(watcher.stopped, (std::vector<Component*>{p, p, p}));
}

}  // namespace
}  // namespace engine::test
