// Saved player state that no play can produce: values of the wrong type, impossible values
// and values at the int limits. None may crash, none may be lost without a word.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "PlayerStateFixture.h"
#include "engine/core/Log.h"
#include "game/foundation/StoreTools.h"

namespace game::data::test {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// The files beside prefs.json that hold a kept-aside copy of it.
std::vector<fs::path> CopiesAside(const fs::path& folder) {
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("prefs.json.damaged-", 0) == 0) copies.push_back(entry.path());
    return copies;
}

struct SavedValueCase {
    const char* name;
    const char* prefs;     ///< the whole prefs.json
    const char* logText;   ///< a warning holds this
    bool keptAside;        ///< the old file is kept before the first save
    int money, ticket, normalLevel, normalLast;
};

TEST(HostileSave, SavedValuesOfTheWrongTypeOrImpossibleAreLoggedAndNeverLostSilently) {
    const SavedValueCase cases[] = {
        {"level ids as a float", R"({"LevelIds": {"f": 1.5}, "Money": {"i": 40}})", "LevelIds", true, 40, 0, 0, -1},
        {"level ids as an empty text", R"({"LevelIds": {"s": ""}})", "LevelIds", true, 0, 0, 0, -1},
        {"level ids not numbers", R"({"LevelIds": {"s": "x,2"}})", "LevelIds", true, 0, 0, 0, -1},
        {"money as a text", R"({"Money": {"s": ""}, "LevelIds": {"s": "7"}})", "Money", true, 0, 0, 7, -1},
        {"negative coins", R"({"Money": {"i": -50}, "PlayerTicket": {"i": -3}})", "Money", false, 0, 0, 0, -1},
        {"negative level id", R"({"LevelIds": {"s": "-1,0,0,0,0,0"}})", "LevelIds", false, 0, 0, 0, -1},
        {"lowest level id", R"({"LevelIds": {"s": "-2147483648"}})", "LevelIds", false, 0, 0, 0, -1},
        {"last id below its start", R"({"LevelLastIds": {"s": "-7"}})", "LevelLastIds", false, 0, 0, 0, -1},
    };
    for (const SavedValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerWorld world;
        { std::ofstream(world.StoreFile()) << c.prefs; }
        world.Kill();
        engine::CapturingLogSink log;
        world.Boot();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.logText));
        EXPECT_EQ(GameDefine::money, c.money);
        EXPECT_EQ(GameDefine::PlayerTicket, c.ticket);
        EXPECT_EQ(LevelSetting::GetInstance()->GetLevelId(LevelType::Normal), c.normalLevel);
        EXPECT_EQ(LevelSetting::GetInstance()->GetLevelLastId(LevelType::Normal), c.normalLast);

        // The first save after the boot replaces the file; what it could not read is kept.
        LevelSetting::GetInstance()->LevelPass(LevelType::Normal, true, 1);
        const std::vector<fs::path> copies = CopiesAside(world.save.root());
        if (c.keptAside) {
            ASSERT_EQ(copies.size(), 1u);
            EXPECT_EQ(Read(copies[0]), c.prefs);
        } else {
            EXPECT_TRUE(copies.empty());
        }
        world.Kill();
        LevelSetting::GetInstance()->Init();
        EXPECT_EQ(LevelSetting::GetInstance()->GetLevelId(LevelType::Normal), c.normalLevel + 1);
    }
}

TEST(HostileSave, CountsAtTheIntLimitStayThereInsteadOfWrapping) {
    PlayerWorld world;
    {
        std::ofstream(world.StoreFile()) << R"({"Money": {"i": 2147483647}, "PlayerTicket": {"i": 2147483647},
            "LevelIds": {"s": "2147483647"}})";
    }
    world.Kill();
    world.Boot();
    GameHelper::AddMoney(100, true);
    GameHelper::UpdateTicket(1, true);
    LevelSetting::GetInstance()->LevelPass(LevelType::Normal, true, 1);
    EXPECT_EQ(GameDefine::money, INT_MAX);
    EXPECT_EQ(GameDefine::PlayerTicket, INT_MAX);
    EXPECT_EQ(LevelSetting::GetInstance()->GetLevelId(LevelType::Normal), INT_MAX);
    GameHelper::AddMoney(INT_MIN, false);
    EXPECT_EQ(GameDefine::money, -1);
}

}  // namespace
}  // namespace game::data::test
