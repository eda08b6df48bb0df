// tests/game/data/LevelHelpersTest.cpp
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/KeyValueStore.h"
#include "game/data/DataTables.h"
#include "game/data/GameHelper.h"
#include "game/data/Level.h"
#include "game/data/LevelAnalytics.h"
#include "game/data/LevelSetting.h"
#include "game/data/PropItemIcon.h"

namespace game {
namespace {

// Gives each test a new LevelSetting and a recorder for analytics events. The recorder is a member
// and is installed by address, so TearDown must uninstall it before the fixture is destroyed.
class LevelHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::KeyValueStore::CloseMain();
        // The singleton is dropped after the store is closed and before Init, so the values are
        // loaded into a new object and nothing set by an earlier test stays in memory.
        LevelSetting::I.reset();
        LevelSetting::GetInstance()->Init();
        LevelAnalytics::Install(&recorder);
    }
    void TearDown() override {
        LevelAnalytics::Install(nullptr);
        LevelSetting::I.reset();
        engine::KeyValueStore::CloseMain();
    }
    RecordingLevelAnalytics recorder;
};

// Ids are padded to four digits, and longer ones keep all their digits. Calendar ids pack two
// zero-based numbers into two bytes: 0x0B1E holds 11 and 30, shown one higher as 12_31.
TEST_F(LevelHelpersTest, LevelLabels) {
    struct Case {
        LevelType type;
        int id;
        const char* label;
    } cases[] = {
        {LevelType::Normal, 7, "L_0007"},
        {LevelType::Normal, 0, "L_0000"},
        {LevelType::Boss, 123, "L_0123"},
        {LevelType::Normal, 12345, "L_12345"},
        {LevelType::Calendar, 0x0203, "L_03_04"},
        {LevelType::Calendar, 0x0B1E, "L_12_31"},
    };
    for (const Case& c : cases) {
        // LevelFormat receives only the id and takes the type from LevelSetting, so the type has
        // to be set before each call.
        LevelSetting::GetInstance()->type = c.type;
        EXPECT_EQ(GameHelper::LevelFormat(c.id), c.label) << c.id;
    }
}

TEST_F(LevelHelpersTest, LevelKeyNamesTheCurrentType) {
    LevelSetting::GetInstance()->type = LevelType::Boss;
    EXPECT_EQ(GameHelper::GetLevelKey(), "Level_Boss");
    LevelSetting::GetInstance()->type = LevelType::Normal;
    EXPECT_EQ(GameHelper::GetLevelKey(), "Level_Normal");
}

// The suffix is chosen before the format rounds. 12345 becomes 12.345 and then 12.3K, while 1e24
// stops at the last suffix, leaving 1000 in front of Sx.
TEST_F(LevelHelpersTest, ShortNumbers) {
    struct Case {
        float value;
        const char* format;
        const char* text;
    } cases[] = {
        {0, "0", "0"},
        {999, "0", "999"},
        {1000, "0", "1K"},
        {12345, "0.#", "12.3K"},
        {999999, "0.#", "1000K"},  // one division, then 999.999 rounds up
        {1234567, "0.##", "1.23M"},
        {1e24f, "0", "1000Sx"},  // the suffix never passes Sx
        {-5000, "0", "-5000"},   // negative values are not shortened
    };
    for (const Case& c : cases) EXPECT_EQ(GameHelper::NumberFormatByFlag(c.value, c.format), c.text) << c.value;
}

TEST_F(LevelHelpersTest, LevelSetFileNames) {
    EXPECT_EQ(GameHelper::GetFileName(LevelType::Normal), "All_Level_Config");
    EXPECT_EQ(GameHelper::GetFileName(LevelType::Calendar), "Calendar_Level_Config");
    EXPECT_EQ(GameHelper::GetFileName(LevelType::Challenge), "Challenge_Level_Config");
    EXPECT_EQ(GameHelper::GetFileName(LevelType::Boss), "Boss_Level_Config");
    EXPECT_EQ(GameHelper::GetFileName(LevelType::Mutistory), "Multistorey_Level_Config");
    EXPECT_EQ(GameHelper::GetFileName(LevelType::Country), "Country_Level_Config");
    // A value outside the enum falls back to the file name of the normal set.
    EXPECT_EQ(GameHelper::GetFileName(static_cast<LevelType>(42)), "All_Level_Config");
}

TEST_F(LevelHelpersTest, ItemIconsAndTexts) {
    // Money icons depend on the count. The pairs 99 and 100, 250 and 251, and 12500 and 12501
    // check both sides of a limit, where the lower number still belongs to the smaller icon.
    struct Case {
        int count;
        const char* sprite;
    } coins[] = {{0, "ico_money"},   {99, "ico_money"},         {100, "Coin1"},  {250, "Coin1"},
                 {251, "Coin2"},     {751, "bundle_money_0"},   {1501, "Coin3"}, {1601, "bundle_money_1"},
                 {2501, "bundle_money_2"}, {4001, "Coin4"},     {5001, "Coin5"}, {12500, "Coin5"},
                 {12501, "Coin6"}};
    for (const Case& c : coins) EXPECT_EQ(GameHelper::GetPropItemIconName(PropItemID::Money, c.count), c.sprite) << c.count;

    // Other items take their icon from a table row found by position, not by an id: the rows carry
    // just a texture, and GoldenPass reaches the second one. The count of 3 plays no part.
    data::PropItemIcon removeAds, golden;
    removeAds.texture = "ico_noads";
    golden.texture = "ico_pass";
    data::DataTables::GetInstance()->Add(std::vector<data::PropItemIcon>{removeAds, golden});
    EXPECT_EQ(GameHelper::GetPropItemIconName(PropItemID::GoldenPass, 3), "ico_pass");
    // A type past the table, and None, have no row: empty, never a crash.
    EXPECT_EQ(GameHelper::GetPropItemIconName(PropItemID::Prop_UAV), "");
    EXPECT_EQ(GameHelper::GetPropItemIconName(PropItemID::None), "");
    EXPECT_EQ(GameHelper::GetPropItemIcon(PropItemID::None), nullptr);

    // The text form depends on the item: none for the first two whatever the count, a leading x
    // for a prop, the bare number for money, and a duration for timed power, where 3600 seconds
    // read as 1h.
    EXPECT_EQ(GameHelper::GetPropItemString(PropItemID::RemoveAds, 1), "");
    EXPECT_EQ(GameHelper::GetPropItemString(PropItemID::RoadMap_JumpLevel, 2), "");
    EXPECT_EQ(GameHelper::GetPropItemString(PropItemID::Prop_UAV, 3), "x3");
    EXPECT_EQ(GameHelper::GetPropItemString(PropItemID::Money, 500), "500");
    EXPECT_EQ(GameHelper::GetPropItemString(PropItemID::Power_InfinityInTime, 3600), "1h");
}

TEST_F(LevelHelpersTest, CameraFieldOfView) {
    EXPECT_FLOAT_EQ(GameHelper::CalcCamerafieldOfView(60, 1080, 1920), 60);
    EXPECT_FLOAT_EQ(GameHelper::CalcCamerafieldOfView(60, 1200, 1600), 60);  // wider than 9:16
    // On a screen narrower than 9:16 the angle grows in proportion to height over width: 60 *
    // (1950 / 900) / (1920 / 1080) is about 73.1. It is the angle itself that is scaled, not its
    // tangent.
    EXPECT_NEAR(GameHelper::CalcCamerafieldOfView(60, 900, 1950), 73.1, 0.1);
}

// Four calls give five events, since the first entry into a level adds Level_Once_Enter. That
// entry moves the stored begin id from -1 to 6, which is why the second call reports a plain
// enter. The label form differs too: the last event joins the level key and the padded number.
TEST_F(LevelHelpersTest, LevelAnalytics) {
    LevelSetting& levels = *LevelSetting::GetInstance();
    levels.SetLevelLastId(LevelType::Normal, 6, false);
    levels.SetLevelId(LevelType::Normal, 6, false);
    GameHelper::OnCustomLevelEnter();
    GameHelper::OnCustomLevelEnter();  // the same new level: no second first entry
    GameHelper::OnCustomLevelFail("Back");
    GameHelper::OnCustomLevelEvent_Params("Level_Select", "Replay");
    using E = RecordingLevelAnalytics::Event;
    std::vector<E> expected = {
        {"Event", "Level_Enter", "Level_Normal", "L_0006"},
        {"Event", "Level_Once_Enter", "Level_Normal", "L_0006"},
        {"Event", "Level_Enter", "Level_Normal", "L_0006"},
        {"Event", "Level_Normal_Fail", "L_0006", "Back"},
        {"Event", "Level_Select", "Level_Normal_0006", "Replay"},
    };
    EXPECT_EQ(recorder.events, expected);
    EXPECT_EQ(levels.GetLevelOnceBeginId(LevelType::Normal), 6);
    EXPECT_EQ(engine::KeyValueStore::Main().GetString("LevelOnceBeginIds"), "6,-1,-1,-1,-1,-1");
}

// The order list holds row numbers counted from 1. Index 0 reads 2 and so gets the second row,
// 200. Index 4 wraps around the three entries to index 1, which reads 1 and gets 100. Index 2
// reads 5, past the two rows, and gives null.
TEST_F(LevelHelpersTest, BossRewardRowsAreChecked) {
    data::Level table;
    table.Boss_Order = {2, 1, 5};  // 5 names a row the table does not have
    table.Boss_Reward.resize(2);
    table.Boss_Reward[0].reward = 100;
    table.Boss_Reward[1].reward = 200;
    data::DataTables::GetInstance()->Add(table);
    EXPECT_EQ(GameHelper::GetBossReward(0)->reward, 200);
    EXPECT_EQ(GameHelper::GetBossReward(4)->reward, 100);  // the order repeats
    EXPECT_EQ(GameHelper::GetBossReward(2), nullptr);      // bad row: logged, no crash
    EXPECT_EQ(GameHelper::GetBossReward(-1)->reward, 200); // the next boss level (0)
}

}  // namespace
}  // namespace game
