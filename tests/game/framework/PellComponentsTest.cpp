/*
 * Checks two components that take their setting from stored player data: one swaps a renderer's
 * material, the other picks the animator state to play. The fixture builds a cache manager and a
 * resource loader by hand, points the data path at a folder of its own and writes one material
 * file. A test stores a value, creates the component and runs frames, in which the runtime steps
 * first and the loader after it. The fixture's destructor undoes the global state it has set.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderContent.h"
#include "game/framework/CacheManager.h"
#include "game/framework/PellMaterialChange.h"
#include "game/framework/PellPlayAnimatorState.h"
#include "game/framework/ResManager.h"
#include "tests/game/framework/TestContent.h"

namespace game {
namespace {

/// A cache manager with its standard groups and a resource loader over a content folder
/// holding the material "Material/Blue".
struct PellComponentsTest : ::testing::Test {
    engine::CapturingLogSink log;  // first: outlives the runtime
    testing::TestContent content;
    // Process id and test name are both part of the path, so tests running side by side do not
    // share a folder.
    std::filesystem::path data = std::filesystem::temp_directory_path() /
                                 ("gp-pell-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Member initialisers run before the constructor body, so this keeps the old path before the
    // body replaces it.
    std::filesystem::path savedData = engine::Application::persistentDataPath;
    engine::Runtime rt;
    CacheManager* caches = engine::GameObject::Create("CacheManager")->AddComponent<CacheManager>();
    ResManager* res = engine::GameObject::Create("ResManager")->AddComponent<ResManager>();
    std::shared_ptr<engine::Material> original = engine::Material::Create("Unlit/Color");
    double now = 0;

    PellComponentsTest() {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        // Has to come before caches->Create(), which sets up the groups and their storage.
        engine::Application::persistentDataPath = data;  // the file-backed group's folder goes here
        engine::RenderContent::Install();
        CacheManager::instance = caches;
        ResManager::instance = res;
        caches->Create();
        content.Write("Material/Blue.json", R"({"shader": "Unlit/Color", "colors": {"_Color": "#0000FF"}})");
    }
    ~PellComponentsTest() override {
        // The global instances are let go here, while the runtime and its objects still exist;
        // members are destroyed only after this body.
        CacheManager::instance.reset();
        ResManager::instance.reset();
        engine::Application::persistentDataPath = savedData;
        std::error_code ignored;
        // The overload with an error code does not throw; an exception leaving a destructor would
        // end the whole test run.
        std::filesystem::remove_all(data, ignored);
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            now += 1.0 / 60;
            rt.Step(1.0f / 60, now);
            // The loader is driven by hand after each step, so requests made during the step are
            // worked on in the same frame.
            res->Logic();
        }
    }
    /// A renderer with `original` and a material changer beside it (taking it when made).
    PellMaterialChange* Hair() {
        auto* go = engine::GameObject::Create("Hair");
        // The renderer comes first because the changer looks for one on its object when it is
        // added.
        go->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(original);
        return go->AddComponent<PellMaterialChange>();
    }
};

TEST_F(PellComponentsTest, MaterialNamedInTheDefaultGroupReplacesTheRenderersOwn) {
    ASSERT_TRUE(original);
    // Hair() sets no key on the changer, so "HairName" is the key it reads by default.
    CacheManager::Default()->SetString("HairName", "Blue");
    PellMaterialChange* hair = Hair();
    EXPECT_EQ(hair->renderer.get(), hair->GetComponent<engine::Renderer>());
    Frames(3);
    std::shared_ptr<engine::Material> now = hair->renderer->sharedMaterial();
    ASSERT_TRUE(now);
    EXPECT_NE(now, original);
    EXPECT_EQ(now->name, "Blue");
    // The file gives #0000FF without alpha, which is read as fully opaque.
    EXPECT_EQ(now->color(), engine::Color(0, 0, 1, 1));
}

TEST_F(PellComponentsTest, NoNameOrAnUnsafeOneLoadsNothingAndKeepsTheMaterial) {
    // An empty name means that nothing was chosen and logs no error. Each of the other five, with
    // a parent step, a slash or a backslash in it, logs exactly one.
    for (const char* name : {"", "../Secret", "Sub/Blue", "/etc/passwd", "..", "a\\b"}) {
        SCOPED_TRACE(name);
        // Changers made for earlier names are still alive, so after this clear an error they
        // repeated would push the count above 1.
        log.Clear();
        CacheManager::Default()->SetString("HairName", name);
        PellMaterialChange* hair = Hair();
        Frames();
        EXPECT_TRUE(res->resLoadCells().empty());
        EXPECT_EQ(hair->renderer->sharedMaterial(), original);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), *name ? 1 : 0);
    }
}

TEST_F(PellComponentsTest, AnimatorStateComesFromTheStoredGroupWhenAsked) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->length = 1;
    auto make = [&](const char* readFromData) {
        auto* go = engine::GameObject::Create("Hero");
        // The object is inactive while it is put together, so state and readFromData are already
        // set when the components wake on activation.
        go->SetActive(false);
        auto* animator = go->AddComponent<engine::Animator>();
        // All three states share one clip, so only the name tells them apart. No case expects
        // Idle, the first in the list.
        animator->states = {{"Idle", clip, 1}, {"Dance", clip, 1}, {"Wave", clip, 1}};
        auto* player = go->AddComponent<PellPlayAnimatorState>();
        player->state = "Wave";
        player->readFromData = readFromData;
        go->SetActive(true);
        return animator;
    };
    engine::Animator* withoutGroup = make("Hero");
    Frames();
    EXPECT_EQ(withoutGroup->GetCurrentAnimatorStateInfo().name, "Wave");  // no group yet: as set

    PellPlayAnimatorState::GolbalInit();
    PellPlayAnimatorState::GolbalSet("Hero", "Dance");
    // The three cases are a key that is stored, a key that is not, and no key at all. Only the
    // first replaces the "Wave" set on the component.
    engine::Animator* stored = make("Hero");
    engine::Animator* absent = make("Nobody");
    engine::Animator* plain = make("");
    Frames();
    EXPECT_EQ(stored->GetCurrentAnimatorStateInfo().name, "Dance");
    EXPECT_EQ(absent->GetCurrentAnimatorStateInfo().name, "Wave");
    EXPECT_EQ(plain->GetCurrentAnimatorStateInfo().name, "Wave");

    PellPlayAnimatorState::GolbalDel("Hero");
    // The fallback text comes back, which shows that the key itself is gone and not merely empty.
    EXPECT_EQ(caches->GetGroup(PellPlayAnimatorState::GroupName)->GetString("Hero", "gone"), "gone");
    EXPECT_TRUE(caches->GetGroup(PellPlayAnimatorState::GroupName)->isDump());
}

}  // namespace
}  // namespace game
