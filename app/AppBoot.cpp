#include "app/AppBoot.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/input/SdlInput.h"
#include "engine/render/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/RenderContent.h"
#include "engine/render/ScreenCapture.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneContent.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SaveFileStore.h"
#include "game/gameplay/GameEnter.h"
#include "game/gameplay/UIBootError.h"
#include "game/meta/UILoading.h"
#include "sdk/browser/UrlOpener.h"

namespace gridpark {

bool PrepareApplication(const AppOptions& options, engine::DataFolderLock* lock) {
    using engine::Application;
    Application::version = GRIDPARK_VERSION;
    Application::productName = "Gridpark";
    Application::isHeadless = options.headless;
    // Privacy links leave the game only in a window run; a headless one records them.
    sdk::UrlOpener::Get().handToDesktop = !options.headless;
    Application::contentPath = options.contentDir.empty() ? std::filesystem::path(GRIDPARK_CONTENT_DIR)
                                                          : std::filesystem::path(options.contentDir);
    Application::persistentDataPath =
        options.dataDir.empty() ? Application::DefaultDataPath() : std::filesystem::path(options.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(Application::persistentDataPath, ec);
    if (ec) {
        std::fprintf(stderr, "gridpark: cannot make the data folder %s: %s\n",
                     Application::persistentDataPath.string().c_str(), ec.message().c_str());
        return false;
    }
    if (!std::filesystem::is_directory(Application::contentPath)) {
        std::fprintf(stderr, "gridpark: no content folder at %s\n", Application::contentPath.string().c_str());
        return false;
    }
    if (lock) {
        std::string error;
        if (!lock->Acquire(Application::persistentDataPath, error)) {
            std::fprintf(stderr, "gridpark: %s\n", error.c_str());
            return false;
        }
        // Only now is no other process writing here: a temporary file is a killed write's.
        engine::AtomicFile::RemoveStaleTemporaries(Application::persistentDataPath);
    }
    engine::Resources::SetContentRoot(Application::contentPath);
    engine::RenderContent::Install();
    engine::KeyValueStore::OpenMain(Application::persistentDataPath / "prefs.json");
    engine::SaveFileStore::OpenMain(Application::persistentDataPath);
    return true;
}

std::unique_ptr<engine::Platform> MakePlatform(const AppOptions& options) {
    if (!options.screenshot.empty()) engine::ScreenCapture::KeepLastFrame(true);
    if (options.headless && options.screenshot.empty()) return std::make_unique<engine::HeadlessPlatform>();
    auto platform = std::make_unique<engine::SdlPlatform>();
    // Mouse, touch, keys and typed text reach the engine's input through the window's events.
    platform->AddEventListener(
        [](const SDL_Event& event) { engine::SdlInput::Handle(event, engine::Screen::width, engine::Screen::height); });
    return platform;
}

bool LoadLaunchScene() {
    // The scenes name the game's types only in content: using two of them here keeps the
    // game's libraries, and with them every type registration, in the executable.
    (void)game::GameEnter::StaticType();
    (void)game::UILoading::StaticType();
    if (!engine::SceneContent::Install()) return false;
    auto& scenes = engine::SceneManager::Get();
    if (scenes.buildScenes().empty()) {
        engine::Log::Error("The content has no scenes in its build list");
        return false;
    }
    if (!scenes.LoadScene(0)) return false;
    // A launch scene built in part cannot boot the game: say what is broken on the screen.
    if (engine::Scene* scene = scenes.GetActiveScene(); scene && !scene->buildError().empty())
        game::UIBootError::Show(scene->buildError());
    return true;
}

bool FinishRun(const AppOptions& options, engine::Platform&) {
    if (!options.screenshot.empty()) return engine::ScreenCapture::WriteLastFrame(options.screenshot);
    return true;
}

}  // namespace gridpark
