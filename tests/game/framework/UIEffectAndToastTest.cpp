// tests/game/framework/UIEffectAndToastTest.cpp
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "game/foundation/VxLerpAnimation.h"
#include "game/framework/FrameworkMain.h"
#include "game/framework/UIAnimationRoot.h"
#include "game/framework/UIEffectManager.h"
#include "game/framework/UIManager.h"
#include "game/framework/UITostaManager.h"
#include "game/framework/UIToast.h"
#include "game/framework/UITween_Lerp.h"

namespace game {

// Counts the open hooks, so a test can tell how often a transition calls them per play. The end
// hook still calls its base, which keeps the normal end of opening intact.
class UILerpTestWindow : public UIAnimationRoot {
    GP_OBJECT(UILerpTestWindow, UIAnimationRoot)
public:
    int openStarts = 0, openEnds = 0;
    void OnOpenAnimation() override { ++openStarts; }
    void OnOpenAnimationEnd() override {
        ++openEnds;
        UIAnimationRoot::OnOpenAnimationEnd();
    }
};
GP_REGISTER(UILerpTestWindow, "UILerpTestWindow", "Tests.UILerpTestWindow") {}

namespace {

/// The framework booted on the game's own content.
struct UIEffectAndToastTest : ::testing::Test {
    engine::CapturingLogSink log;
    // Taken while the fixture is built, before SetUp swaps the path: contentPath is static and
    // would otherwise carry over into later tests.
    std::filesystem::path savedContent = engine::Application::contentPath;
    std::unique_ptr<engine::Runtime> rt;
    double real = 0;

    void SetUp() override {
        engine::Application::contentPath = GRIDPARK_CONTENT_DIR;
        rt = std::make_unique<engine::Runtime>();
        engine::GameObject::Create("Framework")->AddComponent<FrameworkMain>();
    }
    void TearDown() override {
        // The runtime goes first, while the content path it ran with is still in force.
        rt.reset();
        engine::Application::contentPath = savedContent;
    }
    void Frames(int n, float dt = 0.05f) {
        // The real time adds up across calls, so it keeps rising however a test splits its frames.
        for (int i = 0; i < n; ++i) rt->Step(dt, real += dt);
    }
    // Looks only at direct children of the toast canvas and gives the first toast, or null while
    // none has been made yet.
    UIToast* FindToast() {
        engine::Canvas* canvas = UITostaManager::instance->canvas.get();
        for (engine::Transform* child : canvas->transform()->children())
            if (auto* toast = child->gameObject()->GetComponent<UIToast>()) return toast;
        return nullptr;
    }
};

TEST_F(UIEffectAndToastTest, ToastGrowsHoldsFadesAndGoes) {
    UITostaManager::instance->ShowToast("Ads Is Loading");
    UIToast* toast = nullptr;
    // Polls one frame at a time and stops as soon as the toast exists, so the scale check below
    // still catches it growing.
    for (int i = 0; i < 20 && !toast; ++i) {
        Frames(1);
        toast = FindToast();
    }
    ASSERT_NE(toast, nullptr);
    ASSERT_TRUE(toast->text);
    EXPECT_EQ(toast->text->text(), "Ads Is Loading");
    engine::Vector3 p = toast->transform()->position();
    EXPECT_FLOAT_EQ(p.y, 0.7f * static_cast<float>(engine::Screen::height));
    EXPECT_FLOAT_EQ(p.x, static_cast<float>(engine::Screen::width / 2));
    EXPECT_LT(toast->transform()->localScale().y, 0.5f);
    // A Ref tests false once its object is destroyed, so the last check needs no access to the
    // dead toast.
    engine::Ref<engine::GameObject> go(toast->gameObject());

    Frames(7);  // 0.35 s
    EXPECT_NEAR(toast->transform()->localScale().y, 1.0f, 1e-4f);
    Frames(10);  // 0.85 s: still there, fading has begun
    ASSERT_TRUE(go);
    EXPECT_LT(toast->group->alpha(), 1.0f);
    Frames(13);  // 1.5 s
    EXPECT_FALSE(go);
}

TEST_F(UIEffectAndToastTest, EffectsPreloadWaitOnceAndRunOut) {
    UIEffectManager& effects = *UIEffectManager::I;
    int waited = 0;
    effects.CacheUIEffect("UIEffect/UICoinFly", 3);
    effects.CacheUIEffect("UIEffect/UIImageFly", 3);
    // Seven copies, just as many as the loop below shows; the next request must then find none
    // left.
    effects.CacheUIEffect("UIEffect/UILabelFly", 7);
    effects.Wait([&] { ++waited; });
    Frames(5);
    EXPECT_EQ(waited, 1);
    EXPECT_EQ(effects.TypeCount, 0);

    std::vector<UIEffectNode*> shown;
    for (int i = 0; i < 7; ++i) {
        UIEffectNode* node = effects.ShowEffect<UIEffectNode>("UIEffect/UILabelFly", {100, 200, 0});
        ASSERT_NE(node, nullptr) << i;
        EXPECT_EQ(node->transform()->position(), (engine::Vector3{100, 200, 0}));
        shown.push_back(node);
    }
    // Two ways to get null: every copy is in use, or the path was never cached.
    EXPECT_EQ(effects.ShowEffect<UIEffectNode>("UIEffect/UILabelFly", {0, 0, 0}), nullptr);
    EXPECT_EQ(effects.ShowEffect<UIEffectNode>("UIEffect/NoSuchEffect", {0, 0, 0}), nullptr);

    // One ends its flight: it goes back and can be shown again; the others end their rise.
    shown[0]->OnEffectOver();
    // Takes the one copy that came back, so the pool is empty again. The request after 70 frames
    // (3.5 s) can only succeed with a copy that ended by itself.
    EXPECT_NE(effects.ShowEffect<UIEffectNode>("UIEffect/UILabelFly", {0, 0, 0}), nullptr);
    Frames(70);
    EXPECT_NE(effects.ShowEffect<UIEffectNode>("UIEffect/UILabelFly", {0, 0, 0}), nullptr);
}

TEST_F(UIEffectAndToastTest, LerpTransitionRegistersItsPhaseEventsOnce) {
    engine::GameObject* go = engine::GameObject::Create("Window", UIManager::instance->canvas->transform());
    // Inactive until the animations and the transition are wired, so the window comes alive with
    // its fields already set.
    go->SetActive(false);
    auto* window = go->AddComponent<UILerpTestWindow>();
    auto* open = engine::GameObject::Create("Open", go->transform())->AddComponent<VxLerpAnimation>();
    auto* close = engine::GameObject::Create("Close", go->transform())->AddComponent<VxLerpAnimation>();
    for (VxLerpAnimation* a : {open, close}) {
        // With autoPlay off, only the transition starts these. At 0.2 s one play takes 4 frames of
        // 0.05 s, so the 8 frames per round leave it time to end.
        a->autoPlay = false;
        a->time = 0.2f;
    }
    auto* transition = go->AddComponent<UITween_Lerp>();
    transition->tweenOpen = open;
    transition->tweenClose = close;
    window->uIAnimationRes = transition;
    go->SetActive(true);

    for (int round = 1; round <= 2; ++round) {
        window->Show();
        Frames(8);
        // Two rounds are needed to see a repeated registration: if each play added its handler
        // again, round 2 would count two more starts and give 3, not 2.
        EXPECT_EQ(window->openStarts, round) << round;  // once per play, not once per registration
    }
}

}  // namespace
}  // namespace game
