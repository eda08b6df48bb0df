// tools/levels/levelcheck/main.cpp
// levelcheck <level set .json> [--guide <folder with Level0.json ...>] [--report] [--curve] [--quiet]
// Validates every level of a set and proves it solvable within its move count, printing
// each level's optimum; with --guide also plays the tutorial steps on the first levels;
// with --report prints the difficulty curve per band of 20 levels as a Markdown table;
// with --curve also holds the set to the promises of the Normal set's curve.
// Exits with 1 when any level, step or promise fails.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/levels/model/DifficultyReport.h"
#include "tools/levels/model/LevelChecker.h"

namespace {

constexpr const char* kUsage =
    "usage: levelcheck <level set .json> [--guide <folder>] [--report] [--curve] [--quiet]\n";

nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw levels::LevelFormatError(path.string() + ": cannot be opened");
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        throw levels::LevelFormatError(path.string() + ": " + e.what());
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string setPath, guideDir;
    bool quiet = false, report = false, curve = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--guide" && i + 1 < argc)
            guideDir = argv[++i];
        else if (arg == "--quiet")
            quiet = true;
        else if (arg == "--report")
            report = true;
        else if (arg == "--curve")
            curve = true;
        else if (setPath.empty() && !arg.empty() && arg[0] != '-')
            setPath = arg;
        else {
            std::cerr << kUsage;
            return 2;
        }
    }
    if (setPath.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        const auto started = std::chrono::steady_clock::now();
        const levels::LevelConfigData set = levels::ParseLevelSet(ReadJson(setPath));
        int failed = 0;
        std::vector<levels::LevelFacts> facts;
        for (size_t i = 0; i < set.levelData.size(); ++i) {
            const auto report = levels::CheckLevel(set.levelData[i]);
            for (const auto& e : report.errors) std::cout << "level " << i << ": " << e << "\n";
            if (!report.ok()) {
                ++failed;
                continue;
            }
            facts.push_back(levels::FactsOf(static_cast<int>(i), set.levelData[i], *report.solution));
            const levels::LevelFacts& f = facts.back();
            if (!quiet)
                std::cout << "level " << i << ": optimum " << f.optimum << " (" << f.Extra()
                          << " beyond the trips home), moveCount " << f.moveCount << ", " << f.states
                          << " states\n";
        }
        if (!guideDir.empty()) {
            for (size_t i = 0; i < 3; ++i) {
                const auto path = std::filesystem::path(guideDir) / ("Level" + std::to_string(i) + ".json");
                if (i >= set.levelData.size()) {
                    std::cout << path.string() << ": the set has no level " << i << "\n";
                    ++failed;
                    continue;
                }
                const auto steps = levels::ParseGuide(ReadJson(path), path.string());
                for (const auto& e : levels::ReplayGuide(set.levelData[i], steps)) {
                    std::cout << path.string() << " on level " << i << ": " << e << "\n";
                    ++failed;
                }
            }
        }
        if (curve && failed == 0) {
            for (const auto& broken : levels::CheckCurve(facts)) {
                std::cout << "curve: " << broken << "\n";
                ++failed;
            }
        }
        if (report) std::cout << levels::FormatBands(levels::Summarise(facts, 20));
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        std::cout << set.levelData.size() << " levels, " << failed << " failures, " << ms << " ms\n";
        return failed == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::cout << e.what() << "\n";
        return 1;
    }
}
