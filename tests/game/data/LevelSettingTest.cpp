// tests/game/data/LevelSettingTest.cpp
#include <gtest/gtest.h>

#include "engine/storage/KeyValueStore.h"
#include "game/data/LevelSetting.h"

namespace game {
namespace {

// SetUp leaves LevelSetting unloaded, unlike a fixture that calls Init itself, so a test can first
// write keys to the store and then load them through Fresh.
class LevelSettingTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::KeyValueStore::CloseMain();
        LevelSetting::I.reset();
    }
    void TearDown() override {
        LevelSetting::I.reset();
        engine::KeyValueStore::CloseMain();
    }
    // Acts as a new start of the game: the old object goes, and Init reads whatever the store
    // holds now. References from an earlier call must not be used afterwards.
    LevelSetting& Fresh() {
        LevelSetting::I.reset();
        LevelSetting::GetInstance()->Init();
        return *LevelSetting::GetInstance();
    }
};

// Missing entries at the end keep their defaults, an empty entry reads as 0 and entries past the
// sixth are dropped. One unreadable entry rejects the whole text, so the 2 in "x,2" is not used
// either.
TEST_F(LevelSettingTest, StoredArraysReadOverTheDefaults) {
    struct Case {
        const char* stored;  // nullptr: no key
        LevelSetting::Ids ids;
    } cases[] = {
        {nullptr, {0, 0, 0, 0, 0, 0}},
        {"3,1", {3, 1, 0, 0, 0, 0}},
        {"3,,5", {3, 0, 5, 0, 0, 0}},
        {"1,2,3,4,5,6,7,8", {1, 2, 3, 4, 5, 6}},
        {"x,2", {0, 0, 0, 0, 0, 0}},  // unreadable: the defaults stay
    };
    for (const Case& c : cases) {
        engine::KeyValueStore::CloseMain();
        if (c.stored) engine::KeyValueStore::Main().SetString("LevelIds", c.stored);
        LevelSetting& s = Fresh();
        EXPECT_EQ(s.LevelIds, c.ids) << (c.stored ? c.stored : "none");
        EXPECT_EQ(s.LevelLastIds, (LevelSetting::Ids{-1, -1, -1, -1, -1, -1}));
        EXPECT_EQ(s.LevelOnceBeginIds, (LevelSetting::Ids{-1, -1, -1, -1, -1, -1}));
        EXPECT_EQ(s.type, LevelType::Normal);
    }
}

TEST_F(LevelSettingTest, PassAddsToTheIdsAndWritesThem) {
    // From ids above 0, so that adding and assigning give different results.
    engine::KeyValueStore::Main().SetString("LevelIds", "3,0,0,2");
    LevelSetting& s = Fresh();
    // Boss is the fourth entry and goes from 2 to 3, written at once. The Normal pass is not
    // saved: memory holds 5 while the stored text still says 3.
    s.LevelPass(LevelType::Boss, true, 1);
    s.LevelPass(LevelType::Normal, false, 2);
    EXPECT_EQ(engine::KeyValueStore::Main().GetString("LevelIds"), "3,0,0,3,0,0");
    EXPECT_EQ(s.GetLevelId(LevelType::Normal), 5);
    s.SetLevelLastId(LevelType::Normal, 4, true);
    // Despite the key name, the value written is the last id of the Normal type, here 4.
    s.SaveBossLevelLast();
    EXPECT_EQ(engine::KeyValueStore::Main().GetInt("BossLevelShow_Last"), 4);
}

// Reads outside the list answer -1. Writes are dropped before the save, so even with saving asked
// for no key appears in the store.
TEST_F(LevelSettingTest, ALevelTypeOutsideTheListIsRefused) {
    LevelSetting& s = Fresh();
    const auto before = s.LevelIds;
    s.SetLevelId(LevelType::LevelLen, 9, true);
    s.LevelPass(static_cast<LevelType>(-1), true, 1);
    EXPECT_EQ(s.LevelIds, before);
    EXPECT_EQ(s.GetLevelId(static_cast<LevelType>(7)), -1);
    EXPECT_FALSE(engine::KeyValueStore::Main().HasKey("LevelIds"));
}

TEST_F(LevelSettingTest, FirstEnterCountsLoadsInARow) {
    LevelSetting& s = Fresh();
    bool first[3];
    for (bool& f : first) {
        s.LevelLoad();
        f = s.IsFirstEnter();
    }
    EXPECT_TRUE(first[0]);
    EXPECT_FALSE(first[1]);
    EXPECT_FALSE(first[2]);
    // A pass ends the row of loads, even when it is not saved, so the next load counts as a first
    // one again.
    s.LevelPass(LevelType::Normal, false, 1);
    s.LevelLoad();
    EXPECT_TRUE(s.IsFirstEnter());
}

// Calendar, Challenge and Boss lead back to Normal, while the other three types continue with
// themselves.
TEST_F(LevelSettingTest, PassEndCheck) {
    struct Case {
        LevelType passed, next;
    } cases[] = {{LevelType::Normal, LevelType::Normal},       {LevelType::Calendar, LevelType::Normal},
                 {LevelType::Challenge, LevelType::Normal},    {LevelType::Boss, LevelType::Normal},
                 {LevelType::Mutistory, LevelType::Mutistory}, {LevelType::Country, LevelType::Country}};
    for (const Case& c : cases) EXPECT_EQ(LevelSetting::PassEndCheck(c.passed), c.next);
}

}  // namespace
}  // namespace game
