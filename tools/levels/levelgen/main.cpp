// tools/levels/levelgen/main.cpp
// levelgen --seed N --count M [--guide <folder>] [--check <set file>] > All_Level_Config.json
// Writes a Normal level set of M levels made from seed N to standard output, one summary
// line per level to standard error; with --guide also the tutorial steps of the first
// three levels as Level0.json to Level2.json in that folder. With --check nothing is
// written: the set (and the steps, with --guide) are compared with the files instead.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/levels/levelgen/LevelGenerator.h"
#include "tools/levels/model/LevelChecker.h"

namespace {

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    uint64_t seed = 9;
    int count = 160;
    std::string guideDir, checkPath;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--seed")
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (arg == "--count")
            count = std::atoi(argv[i + 1]);
        else if (arg == "--guide")
            guideDir = argv[i + 1];
        else if (arg == "--check")
            checkPath = argv[i + 1];
        else {
            std::cerr << "usage: levelgen --seed N --count M [--guide <folder>] [--check <set file>]\n";
            return 2;
        }
    }
    if (argc % 2 == 0 || count <= 0) {
        std::cerr << "usage: levelgen --seed N --count M [--guide <folder>] [--check <set file>]\n";
        return 2;
    }
    try {
        levels::LevelGenerator generator(seed);
        levels::LevelConfigData set;
        std::vector<std::string> mismatches;
        for (int i = 0; i < count; ++i) {
            levels::MadeLevel made = generator.Make(i, count);
            const auto& l = made.level;
            std::cerr << "level " << i << " [" << levels::SpecFor(i, count).stage << "] " << l.gridNumRows
                      << "x" << l.gridNumColumns << ", " << l.people.size() << " cars, " << l.obstacles.size()
                      << " keys, " << l.bombs.size() << " bombs: optimum " << made.solution.optimum
                      << ", moveCount " << l.moveCount << " (" << made.attempts << " tries)\n";
            if (!guideDir.empty() && i < 3) {
                const auto path = std::filesystem::path(guideDir) / ("Level" + std::to_string(i) + ".json");
                const std::string steps =
                    levels::ToJson(levels::GuideFromMoves(levels::BoardModel(l), made.solution.moves))
                        .dump(2) +
                    "\n";
                if (!checkPath.empty()) {
                    if (ReadText(path) != steps) mismatches.push_back(path.string());
                } else if (!(std::ofstream(path) << steps)) {
                    throw std::runtime_error(path.string() + ": cannot be written");
                }
            }
            set.levelData.push_back(std::move(made.level));
        }
        const std::string text = levels::ToJson(set).dump(1) + "\n";
        if (checkPath.empty()) {
            std::cout << text;
            return 0;
        }
        if (ReadText(checkPath) != text) mismatches.push_back(checkPath);
        for (const auto& m : mismatches) std::cerr << m << ": differs from what the generator makes\n";
        return mismatches.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
