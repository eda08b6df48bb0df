// tests/game/data/PlayerNodesTest.cpp
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "PlayerStateFixture.h"
#include "game/data/BuildingInfo.h"
#include "game/data/HeadInfo.h"
#include "game/data/SettingNode_Building.h"
#include "game/data/SettingNode_HeadInfo.h"
#include "game/foundation/StoreTools.h"

namespace game::data::test {
namespace {

// Boots a player world with head and city nodes and checks what they hold on first start, what
// they write to disk, what survives a kill, and how they treat refused spending and bad ids. The
// tables are registered when the world is built, and BootNodes then starts the game state and adds
// both nodes to the registry. Coins and tickets go through GameHelper and the key-value store,
// while node fields go through GlobalSetting and its save file, so each store is flushed on its
// own. Tests of persistence follow one order: change, flush or not, Kill, BootNodes, compare.
BuildingInfo City(std::string name, std::vector<int> costs) {
    BuildingInfo c;
    c.name = std::move(name);
    c.build_count = std::move(costs);
    return c;
}

/// The world with the head and city nodes registered after the player node, as at boot.
struct NodesWorld : PlayerWorld {
    NodesWorld() {
        HeadInfo heads;
        heads.HeadImg = {"head_0", "head_1", "head_2", "head_3"};
        heads.BgImg = {"bg_0", "bg_1"};
        DataTables::GetInstance()->Add(heads);
        DataTables::GetInstance()->Add(std::vector<BuildingInfo>{City("Harbor", {10, 20}), City("Hills", {30})});
    }
    // Boot comes first because it drops the old registry and builds the one these nodes are added
    // to. Kill sets player to null but leaves head and building as they were, so neither may be
    // used until BootNodes has run again.
    void BootNodes() {
        Boot();
        head = GlobalSetting::GetInstance()->Add<SettingNode_HeadInfo>(true);
        building = GlobalSetting::GetInstance()->Add<SettingNode_Building>(true);
    }
    SettingNode_HeadInfo* head = nullptr;
    SettingNode_Building* building = nullptr;
};

TEST(PlayerNodesTest, FirstStart) {
    NodesWorld w;
    w.BootNodes();
    EXPECT_EQ(GameDefine::money, 0);
    EXPECT_EQ(GameDefine::PlayerPower, 5);
    EXPECT_EQ(GameDefine::PlayerTicket, 0);
    EXPECT_TRUE(GameDefine::isMusicOn && GameDefine::isSoundOn && GameDefine::isBlurOn && GameHelper::vibrate);
    SettingNode_PlayerSetting& p = *w.player;
    EXPECT_EQ(p.SkinId, -1);
    EXPECT_EQ(p.SkinBallId, 0);
    EXPECT_EQ(p.BallTailId, -1);
    EXPECT_EQ(p.PlayerProp_UAV, 3);  // from the table
    EXPECT_EQ(p.PlayerProp_Phase, 4);
    EXPECT_FALSE(p.isRemoveAds || p.isTicketUnlimit);
    EXPECT_EQ(w.head->PlayerName.rfind("Player", 0), 0u);
    // Reads the number after the six letters of "Player"; a name without digits there would make
    // stoi throw and fail the test.
    EXPECT_LT(std::stoi(w.head->PlayerName.substr(6)), 10000);
    EXPECT_EQ(w.head->PlayerHeadInfo(), 0);
    EXPECT_EQ(w.building->CityId, 0);
    EXPECT_EQ(w.building->BuildHammer, 0);
}

/// The exact keys and values each node writes into the shared file, against a golden file.
TEST(PlayerNodesTest, SaveFileKeysMatchTheGoldenFile) {
    NodesWorld w;
    w.BootNodes();
    w.player->SkinId = 1;
    w.player->BallTailId = 2;
    w.player->PlayerProp_UAV = 7;
    // One hour after kNow.
    w.player->PowerLimitTimeStamp = 1767229200;
    w.player->GrantRemoveAds();
    w.head->SetHeadId(3);
    w.head->SetBgId(1);
    w.head->PlayerName = "Ada";
    w.head->Save();
    w.building->BuildHammer = 12;
    w.building->UsingNumber = 4;
    w.building->Save();
    GlobalSetting::GetInstance()->Dump();

    std::ifstream written(w.save.root() / "GlobalSetting.es");
    std::ifstream golden(std::filesystem::path(GRIDPARK_CONTENT_DIR).parent_path() / "tests" / "game" / "data" /
                         "golden" / "GlobalSetting.es");
    ASSERT_TRUE(written && golden);
    // Both files are compared as parsed JSON, so key order and spacing do not count, only keys,
    // type tags and values.
    EXPECT_EQ(nlohmann::json::parse(written), nlohmann::json::parse(golden));
}

TEST(PlayerNodesTest, GrantedFlagsReachTheDiskAtTheNextFlush) {
    for (bool flushed : {false, true}) {
        NodesWorld w;
        w.BootNodes();
        w.player->GrantRemoveAds();
        w.player->GrantTicketUnlimit();
        // Kill reads both stores from disk again, so without this flush the granted flags are lost
        // and the first pass expects false.
        if (flushed) w.player->Dump();  // what a reward claim's DumpAll runs
        w.Kill();
        w.BootNodes();
        EXPECT_EQ(w.player->isRemoveAds, flushed);
        EXPECT_EQ(w.player->isTicketUnlimit, flushed);
        if (flushed) {
            EXPECT_TRUE(GameHelper::UseTicket(true));  // unlimited: no ticket needed
        }
    }
}

TEST(PlayerNodesTest, CoinsAndTicketsFollowTheIsSaveRule) {
    NodesWorld w;
    w.BootNodes();
    // Traced: 100 coins are saved, then 30 are spent in memory only, leaving 70 there and 100 in
    // the store. The ticket changes are stored but never flushed, so the kill brings back 100
    // coins and no tickets. The second round spends 30 with the save flag and flushes, so 70
    // survives.
    GameHelper::AddMoney(100, true);
    StoreTools::Save();
    EXPECT_FALSE(GameHelper::UseMoney(101, true));  // refused: nothing changes
    EXPECT_EQ(GameDefine::money, 100);
    EXPECT_TRUE(GameHelper::UseMoney(30, false));   // keep-playing: memory only
    EXPECT_EQ(StoreTools::GetInt("Money"), 100);
    GameHelper::UpdateTicket(2, true);
    EXPECT_TRUE(GameHelper::UseTicket(true));
    w.Kill();  // no flush since the first Save
    w.BootNodes();
    EXPECT_EQ(GameDefine::money, 100);
    EXPECT_EQ(GameDefine::PlayerTicket, 0);

    EXPECT_TRUE(GameHelper::UseMoney(30, true));
    EXPECT_FALSE(GameHelper::UseTicket(true));  // no tickets: refused
    StoreTools::Save();
    w.Kill();
    w.BootNodes();
    EXPECT_EQ(GameDefine::money, 70);
}

TEST(PlayerNodesTest, Props) {
    NodesWorld w;
    w.BootNodes();
    w.player->PlayerProp_UAV = 0;
    EXPECT_FALSE(w.player->UseProp(PropItemID::Prop_UAV, 1));
    EXPECT_FALSE(GlobalSetting::GetInstance()->dirty());  // nothing written
    EXPECT_FALSE(w.player->UseProp(PropItemID::Prop_Random, -1));
    EXPECT_FALSE(w.player->UseProp(PropItemID::Money, 1));
    EXPECT_TRUE(w.player->UseProp(PropItemID::Prop_Random, 4));
    EXPECT_EQ(w.player->GetPropCount(PropItemID::Prop_Random), 0);
    // The successful use above may have marked the file, so the mark is cleared to let the last
    // check speak for AddProp alone.
    GlobalSetting::GetInstance()->setDirty(false);
    w.player->AddProp(PropItemID::Money, 50);
    EXPECT_EQ(GameDefine::money, 50);
    EXPECT_EQ(StoreTools::GetInt("Money"), 50);
    EXPECT_FALSE(GlobalSetting::GetInstance()->dirty());  // coins are not in the save file
}

TEST(PlayerNodesTest, HeadIdsArePackedAndCheckedAgainstTheTable) {
    NodesWorld w;
    w.BootNodes();
    w.head->SetHeadId(3);
    w.head->SetBgId(7);
    // The frame id sits in the high byte and the head id in the low one: 7 and 3 pack to 0x0703.
    // Setters accept ids outside the table; only the sprite lookup checks them, so head 5 below is
    // kept but has no sprite.
    EXPECT_EQ(w.head->PlayerHeadInfo(), 0x0703);
    EXPECT_EQ(w.head->HeadSprite(), "head_3");
    EXPECT_EQ(w.head->BgSprite(), "");  // frame 7 is not in the table: logged, never a crash
    w.head->SetPlayerHeadInfo(0x0105);
    EXPECT_EQ(w.head->BgId(), 1);
    EXPECT_EQ(w.head->HeadId(), 5);
    EXPECT_EQ(w.head->HeadSprite(), "");
    EXPECT_EQ(w.head->BgSprite(), "bg_1");
}

TEST(PlayerNodesTest, CityBuilding) {
    NodesWorld w;
    w.BootNodes();
    SettingNode_Building& b = *w.building;
    EXPECT_EQ(b.CityName(), "Harbor");
    EXPECT_EQ(b.BuildCost(), 10);
    b.UsingNumber = 5;
    // 5 hammers used of the 10 that Harbor's first building costs.
    EXPECT_FLOAT_EQ(b.Percent(), 0.5f);
    // The return value tells whether the city was finished, not the building: Harbor has a second
    // building, so this call only moves on to the cost of 20.
    EXPECT_FALSE(b.BuildComplete());
    EXPECT_EQ(b.BuildCost(), 20);
    EXPECT_TRUE(b.BuildComplete());  // Harbor done
    EXPECT_EQ(b.CityName(), "Hills");
    EXPECT_TRUE(b.BuildComplete());  // the last city
    // CityId ends one past the last index, which marks everything as built; lookups still answer
    // with Hills, the last city.
    EXPECT_EQ(b.CityId, 2);
    EXPECT_TRUE(b.isAllComplete());
    EXPECT_EQ(b.CityName(), "Hills");
    EXPECT_EQ(b.BuildIdMax(), 0);

    // Stored ids past the table are clamped before every lookup.
    b.CityId = 99;
    b.BuildId = -4;
    // 99 is brought back to Hills and -4 to its first building, which costs 30.
    EXPECT_EQ(b.BuildCost(), 30);
    b.Data.clear();  // an empty city table: empty answers, no crash
    EXPECT_EQ(b.CityName(), "");
    EXPECT_EQ(b.BuildCost(), 0);
    EXPECT_EQ(b.GetData(0), nullptr);
}

}  // namespace
}  // namespace game::data::test
