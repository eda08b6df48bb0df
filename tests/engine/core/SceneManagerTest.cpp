/*
 * Runs the SceneManager singleton through blocking loads, loads and unloads spread over frames,
 * and requests it must refuse. The fixture registers three build scenes and a builder that records
 * the scene name and creates one root object, so a test can tell which scenes were really built.
 * Async operations move on while the runtime is stepped, so those tests run a few frames and then
 * look at the operation.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& sm = SceneManager::Get();
        sm.SetBuildScenes({"Launch", "Game", "Upgrade"});
        // The lambda captures this fixture, which gtest creates anew for each test, so the builder
        // has to be installed again in every SetUp.
        sm.SetSceneBuilder([this](const std::string& name, Scene&) {
            built.push_back(name);
            GameObject::Create(name + "Root");
            return true;
        });
    }
    void Frame() { rt.Step(1.0f / 60, 0); }
    Runtime rt;
    std::vector<std::string> built;
};

TEST_F(SceneManagerTest, SingleLoadReplacesScenesButKeepsDontDestroyObjects) {
    auto& sm = SceneManager::Get();
    ASSERT_TRUE(sm.LoadScene("Launch"));
    // Taken before the switch: the Ref tests false once its object is destroyed, where a raw
    // pointer would dangle.
    Ref<GameObject> launchRoot(sm.GetActiveScene()->GetRootGameObjects()[0]);
    auto* kept = GameObject::Create("Kept");
    DontDestroyOnLoad(kept);
    ASSERT_TRUE(sm.LoadScene(1));
    EXPECT_EQ(sm.GetActiveScene()->name(), "Game");
    EXPECT_EQ(sm.GetActiveScene()->buildIndex(), 1);
    EXPECT_FALSE(launchRoot);
    EXPECT_TRUE(Ref<GameObject>(kept));
    EXPECT_EQ(kept->scene(), sm.dontDestroyOnLoadScene());
    // "Kept" lives in the DontDestroyOnLoad scene, yet the count is 1, so that scene is not
    // counted.
    EXPECT_EQ(sm.sceneCount(), 1);
}

TEST_F(SceneManagerTest, AsyncLoadCompletesOnALaterFrameAndUnloads) {
    auto& sm = SceneManager::Get();
    sm.LoadScene("Game");
    bool done = false;
    auto op = sm.LoadSceneAsync("Upgrade", LoadSceneMode::Additive);
    ASSERT_TRUE(op);
    op->completed = [&](AsyncOperation&) { done = true; };
    EXPECT_FALSE(op->isDone()) << "never inside the call";
    // Only "Game" has been built so far; the builder for "Upgrade" has not run inside the async
    // call.
    EXPECT_EQ(built.size(), 1u);
    for (int i = 0; i < 3 && !done; ++i) Frame();
    EXPECT_TRUE(done);
    EXPECT_EQ(sm.sceneCount(), 2);
    EXPECT_EQ(sm.GetActiveScene()->name(), "Game") << "an added scene does not become active";
    EXPECT_EQ(sm.GetSceneByName("Upgrade")->GetRootGameObjects().size(), 1u);

    auto unload = sm.UnloadSceneAsync("Upgrade");
    ASSERT_TRUE(unload);
    for (int i = 0; i < 3 && !unload->isDone(); ++i) Frame();
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(sm.GetSceneByName("Upgrade"), nullptr);
}

TEST_F(SceneManagerTest, UnknownScenesAreRefused) {
    CapturingLogSink log;
    auto& sm = SceneManager::Get();
    EXPECT_FALSE(sm.LoadScene("Nowhere"));
    EXPECT_FALSE(sm.LoadScene(9));
    EXPECT_EQ(sm.LoadSceneAsync("Nowhere"), nullptr);
    // "Game" is in the build list but was not loaded here, so there is nothing to unload.
    EXPECT_EQ(sm.UnloadSceneAsync("Game"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Nowhere"));
}

TEST_F(SceneManagerTest, ActivationCanBeHeldBack) {
    auto& sm = SceneManager::Get();
    auto op = sm.LoadSceneAsync("Game");
    op->allowSceneActivation = false;
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    op->allowSceneActivation = true;
    Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(sm.GetActiveScene()->name(), "Game");
}

}  // namespace
}  // namespace engine
