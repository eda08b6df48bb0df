// app/AppOptions.h
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace gridpark {

/// The command line of the gridpark executable.
struct AppOptions {
    bool headless = false;
    long frames = 0;            ///< 0: run until quit.
    std::string dataDir;        ///< Empty: the platform default.
    std::string contentDir;     ///< Empty: the build's content folder.
    int width = 540;
    int height = 960;
    std::string screenshot;     ///< Write the last frame here as PNG.
    int autoplay = 0;           ///< >0: a bot plays this many levels, then the run ends.
    bool verbose = false;       ///< Information lines of the log on the console too.
    bool help = false;

    /// Parses argv; on a bad argument returns nothing and sets `error`.
    static std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};

}  // namespace gridpark
