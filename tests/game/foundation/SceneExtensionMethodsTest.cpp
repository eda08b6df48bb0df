// tests/game/foundation/SceneExtensionMethodsTest.cpp
#include <gtest/gtest.h>

#include "engine/core/Log.h"

#include <memory>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/BehaviourExtensionMethods.h"
#include "game/foundation/TransformExtensionMethods.h"
#include "game/foundation/UICommpentExtensionMethodes.h"

namespace game {
namespace {

using B = BehaviourExtensionMethods;
using T = TransformExtensionMethods;
using U = UICommpentExtensionMethodes;

// A sprite of w × h pixels, whichever way the engine's sprite type is built.
template <class S = engine::Sprite>
std::shared_ptr<S> MakeSprite(float w, float h) {
    // The test is made at compile time, and the branch not taken is never instantiated. That works
    // only because S is a template parameter; with the type written out, both branches would have
    // to compile.
    if constexpr (requires { S::Create(nullptr, engine::Rect{}); }) {
        auto texture = std::make_shared<engine::Texture>(static_cast<int>(w), static_cast<int>(h));
        return S::Create(texture, engine::Rect{0, 0, w, h});
    } else {
        auto sprite = std::make_shared<S>();
        sprite->rect = {0, 0, w, h};
        return sprite;
    }
}

// Every test gets a new Runtime and its own real-time clock starting at 0. Nothing moves until
// Frames is called.
struct SceneExtensionMethodsTest : ::testing::Test {
    engine::Runtime rt;
    double real = 0;
    // Real time grows by the full step even when timeScale is 0, which is what lets a test
    // separate the two clocks.
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) rt.Step(dt, real += dt);
    }
    // timeScale is static and outlives the fixture, so a test that stops the game clock must not
    // leave it stopped.
    ~SceneExtensionMethodsTest() override { engine::Time::timeScale = 1; }
};

// The forms differ in which flag they look at before they act: active in the hierarchy, or the
// object's own flag. Under an inactive parent the first is false whatever the own flag says.
TEST_F(SceneExtensionMethodsTest, ActivationFormsDifferUnderAnInactiveParent) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    engine::GameObject* child = engine::GameObject::Create("Child", parent->transform());
    child->SetActive(false);
    parent->SetActive(false);

    // Not active in the hierarchy, so the hierarchy form sets it on every call with true...
    B::SetActiveEco(child, true);
    EXPECT_TRUE(child->activeSelf());
    // ...and a call with false does nothing, since it is already inactive in the hierarchy.
    B::SetActiveEco(child, false);
    EXPECT_TRUE(child->activeSelf());
    // The own-flag form sees the own flag.
    B::SetActiveSelfEco(child, false);
    EXPECT_FALSE(child->activeSelf());
    B::SetActiveSelfEco(child, false);
    EXPECT_FALSE(child->activeSelf());

    // The parent-based forms act on the parent's object.
    B::SetRootActiveSelfEco(child->transform(), true);
    EXPECT_TRUE(parent->activeSelf());
    B::SetRootActive(child->transform(), false);
    EXPECT_FALSE(parent->activeSelf());
    B::ToggleActive(parent);
    EXPECT_TRUE(parent->activeSelf());
    // An object without a parent has nothing to act on, so the call throws.
    EXPECT_THROW(B::SetRootActive(parent->transform(), true), std::runtime_error);
}

TEST_F(SceneExtensionMethodsTest, DelayToDoWaitsGameTimeOnActiveObjectsAndRealTimeOnInactiveOnes) {
    engine::GameObject* active = engine::GameObject::Create("Active");
    engine::GameObject* inactive = engine::GameObject::Create("Inactive");
    inactive->SetActive(false);
    int onActive = 0, onInactive = 0;

    // Stops the game clock before the delays start, so from here on only real time passes.
    engine::Time::timeScale = 0;
    B::DelayToDo(active->transform(), 0.2f, [&] { ++onActive; });
    B::DelayToDo(inactive->transform(), 0.2f, [&] { ++onInactive; });
    Frames(10);  // half a second of real time, none of game time
    EXPECT_EQ(onActive, 0);
    EXPECT_EQ(onInactive, 1);

    engine::Time::timeScale = 1;
    // A quarter of a second of game time, enough for the 0.2 that was held back. The other count
    // must stay at 1, as each callback runs once.
    Frames(5);
    EXPECT_EQ(onActive, 1);
    EXPECT_EQ(onInactive, 1);
}

TEST_F(SceneExtensionMethodsTest, DelayedCallsOwnedByAnObjectEndWithItsDeactivation) {
    engine::GameObject* go = engine::GameObject::Create("Owner");
    int calls = 0;
    // The last argument ties the delay to the object, so switching the object off cancels it. The
    // 0.25 seconds below would otherwise be enough to run it.
    B::DelayToDo(go->transform(), 0.1f, [&] { ++calls; }, false);
    go->SetActive(false);
    Frames(5);
    EXPECT_EQ(calls, 0);
}

TEST_F(SceneExtensionMethodsTest, WaitForEndFrameRunsAtTheEndOfTheFrameOnlyForActiveObjects) {
    engine::GameObject* go = engine::GameObject::Create("Owner");
    int calls = 0;
    B::WaitForEndFrame(go->transform(), [&] { ++calls; });
    go->SetActive(false);
    // Asked for on an inactive object, so it is dropped and does not wait for the activation
    // below. It adds 10, so the count would tell which of the two calls had run.
    B::WaitForEndFrame(go->transform(), [&] { calls += 10; });
    go->SetActive(true);
    Frames(2);
    EXPECT_EQ(calls, 0);  // the first was owned by the object that was deactivated
    // The object is active and stays so, and the call runs within the next frame.
    B::WaitForEndFrame(go->transform(), [&] { ++calls; });
    Frames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneExtensionMethodsTest, ComponentsByNameGoThroughTheRegistryOnly) {
    engine::GameObject* go = engine::GameObject::Create("Host");
    EXPECT_EQ(B::AddComponentByString(go, "NoSuchType"), nullptr);
    EXPECT_EQ(B::AddComponentByString(go, "GameObject"), nullptr);  // registered, not a component
    // The component is added by its registered name, and the pointer returned is the one that
    // GetComponent finds.
    engine::Component* image = B::AddComponentByString(go, "Image");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(go->GetComponent<engine::Image>(), image);
    // The existing image is returned; no second one is added.
    EXPECT_EQ(B::GetOrAddComponent<engine::Image>(go), image);
}

TEST_F(SceneExtensionMethodsTest, FindChildDeepIsDepthFirstInChildOrder) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    engine::GameObject* first = engine::GameObject::Create("First", root->transform());
    engine::GameObject* grandchild = engine::GameObject::Create("Target", first->transform());
    // Nearer to the root than the other "Target" but later in child order. A search level by level
    // would return this one first.
    engine::GameObject* second = engine::GameObject::Create("Target", root->transform());
    // Only this one has an image, so the component lookup below shows that the search stops at the
    // first name match and does not go on to one that fits.
    second->AddComponent<engine::Image>();

    EXPECT_EQ(T::FindChildDeep(root->transform(), "Target"), grandchild->transform());
    // The search includes the object it starts from.
    EXPECT_EQ(T::FindChildDeep(root->transform(), "Root"), root->transform());
    EXPECT_EQ(T::FindChildDeep(root->transform(), "None"), nullptr);
    // Returns all matches in the same depth-first order.
    auto all = T::FindChildrenDeep(root->transform(), "Target");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], grandchild->transform());
    EXPECT_EQ(all[1], second->transform());
    EXPECT_EQ(T::FindParent(grandchild->transform(), "Root"), root->transform());
    EXPECT_EQ(T::HierarchyName(grandchild->transform()), "Root/First/Target");
    // The lookup finds the grandchild, which has no image; a missing child is an error.
    EXPECT_EQ(B::FindChildComponentByName<engine::Image>(root->transform(), "Target"), nullptr);
    EXPECT_THROW(B::FindChildComponentByName<engine::Image>(root->transform(), "None"), std::runtime_error);
}

TEST_F(SceneExtensionMethodsTest, AxisSettersKeepTheOtherAxesAndResetsRunInOrder) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    // The parent is moved off the origin so that world and local positions differ and a mix-up of
    // the two would show.
    parent->transform()->set_position({10, 0, 0});
    engine::GameObject* go = engine::GameObject::Create("Go", parent->transform());
    go->transform()->set_position({1, 2, 3});
    T::SetPositionY(go->transform(), 7);
    EXPECT_EQ(go->transform()->position(), (engine::Vector3{1, 7, 3}));
    // The 100 in y is ignored and the 7 set before stays.
    T::SetPositionXZ(go->transform(), engine::Vector3{4, 100, 5});
    EXPECT_EQ(go->transform()->position(), (engine::Vector3{4, 7, 5}));
    T::SetLocalScaleX(go->transform(), 2);
    EXPECT_EQ(go->transform()->localScale(), (engine::Vector3{2, 1, 1}));
    T::TranformLocalReset(go->transform());
    // Local zero puts the object on its parent, at (10, 0, 0) in the world, which the distance
    // below relies on.
    EXPECT_EQ(go->transform()->localPosition(), engine::Vector3::Zero());
    EXPECT_EQ(go->transform()->localScale(), engine::Vector3::One());
    // The height difference of 50 is left out, so only the 4 along z counts.
    EXPECT_FLOAT_EQ(T::DistanceTo_XZ(go->transform(), {10, 50, 4}), 4.0f);
}

TEST_F(SceneExtensionMethodsTest, ScaleSinPeaksAtHalfTimeAndEndsOnTheStartScale) {
    engine::GameObject* go = engine::GameObject::Create("Go");
    T::DOScaleSin(go->transform(), {1.2f, 1.2f, 1.2f}, 0.35f);
    // Half of the 0.35 seconds, where the sine is at its top.
    Frames(1, 0.175f);
    EXPECT_NEAR(go->transform()->localScale().x, 1.2f, 1e-4f);
    Frames(1, 0.175f);
    // Compared exactly: the end must be the start scale itself, without a rounding rest that would
    // build up over repeated calls.
    EXPECT_EQ(go->transform()->localScale(), engine::Vector3::One());
}

TEST_F(SceneExtensionMethodsTest, MoveBySpeedLastsDistanceOverSpeed) {
    engine::GameObject* go = engine::GameObject::Create("Go");
    engine::Tween tween = T::DOMoveBySpeed(go->transform(), {10, 0, 0}, 5);
    // Distance 10 at speed 5 takes 2 seconds.
    EXPECT_FLOAT_EQ(tween.Duration(), 2.0f);
    Frames(4, 0.25f);
    // Half the distance after half the time, so the speed is constant and no easing is applied.
    EXPECT_NEAR(go->transform()->position().x, 5.0f, 1e-4f);
    Frames(4, 0.25f);
    EXPECT_EQ(go->transform()->position(), (engine::Vector3{10, 0, 0}));
}

// Dividing the distance by such a speed would give an infinite or negative duration, so the tween
// gets a duration of 0 instead.
TEST_F(SceneExtensionMethodsTest, MoveBySpeedNotAboveZeroArrivesAtOnceWithAWarning) {
    for (float speed : {0.0f, -2.0f}) {
        // A new sink for each speed, so the warning of the first round cannot satisfy the check in
        // the second.
        engine::CapturingLogSink log;
        engine::GameObject* go = engine::GameObject::Create("Go");
        bool completed = false;
        engine::Tween tween = T::DOMoveBySpeed(go->transform(), {10, 0, 0}, speed);
        // Attached after the tween was made and still called, so a caller can rely on the
        // completion even when there is no time to wait.
        tween.OnComplete([&] { completed = true; });
        EXPECT_EQ(tween.Duration(), 0.0f) << speed;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "DOMoveBySpeed")) << speed;
        Frames(1, 0.25f);
        EXPECT_EQ(go->transform()->position(), (engine::Vector3{10, 0, 0})) << speed;
        EXPECT_TRUE(completed) << speed;
    }
}

TEST_F(SceneExtensionMethodsTest, TweenShortcutsTakeTheirStartAtTheCall) {
    engine::GameObject* go = engine::GameObject::Create("Go");
    // Hides the Runtime of the fixture within this test; Frames still steps the fixture's own.
    auto* rt = go->AddComponent<engine::RectTransform>();
    auto* image = go->AddComponent<engine::Image>();
    rt->set_anchoredPosition({0, 0});
    T::DOAnchoredMove(rt, {100, 0}, 1.0f);
    rt->set_anchoredPosition({50, 0});  // moved after the call: the tween still starts from 0
    image->set_color({1, 0, 0, 1});
    // Runs from the given blue to the colour the image has at the call, which is red. Halfway both
    // channels are at 0.5.
    U::ColorFrom(image, {0, 0, 1, 1}, 1.0f);
    // A second tween on the same image. It must leave red and blue alone, or the two would
    // overwrite each other.
    U::FadeTo(image, 0.0f, 1.0f);
    Frames(2, 0.25f);
    EXPECT_NEAR(rt->anchoredPosition().x, 50.0f, 1e-3f);
    EXPECT_NEAR(image->color().r, 0.5f, 1e-3f);
    EXPECT_NEAR(image->color().b, 0.5f, 1e-3f);
    Frames(2, 0.25f);
    EXPECT_EQ(rt->anchoredPosition(), (engine::Vector2{100, 0}));
    EXPECT_NEAR(image->color().r, 1.0f, 1e-5f);
    EXPECT_NEAR(image->color().b, 0.0f, 1e-5f);
}

TEST_F(SceneExtensionMethodsTest, DirectionTurnsTheForwardAxis) {
    engine::GameObject* go = engine::GameObject::Create("Go");
    // The object starts out facing along z and turns towards x.
    T::DODirection(go->transform(), {1, 0, 0}, 1.0f);
    Frames(2, 0.25f);
    engine::Vector3 f = go->transform()->forward();
    // Halfway through the quarter turn the direction is at 45 degrees, so x and z are equal.
    EXPECT_NEAR(f.x, f.z, 1e-4f);
    Frames(2, 0.25f);
    EXPECT_NEAR(go->transform()->forward().x, 1.0f, 1e-4f);
}

TEST_F(SceneExtensionMethodsTest, SpriteFitSizeFitsTheLongSideToTheBox) {
    struct Case {
        float w, h;
        engine::Vector2 expected;
    };
    // The box is 50 by 80. The wide sprite takes the height 80 and gets 160 for its width, the
    // tall one takes the width 50 and gets 100 for its height, and the square one takes the width.
    // The proportions are kept, so the result can be larger than the box.
    for (const Case& c : {Case{200, 100, {160, 80}}, Case{100, 200, {50, 100}}, Case{100, 100, {50, 50}}}) {
        engine::GameObject* go = engine::GameObject::Create("Icon");
        auto* rt = go->AddComponent<engine::RectTransform>();
        auto* image = go->AddComponent<engine::Image>();
        auto sprite = MakeSprite(c.w, c.h);
        U::SetSpriteFitSize(image, sprite, {50, 80});
        EXPECT_EQ(rt->sizeDelta(), c.expected) << c.w << "x" << c.h;
        EXPECT_EQ(image->sprite(), sprite);
    }
}

TEST_F(SceneExtensionMethodsTest, SpriteFitAndCopyTakeTheSizes) {
    engine::GameObject* a = engine::GameObject::Create("A");
    auto* rtA = a->AddComponent<engine::RectTransform>();
    auto* imageA = a->AddComponent<engine::Image>();
    auto sprite = MakeSprite(64, 32);
    // Without a box the size is that of the sprite in pixels.
    U::SetSpriteFit(imageA, sprite);
    EXPECT_EQ(rtA->sizeDelta(), (engine::Vector2{64, 32}));
    engine::GameObject* b = engine::GameObject::Create("B");
    auto* rtB = b->AddComponent<engine::RectTransform>();
    auto* imageB = b->AddComponent<engine::Image>();
    // Copies the sprite and the size of the rect, so the second image needs no fitting of its own.
    U::CopyFromImage(imageB, imageA);
    EXPECT_EQ(rtB->sizeDelta(), (engine::Vector2{64, 32}));
    EXPECT_EQ(imageB->sprite(), sprite);
}

}  // namespace
}  // namespace game
