/*
 * Hands links to the installed opener, or logs them when there is none, and works out the default
 * data folder from the environment.
 */
#include "engine/core/Application.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {

void Application::OpenURL(const std::string& url) {
    if (urlOpener) {
        urlOpener(url);
        return;
    }
    Log::Info("OpenURL: " + url);
}

std::filesystem::path Application::DefaultDataPath() {
    // An empty variable counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "gridpark";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "gridpark";
    return std::filesystem::current_path() / "gridpark-data";
}

}  // namespace engine
