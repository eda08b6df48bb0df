// Three levels played by the bot in the gridpark executable, then the game booted again on
// the same data folder: the level passes, the coins and the untouched energy came back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>

#include "game/data/GameDefine.h"
#include "game/data/LevelSetting.h"
#include "tests/e2e/GameBoot.h"

namespace gridpark::e2e {
namespace {

/// The gridpark executable of this build tree, beside the e2e tests' folder.
fs::path Executable() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return self.parent_path().parent_path().parent_path() / "app" / "gridpark";
}

/// Runs the executable; its standard output, and its exit code in `rc`.
std::string RunGame(const std::string& args, int& rc) {
    std::string out;
    FILE* pipe = ::popen((Executable().string() + " " + args + " 2>/dev/null").c_str(), "r");
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) out += buffer.data();
    rc = ::pclose(pipe);
    return out;
}

struct Progress {
    int level = 0, money = 0, power = 0;
};

/// Boots the game in-process on the folder and reads the player's state once the level is up.
Progress BootAndRead(const fs::path& data) {
    AppOptions options;
    options.dataDir = data.string();
    GameBoot game(options);
    EXPECT_TRUE(game.Start());
    EXPECT_TRUE(game.RunUntil([] { return GameBoot::Controller() && !GameBoot::Controller()->LevelLock; }, 60 * 20));
    return {game::LevelSetting::GetInstance()->GetLevelId(game::LevelType::Normal), game::GameDefine::money,
            game::GameDefine::PlayerPower};
}

TEST(AutoplayTest, ThreeWonLevelsSurviveARestart) {
    const fs::path data = TempFolder("data");
    const Progress before = BootAndRead(data);

    int rc = -1;
    const std::string out = RunGame("--headless --autoplay 3 --data-dir " + data.string(), rc);
    EXPECT_EQ(rc, 0) << out;
    std::istringstream lines(out);
    std::string line;
    int wins = 0;
    while (std::getline(lines, line))
        if (line.starts_with("level ")) {
            EXPECT_NE(line.find(" win moves "), std::string::npos) << line;
            EXPECT_NE(line.find(" frames "), std::string::npos) << line;
            wins += line.find(" win ") != std::string::npos;
        }
    EXPECT_EQ(wins, 3) << out;

    const Progress after = BootAndRead(data);
    EXPECT_EQ(after.level, before.level + 3);
    EXPECT_GT(after.money, before.money);
    EXPECT_EQ(after.power, before.power) << "no level was lost";
    fs::remove_all(data);
}

}  // namespace
}  // namespace gridpark::e2e
