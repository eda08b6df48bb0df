// The gridpark executable: a window by default, or headless for tests and bots.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/AppOptions.h"
#include "app/AppBoot.h"
#include "app/AutoplayBot.h"
#include "app/ConsoleLog.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Platform.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/storage/DataFolderLock.h"
#include "game/gameplay/UIBootError.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = gridpark::AppOptions::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "gridpark: %s\n%s", error.c_str(), gridpark::AppOptions::Usage());
        return 2;
    }
    if (options->help) {
        std::fputs(gridpark::AppOptions::Usage(), stdout);
        return 0;
    }

    // Before anything logs: the game's log sinks write their lines through it.
    static gridpark::ConsoleLog console(stderr, options->verbose, gridpark::ConsoleLog::IsTerminal(stderr));
    engine::Log::SetSink(&console);

    engine::Runtime runtime;
    engine::DataFolderLock lock;
    if (!gridpark::PrepareApplication(*options, &lock)) return 1;

    // A run no player watches ends on the error screen, with its message on stderr; a
    // window keeps the screen up for the player to read.
    std::string errorScreen;
    if (options->headless || options->frames > 0 || options->autoplay > 0)
        game::UIBootError::onShown = [&errorScreen](const std::string& title, const std::string& message) {
            if (errorScreen.empty()) errorScreen = title + ": " + message;
        };
    int framesShowingError = 0;
    // One more frame, so that a screenshot shows the screen.
    const auto stopOnError = [&] { return !errorScreen.empty() && ++framesShowingError > 1; };

    engine::PlatformConfig config;
    config.width = options->width;
    config.height = options->height;
    config.headless = options->headless;
    // A headless screenshot renders through a window-less OpenGL context.
    config.offscreen = options->headless && !options->screenshot.empty();
    std::unique_ptr<engine::Platform> platform = gridpark::MakePlatform(*options);
    if (!platform || !platform->Init(config)) {
        std::fprintf(stderr, "gridpark: the platform could not start\n");
        return 1;
    }
    if (!gridpark::LoadLaunchScene()) {
        platform->Shutdown();
        return 1;
    }
    engine::Ref<gridpark::AutoplayBot> bot;
    if (options->autoplay > 0) bot = gridpark::AutoplayBot::Create(options->autoplay);
    engine::RunFrameLoop(*platform, runtime, options->frames, stopOnError);
    bool ok = gridpark::FinishRun(*options, *platform);
    if (!errorScreen.empty()) {
        std::fprintf(stderr, "gridpark: %s\n", errorScreen.c_str());
        ok = false;
    }
    if (options->autoplay > 0) {
        const int played = bot ? bot->played : 0;
        if (!bot || bot->failed || played < options->autoplay) {
            std::fprintf(stderr, "gridpark: the bot played %d of %d levels\n", played, options->autoplay);
            ok = false;
        }
    }
    platform->Shutdown();
    return ok ? 0 : 1;
}
