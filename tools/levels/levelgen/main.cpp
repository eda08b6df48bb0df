// tools/levels/levelgen/main.cpp
// levelgen --seed N --count M [--guide <folder>] > All_Level_Config.json
// Writes a Normal level set of M levels made from seed N to standard output, one summary
// line per level to standard error; with --guide also the tutorial steps of the first
// three levels as Level0.json to Level2.json in that folder.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/levels/levelgen/LevelGenerator.h"
#include "tools/levels/model/LevelChecker.h"

int main(int argc, char** argv) {
    uint64_t seed = 9;
    int count = 160;
    std::string guideDir;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--seed")
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (arg == "--count")
            count = std::atoi(argv[i + 1]);
        else if (arg == "--guide")
            guideDir = argv[i + 1];
        else {
            std::cerr << "usage: levelgen --seed N --count M [--guide <folder>]\n";
            return 2;
        }
    }
    if (argc % 2 == 0 || count <= 0) {
        std::cerr << "usage: levelgen --seed N --count M [--guide <folder>]\n";
        return 2;
    }
    try {
        levels::LevelGenerator generator(seed);
        levels::LevelConfigData set;
        for (int i = 0; i < count; ++i) {
            levels::MadeLevel made = generator.Make(i, count);
            const auto& l = made.level;
            std::cerr << "level " << i << " [" << levels::SpecFor(i, count).stage << "] " << l.gridNumRows << "x"
                      << l.gridNumColumns << ", " << l.people.size() << " cars, " << l.obstacles.size() << " keys, "
                      << l.bombs.size() << " bombs: optimum " << made.solution.optimum << ", moveCount "
                      << l.moveCount << " (" << made.attempts << " tries)\n";
            if (!guideDir.empty() && i < 3) {
                const auto path = std::filesystem::path(guideDir) / ("Level" + std::to_string(i) + ".json");
                std::ofstream out(path);
                out << levels::ToJson(levels::GuideFromMoves(levels::BoardModel(l), made.solution.moves)).dump(2)
                    << "\n";
                if (!out) throw std::runtime_error(path.string() + ": cannot be written");
            }
            set.levelData.push_back(std::move(made.level));
        }
        std::cout << levels::ToJson(set).dump(1) << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}
