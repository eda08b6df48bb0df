/*
 * Starts a runtime with the framework and a loading scene and checks that exactly one window is
 * open after a few frames, of the class registered for the scene change. The window's layout comes
 * from a JSON file written to a temporary content folder, and its type name there leads back to
 * the class registered here.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/framework/FrameworkMain.h"
#include "game/framework/LoadingScene.h"
#include "game/framework/UIManager.h"
#include "game/framework/UIRoot.h"
#include "tests/game/framework/TestContent.h"

namespace game {

/// Stands in for the menus' scene-change window.
class ChangeSceneWindow : public UIRoot {
    GP_OBJECT(ChangeSceneWindow, UIRoot)
};
// The first name must match the "$type" in the JSON below; that is how the built window becomes a
// ChangeSceneWindow, which the dynamic_cast then confirms.
GP_REGISTER(ChangeSceneWindow, "UIChangeScene", "Tests.UIChangeScene") {}

namespace {

TEST(LoadingScene, OpensTheSceneChangeWindowWhenItsSceneStarts) {
    engine::CapturingLogSink log;
    testing::TestContent content;
    content.Write("UI/UIChangeScene.json",
                  R"({"name": "UIChangeScene", "components": [{"$type": "RectTransform"}, {"$type": "UIChangeScene"}]})");
    auto rt = std::make_unique<engine::Runtime>();
    engine::GameObject::Create("Framework")->AddComponent<FrameworkMain>();
    engine::GameObject::Create("Loading")->AddComponent<LoadingScene>();
    double real = 0;
    // Real time is raised before each call, so the steps see 0.02, 0.04, 0.06 and 0.08.
    for (int i = 0; i < 4; ++i) rt->Step(0.02f, real += 0.02);
    ASSERT_EQ(UIManager::instance->uiList.size(), 1u);
    EXPECT_NE(dynamic_cast<ChangeSceneWindow*>(UIManager::instance->uiList.front().get()), nullptr);
    rt.reset();
}

}  // namespace
}  // namespace game
