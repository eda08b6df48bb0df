// The game booted headless from its content, as the executable boots it: the boot steps,
// the end-of-boot message, the switch to the game scene, and the error screen when a boot
// step cannot finish.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppBoot.h"
#include "app/AppOptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Platform.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/UIManager.h"
#include "game/gameplay/GameEnter.h"
#include "game/gameplay/UIBootError.h"
#include "game/meta/UILoading.h"

namespace {

namespace fs = std::filesystem;

fs::path TempFolder(const std::string& what) {
    fs::path path = fs::temp_directory_path() /
                    ("gp-e2e-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" + what);
    fs::remove_all(path);
    fs::create_directories(path);
    return path;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = ReadFile(file);
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " not in " << file;
    text.replace(at, from.size(), to);
    std::ofstream(file, std::ios::trunc) << text;
}

/// One headless run of the game on a data folder (and optionally a content folder) of its own.
struct BootTest : ::testing::Test {
    fs::path data = TempFolder("data");
    fs::path content;  ///< Empty: the shipped content.
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::Platform> platform;
    engine::Ref<game::GameEnter> enter;
    std::vector<std::string> stepsAtInitLoadOver;
    std::vector<std::string> lastSteps;
    int initLoadOverPosts = 0;
    bool loadingSeen = false;

    void TearDown() override {
        game::NotifacitionManager::RemoveObserver(game::NotifyType::Msg_System, {this, &BootTest::OnSystem});
        if (platform) platform->Shutdown();
        platform.reset();
        runtime.reset();
        fs::remove_all(data);
        if (!content.empty()) fs::remove_all(content);
    }

    /// A copy of the shipped content to break.
    fs::path CopyContent() {
        content = TempFolder("content");
        fs::copy(GRIDPARK_CONTENT_DIR, content, fs::copy_options::recursive);
        return content;
    }

    void Boot() {
        runtime = std::make_unique<engine::Runtime>();
        gridpark::AppOptions options;
        options.headless = true;
        options.dataDir = data.string();
        options.contentDir = content.string();
        ASSERT_TRUE(gridpark::PrepareApplication(options));
        platform = gridpark::MakePlatform(options);
        engine::PlatformConfig config;
        config.headless = true;
        ASSERT_TRUE(platform->Init(config));
        game::NotifacitionManager::AddObserver(game::NotifyType::Msg_System, {this, &BootTest::OnSystem});
        ASSERT_TRUE(gridpark::LoadLaunchScene());
        for (engine::GameObject* root : engine::SceneManager::Get().GetActiveScene()->GetRootGameObjects())
            if (root->name() == "GameEnter") enter = root->GetComponent<game::GameEnter>();
        ASSERT_TRUE(enter) << "the launch scene holds the entry component";
    }

    void OnSystem(game::NotifyEvent& e) {
        if (e.Cmd != "InitLoadOver") return;
        ++initLoadOverPosts;
        if (enter) stepsAtInitLoadOver = enter->sequenceLoad.endedSteps;
    }

    void Frame() {
        platform->PumpEvents(*runtime);
        runtime->Step(platform->NextDelta(), platform->Realtime());
        if (enter) lastSteps = enter->sequenceLoad.endedSteps;
        if (LoadingOpen()) loadingSeen = true;
    }
    /// Runs frames until the condition holds; false when `maxFrames` ran first.
    template <class F>
    bool RunUntil(F done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    static bool LoadingOpen() {
        if (!game::UIManager::instance) return false;
        for (const auto& window : game::UIManager::instance->uiList)
            if (dynamic_cast<game::UILoading*>(window.get())) return true;
        return false;
    }
    static std::string ActiveScene() {
        engine::Scene* scene = engine::SceneManager::Get().GetActiveScene();
        return scene ? scene->name() : std::string();
    }
};

const std::vector<std::string> kSteps = {"InitLoader_Audio", "InitLoader_Doc", "InitLoader_GlobalRes",
                                          "InitLoader_GameInit"};

TEST_F(BootTest, BootsThroughTheStepsIntoTheGameScene) {
    Boot();
    // 60 frames a second: the A/B answer is bounded at 4.5 s and the bar at 8 s.
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Game" && loadingSeen && !LoadingOpen(); }, 900))
        << "active scene '" << ActiveScene() << "', loading open " << LoadingOpen() << ", boot error '"
        << game::UIBootError::ShownMessage() << "'";
    EXPECT_EQ(lastSteps, kSteps);
    EXPECT_EQ(initLoadOverPosts, 1);
    EXPECT_EQ(stepsAtInitLoadOver, kSteps) << "InitLoadOver comes after the last step";
    EXPECT_FALSE(enter) << "the launch scene is gone";
    EXPECT_EQ(game::UIBootError::ShownMessage(), "");
}

TEST_F(BootTest, ABrokenTableShowsItsFileOnTheErrorScreen) {
    Replace(CopyContent() / "Data" / "GameConfig.json", "\"reward_money\": 50", "\"reward_money\": \"fifty\"");
    Boot();
    ASSERT_TRUE(RunUntil([&] { return enter && enter->status == game::GameEnter::kFailed; }, 300))
        << "steps ended: " << lastSteps.size();
    const std::string shown = game::UIBootError::ShownMessage();
    EXPECT_NE(shown.find("GameConfig"), std::string::npos) << shown;
    EXPECT_NE(shown.find("reward_money"), std::string::npos) << shown;
    EXPECT_NE(shown.find("InitLoader_Doc"), std::string::npos) << shown;
    // The boot stops there: no end-of-boot message, no game scene, the loading bar gives way.
    RunUntil([] { return false; }, 120);
    EXPECT_EQ(initLoadOverPosts, 0);
    EXPECT_NE(ActiveScene(), "Game");
    EXPECT_FALSE(LoadingOpen());
    EXPECT_EQ(game::UIBootError::ShownMessage(), shown);
}

TEST_F(BootTest, AStepThatCouldNeverEndFailsAtOnceOnTheErrorScreen) {
    // A sound-player bound below what the sound step waits for would keep that step from
    // ending until its time-out; the step sees it and names the field at once.
    Replace(CopyContent() / "Scenes" / "Launch.json", "\"sound_pool_max\": 50", "\"sound_pool_max\": 10");
    Boot();
    ASSERT_TRUE(RunUntil([&] { return enter && enter->status == game::GameEnter::kFailed; }, 60));
    const std::string shown = game::UIBootError::ShownMessage();
    EXPECT_NE(shown.find("InitLoader_Audio"), std::string::npos) << shown;
    EXPECT_NE(shown.find("FrameworkMain.sound_pool_max is 10"), std::string::npos) << shown;
    EXPECT_TRUE(lastSteps.empty());
    EXPECT_EQ(initLoadOverPosts, 0);
}

}  // namespace
