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
    if (!gridpark::PrepareApplication(*options)) return 1;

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
    engine::RunFrameLoop(*platform, runtime, options->frames);
    bool ok = gridpark::FinishRun(*options, *platform);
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
