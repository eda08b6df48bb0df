// tools/levels/levelgen/main.cpp
// levelgen --seed N --count M [--guide <folder>] [--guide-table <Guide.json>] [--check <set file>]
//          > All_Level_Config.json
// Writes a Normal level set of M levels made from seed N to standard output, one summary
// line per level to standard error; with --guide also the tutorial steps of the first
// three levels as Level0.json to Level2.json in that folder, and with --guide-table the
// same steps into the Level0 to Level2 members of the tutorial data table. With --check
// nothing is written: the set (and the steps) are compared with the files instead.
// Levels are made side by side on the machine's cores; each comes out the same either way.
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tools/levels/levelgen/LevelGenerator.h"
#include "tools/levels/model/LevelChecker.h"

namespace {

constexpr const char* kUsage =
    "usage: levelgen --seed N --count M [--guide <folder>] [--guide-table <file>] [--check <set file>]\n";

/// Writes `text` to `path`, or with `check` compares it with the file's text instead.
void WriteOrCompare(const std::filesystem::path& path, const std::string& text, bool check,
                    std::vector<std::string>& mismatches);

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteOrCompare(const std::filesystem::path& path, const std::string& text, bool check,
                    std::vector<std::string>& mismatches) {
    if (check) {
        if (ReadText(path) != text) mismatches.push_back(path.string());
    } else if (!(std::ofstream(path, std::ios::binary) << text)) {
        throw std::runtime_error(path.string() + ": cannot be written");
    }
}

}  // namespace

int main(int argc, char** argv) {
    uint64_t seed = 9;
    int count = 160;
    std::string guideDir, guideTable, checkPath;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--seed")
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (arg == "--count")
            count = std::atoi(argv[i + 1]);
        else if (arg == "--guide")
            guideDir = argv[i + 1];
        else if (arg == "--guide-table")
            guideTable = argv[i + 1];
        else if (arg == "--check")
            checkPath = argv[i + 1];
        else {
            std::cerr << kUsage;
            return 2;
        }
    }
    if (argc % 2 == 0 || count <= 0) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        const levels::LevelGenerator generator(seed);
        std::vector<levels::MadeLevel> levelsMade(static_cast<size_t>(count));
        std::vector<std::string> failures(static_cast<size_t>(count));
        std::atomic<int> nextIndex{0};
        auto work = [&] {
            for (int i = nextIndex++; i < count; i = nextIndex++) {
                try {
                    levelsMade[static_cast<size_t>(i)] = generator.Make(i, count);
                } catch (const std::exception& e) {
                    failures[static_cast<size_t>(i)] = e.what();
                }
            }
        };
        std::vector<std::thread> workers;
        const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
        for (unsigned t = 0; t < cores; ++t) workers.emplace_back(work);
        for (auto& w : workers) w.join();
        for (const auto& f : failures)
            if (!f.empty()) throw std::runtime_error(f);

        levels::LevelConfigData set;
        std::vector<std::string> mismatches;
        nlohmann::ordered_json table;
        if (!guideTable.empty()) {
            table = nlohmann::ordered_json::parse(ReadText(guideTable), nullptr, false);
            if (!table.is_object()) throw std::runtime_error(guideTable + ": not a JSON object");
        }
        for (int i = 0; i < count; ++i) {
            levels::MadeLevel& made = levelsMade[static_cast<size_t>(i)];
            const auto& l = made.level;
            std::cerr << "level " << i << " [" << levels::SpecFor(i, count).stage << "] " << l.gridNumRows
                      << "x" << l.gridNumColumns << ", " << l.people.size() << " cars, " << l.obstacles.size()
                      << " keys, " << l.bombs.size() << " bombs: optimum " << made.solution.optimum
                      << ", moveCount " << l.moveCount << ", bound " << made.solution.startBound << ", "
                      << made.solution.nodes << " states (" << made.attempts << " tries)\n";
            if (i < 3) {
                const auto steps =
                    levels::ToJson(levels::GuideFromMoves(levels::BoardModel(l), made.solution.moves));
                const std::string name = "Level" + std::to_string(i);
                if (!guideDir.empty())
                    WriteOrCompare(std::filesystem::path(guideDir) / (name + ".json"), steps.dump(2) + "\n",
                                   !checkPath.empty(), mismatches);
                if (!guideTable.empty()) table[name] = steps;
            }
            set.levelData.push_back(std::move(made.level));
        }
        if (!guideTable.empty())
            WriteOrCompare(guideTable, table.dump(2) + "\n", !checkPath.empty(), mismatches);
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
