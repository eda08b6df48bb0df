/*
 * Checks that scenes are built from JSON files and listed by a build-settings file. Install reads
 * that list and gives it to the scene manager, so the files must be in place before it is called;
 * after that, scenes load by name or index. Broken entries are logged with file and JSON path
 * while the good ones still work. The last test reads the shipped content directory in place of
 * temporary files.
 */
#include <gtest/gtest.h>

#include "TestContent.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/resources/JsonAsset.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneContent.h"

namespace engine::test {
namespace {

class SceneContentTest : public ContentTest {
protected:
    // Writes a valid set of files; tests that need broken ones overwrite them before calling
    // Install.
    void SetUp() override {
        content.Write("Scenes/BuildSettings.json", R"({"scenes": ["Launch", "Game"]})");
        content.Write("Scenes/Launch.json", R"({"roots": [{"name": "Launch"}, {"name": "Camera"}]})");
        // The component sits on the parent and names a child by path, so building the scene has to
        // wire references and not only create objects.
        content.Write("Scenes/Game.json", R"({"roots": [
            {"name": "Board", "components": [{"$type": "ResProbe", "target": {"ref": "Ground"}}],
             "children": [{"name": "Ground"}]}]})");
    }
    // Reads whichever scene is active at the call, in root order, so it also shows whether a load
    // has replaced the previous scene.
    static std::vector<std::string> RootNames() {
        std::vector<std::string> names;
        for (GameObject* root : SceneManager::Get().GetActiveScene()->GetRootGameObjects())
            names.push_back(root->name());
        return names;
    }
};

// Goes through all three ways of loading: by index into the build list, by name, and spread over
// frames.
TEST_F(SceneContentTest, BuildsScenesFromFilesByNameAndIndex) {
    ASSERT_TRUE(SceneContent::Install());
    auto& scenes = SceneManager::Get();
    EXPECT_EQ(scenes.buildScenes(), (std::vector<std::string>{"Launch", "Game"}));
    ASSERT_TRUE(scenes.LoadScene(0));
    EXPECT_EQ(scenes.GetActiveScene()->name(), "Launch");
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Launch", "Camera"}));

    ASSERT_TRUE(scenes.LoadScene("Game"));
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Board"})) << "a single load replaces the scene";
    GameObject* board = scenes.GetActiveScene()->GetRootGameObjects()[0];
    ASSERT_TRUE(board->GetComponent<ResProbe>()->target);
    EXPECT_EQ(board->GetComponent<ResProbe>()->target->name(), "Ground");

    auto op = scenes.LoadSceneAsync("Launch");
    ASSERT_TRUE(op);
    // At most three frames, so a load that never finishes fails the next check and does not hang
    // the test.
    for (int i = 0; i < 3 && !op->isDone(); ++i) Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Launch", "Camera"}));
}

// Each file is broken in its own way: a number among the scene names, a number among the roots, no
// "roots" member, and no file at all.
TEST_F(SceneContentTest, BrokenSceneFilesAreReportedWithTheirFile) {
    content.Write("Scenes/BuildSettings.json", R"({"scenes": ["Launch", 3, "Empty", "Missing"]})");
    content.Write("Scenes/Launch.json", R"({"roots": [{"name": "Ok"}, 7, {"name": "AlsoOk"}]})");
    content.Write("Scenes/Empty.json", R"({"objects": []})");
    CapturingLogSink log;
    ASSERT_TRUE(SceneContent::Install());
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Scenes/BuildSettings.json: $.scenes[1]: expected a scene name"));
    auto& scenes = SceneManager::Get();
    // The bad entry is left out and later ones move up, so "Empty" now has index 1. "Missing"
    // stays, since Install does not require the listed scene files to exist.
    EXPECT_EQ(scenes.buildScenes(), (std::vector<std::string>{"Launch", "Empty", "Missing"}));

    ASSERT_TRUE(scenes.LoadScene("Launch"));
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Ok", "AlsoOk"})) << "a bad node skips only itself";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scenes/Launch.json: $.roots[1]"));

    // Clearing between loads makes sure that each message comes from the load just made.
    log.Clear();
    scenes.LoadScene("Empty");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scenes/Empty.json: $: expected {\"roots\""));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 'Empty' could not be built"));
    log.Clear();
    scenes.LoadScene("Missing");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Scenes/Missing'"));
}

// First the file holds a bare array where an object with "scenes" is needed, then it is gone
// altogether. Both make Install return false, and the build list stays empty.
TEST_F(SceneContentTest, InstallFailsWithoutAUsableBuildList) {
    CapturingLogSink log;
    content.Write("Scenes/BuildSettings.json", R"(["Launch"])");
    EXPECT_FALSE(SceneContent::Install());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scenes/BuildSettings.json"));
    std::filesystem::remove(content.root() / "Scenes" / "BuildSettings.json");
    // The file was read by the first Install. Its cache entry has to go too, or the second call
    // could be answered without noticing that the file is missing.
    Resources::Unload("Scenes/BuildSettings");
    EXPECT_FALSE(SceneContent::Install());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'Scenes/BuildSettings'"));
    EXPECT_TRUE(SceneManager::Get().buildScenes().empty());
}

// The scenes shipped in content/ load as the app will load them at start-up.
TEST(ShippedScenesTest, LaunchSceneIsTheFirstBuildScene) {
    Runtime rt;
    Resources::SetContentRoot(GRIDPARK_CONTENT_DIR);
    CapturingLogSink log;
    ASSERT_TRUE(SceneContent::Install());
    auto& scenes = SceneManager::Get();
    // Stops here on an empty list, because the next line reads the first element.
    ASSERT_FALSE(scenes.buildScenes().empty());
    EXPECT_EQ(scenes.buildScenes()[0], "Launch");
    // The launch scene's objects are game types this engine test does not link: check only
    // that every listed scene is a scene file with roots.
    for (const std::string& name : scenes.buildScenes()) {
        // Loads the file as plain JSON instead of through the scene manager, so no component has
        // to be created.
        auto scene = Resources::Load<JsonAsset>("Scenes/" + name);
        ASSERT_TRUE(scene) << name;
        ASSERT_TRUE(scene->json().contains("roots")) << name;
        EXPECT_TRUE(scene->json()["roots"].is_array() && !scene->json()["roots"].empty()) << name;
    }
    // Covers Install and each of the loads above, so a message that did not lead to a null result
    // also fails.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // The content root is static and outlives this test's Runtime, so it is put back for the tests
    // that follow.
    Resources::SetContentRoot({});
}

}  // namespace
}  // namespace engine::test
