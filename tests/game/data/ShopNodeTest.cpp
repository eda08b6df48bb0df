// The grant routine and the purchase-result listener of the shop node.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "PlayerStateFixture.h"
#include "engine/core/Log.h"
#include "game/data/SettingNode_Shop.h"
#include "game/data/ShopServices.h"
#include "game/foundation/StoreTools.h"
#include "game/framework/IUIManagerCmd.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/UIManager.h"
#include "game/framework/UIRoot.h"

namespace game {

/// Stands in for the purchase windows: keeps every command with its parameters.
class ShopTestWindow : public UIRoot, public IUIManagerCmd {
    GP_OBJECT(ShopTestWindow, UIRoot)

public:
    // `pack` is the event's sender kept as a pointer, not a copy, so a test can check by address
    // which row of the node's GiftList was sent.
    struct Cmd {
        std::string cmd;
        int intParams;
        std::string text;
        const data::Shop_ShopGift* pack;
    };
    void OnUICmd(NotifyEvent& e) override {
        got.push_back({e.Cmd, e.ParamsInt, e.ParamsString, e.Sender.AsRecord<data::Shop_ShopGift>()});
    }
    std::vector<Cmd> got;
};
GP_REGISTER(ShopTestWindow, "ShopTestWindow", "Test.ShopTestWindow") {}

namespace data::test {
namespace {

// item_id[i] goes with item_counts[i]. The lengths are taken as given, so a test can build a row
// with a count missing.
Shop_ShopGift Pack(std::vector<std::string> keys, std::vector<int> items, std::vector<int> counts,
                   std::vector<int> layouts) {
    Shop_ShopGift g;
    g.iap_product = std::move(keys);
    g.item_id = std::move(items);
    g.item_counts = std::move(counts);
    g.layouts = std::move(layouts);
    g.prefab_type = "GIFT";
    return g;
}

Shop_ShopItem Item(int type) {
    Shop_ShopItem i;
    i.type = type;
    return i;
}

/// Listens for a purchase-result listener's registration and the banner.
struct RecordingServices : ShopServices {
    void AddListener(IIAPResult* l) override { listeners.push_back(l); }
    void RemoveListener(IIAPResult* l) override { std::erase(listeners, l); }
    void HideBanner() override { ++bannerHides; }
    std::vector<IIAPResult*> listeners;
    int bannerHides = 0;
};

/// The player world with a small shop table, the shop node registered second, and the two
/// purchase windows open as command receivers.
struct ShopWorld : PlayerWorld {
    // The services and the shop table are in place before BootShop adds the node, which registers
    // itself with the one and maps its keys from the other. The replaced services are kept for the
    // destructor to put back.
    ShopWorld() {
        previous = ShopServices::Install(&services);
        Shop shop;
        // Items: 0 coins, 1 drones, 2 time props, 3 unlimited energy, 4 a skin, 5 remove-ads.
        shop.ShopItem = {Item(6), Item(11), Item(12), Item(13), Item(3), Item(0)};
        // The title row takes row 0, so the first pack on sale is row 1. A key map that skipped
        // titles would be off by one, and "Large" would not lead to row 2.
        shop.ShopGift = {Pack({}, {}, {}, {0}),                                   // a title row
                         Pack({"Starter"}, {0, 1, 2}, {1000, 3, 4}, {0, 0, 0}),   // one key, three items
                         Pack({"Small", "Large"}, {0, 0}, {100, 900}, {1, 1}),    // two keys
                         Pack({"Broken"}, {0, 42, 1}, {5, 5, 1}, {0, 0, 0}),      // an item past the table
                         Pack({"Short"}, {0, 1}, {7}, {0, 0}),                    // a count missing
                         Pack({"NoAds"}, {5, 0}, {1, 500}, {0, 0})};
        DataTables::GetInstance()->Add(shop);
        NotifacitionManager::AddObserver(NotifyType::Msg_OnMoneyUICmd, {this, &ShopWorld::OnBar});
        NotifacitionManager::AddObserver(NotifyType::Msg_OnEnergyUICmd, {this, &ShopWorld::OnBar});
        NotifacitionManager::AddObserver(NotifyType::Msg_OnTicketUICmd, {this, &ShopWorld::OnBar});
        NotifacitionManager::AddObserver(NotifyType::Msg_OnUICmd, {this, &ShopWorld::OnBar});
    }
    // The observers point at this object, which lives on a test's stack. Each one added in the
    // constructor must be removed with the same type and handler, or a later notification would
    // call into a destroyed world.
    ~ShopWorld() {
        NotifacitionManager::RemoveObserver(NotifyType::Msg_OnMoneyUICmd, {this, &ShopWorld::OnBar});
        NotifacitionManager::RemoveObserver(NotifyType::Msg_OnEnergyUICmd, {this, &ShopWorld::OnBar});
        NotifacitionManager::RemoveObserver(NotifyType::Msg_OnTicketUICmd, {this, &ShopWorld::OnBar});
        NotifacitionManager::RemoveObserver(NotifyType::Msg_OnUICmd, {this, &ShopWorld::OnBar});
        UIManager::instance = nullptr;
        ShopServices::Install(previous);
    }
    // Also called again after Kill to start a second session from what reached the disk. The order
    // matters: Boot sets up the player world that the node joins, and the windows are entered
    // under the names the node sends its commands to.
    void BootShop() {
        Boot();
        shop = GlobalSetting::GetInstance()->Add<SettingNode_Shop>(false);
        engine::GameObject* ui = engine::GameObject::Create("UI");
        UIManager::instance = ui->AddComponent<UIManager>();
        loading = engine::GameObject::Create("Loading")->AddComponent<ShopTestWindow>();
        removeAds = engine::GameObject::Create("RemoveAds")->AddComponent<ShopTestWindow>();
        UIManager::instance->UICmds[SettingNode_Shop::kLoadingWindow] = loading;
        UIManager::instance->UICmds[SettingNode_Shop::kRemoveAdsWindow] = removeAds;
        // Cleared last, so notifications sent while booting do not count and `bars` holds only
        // what the test itself causes.
        bars.clear();
    }
    // One line per notification, in order of arrival, such as "Msg_OnMoneyUICmd Refresh 1". The
    // number at the end tells a plain refresh (0) from one that counts up (1).
    void OnBar(NotifyEvent& e) { bars.push_back(std::string(NotifyTypeName(e.Type)) + " " + e.Cmd + " " + std::to_string(e.ParamsInt)); }
    // A file that does not exist gives empty text, so states can be compared even before the first
    // write.
    std::string Disk(const std::filesystem::path& file) const {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Joins the store file and the node save file, so a single comparison notices a write to
    // either.
    std::string DiskState() const { return Disk(StoreFile()) + "|" + Disk(save.root() / "GlobalSetting.es"); }

    RecordingServices services;
    ShopServices* previous = nullptr;
    SettingNode_Shop* shop = nullptr;
    ShopTestWindow* loading = nullptr;
    ShopTestWindow* removeAds = nullptr;
    std::vector<std::string> bars;
};

TEST(ShopNodeTest, RegistersAsAPurchaseListenerAndLeavesWhenDestroyed) {
    ShopWorld w;
    w.BootShop();
    ASSERT_EQ(w.services.listeners.size(), 1u);
    EXPECT_EQ(w.services.listeners[0], w.shop);
    // Keys map to rows of ShopGift, title rows included.
    EXPECT_EQ(w.shop->IAPInfoKey2Gift.at("Large"), 2);
    EXPECT_EQ(w.shop->fileName(), "SettingNode_Shop.es");
    // Destroying the settings destroys the node, which has to take itself off the listener list
    // while the services still exist.
    GlobalSetting::I.reset();
    EXPECT_TRUE(w.services.listeners.empty()) << "no dangling listener";
}

// Each case checks all the listed fields, not just its own, so a grant that also touches a
// neighbour's field fails. The last four cases, among them the unknown type 99, must log the grant
// and change none of these fields.
TEST(ShopNodeTest, EachItemTypeChangesItsFieldOrKeyAndRefreshesItsBarWithoutAFlush) {
    struct Case {
        PropItemID type;
        int count;
        const char* bar;  ///< the refresh posted, "" for none
    };
    for (Case c : {Case{PropItemID::RemoveAds, 1, "Msg_OnUICmd UICmd_RemoveAds 0"},
                   Case{PropItemID::Power, 2, "Msg_OnEnergyUICmd Refresh 0"},
                   Case{PropItemID::Money, 250, "Msg_OnMoneyUICmd Refresh 0"},
                   Case{PropItemID::VideoTicket, 3, "Msg_OnTicketUICmd Refresh 0"},
                   Case{PropItemID::VideoTicket, -1, "Msg_OnTicketUICmd Refresh 0"},
                   Case{PropItemID::Prop_UAV, 2, ""},
                   Case{PropItemID::Prop_Random, 5, ""},
                   Case{PropItemID::Power_InfinityInTime, 600, "Msg_OnEnergyUICmd Refresh 0"},
                   Case{PropItemID::Ball, 1, ""},
                   Case{PropItemID::Skin, 1, ""},
                   Case{PropItemID::Unlock_Chanlange, 1, ""},
                   Case{static_cast<PropItemID>(99), 1, ""}}) {
        // A new world for each case keeps one grant from showing up in the expectations of the
        // next.
        ShopWorld w;
        w.BootShop();
        // Starting from 1, a grant of 2 must end at 3. A grant that set the value instead of
        // adding to it would end at 2.
        GameDefine::PlayerPower = 1;
        // Both stores are written before the snapshot. Otherwise changes still pending from the
        // boot could not be told from a write made by the grant.
        GlobalSetting::GetInstance()->Dump();
        StoreTools::Save();
        const std::string disk = w.DiskState();
        SettingNode_PlayerSetting& p = *w.player;
        const int money = GameDefine::money, tickets = GameDefine::PlayerTicket, uav = p.PlayerProp_UAV,
                  phase = p.PlayerProp_Phase;
        engine::CapturingLogSink log;
        w.shop->ApplyItemFromType(static_cast<int>(c.type), c.count);
        const std::string label = std::to_string(static_cast<int>(c.type)) + " x" + std::to_string(c.count);
        EXPECT_TRUE(log.Contains("ApplyItem Item " + std::to_string(static_cast<int>(c.type)) + " " +
                                 std::to_string(c.count)))
            << label;
        // An empty `bar` expects no notification at all, and any other expects exactly one, so a
        // doubled refresh fails too.
        EXPECT_EQ(w.bars, c.bar[0] ? std::vector<std::string>{c.bar} : std::vector<std::string>{}) << label;
        EXPECT_EQ(w.DiskState(), disk) << label << ": a grant reaches the disk only with its caller's flush";
        EXPECT_EQ(p.isRemoveAds, c.type == PropItemID::RemoveAds) << label;
        EXPECT_EQ(w.services.bannerHides, c.type == PropItemID::RemoveAds ? 1 : 0) << label;
        EXPECT_EQ(GameDefine::PlayerPower, c.type == PropItemID::Power ? 3 : 1) << label;
        EXPECT_EQ(GameDefine::money, money + (c.type == PropItemID::Money ? 250 : 0)) << label;
        // A count of -1 is not subtracted: it switches on unlimited tickets and leaves the number
        // of tickets as it was.
        EXPECT_EQ(GameDefine::PlayerTicket, tickets + (c.type == PropItemID::VideoTicket && c.count > 0 ? 3 : 0)) << label;
        EXPECT_EQ(p.isTicketUnlimit, c.type == PropItemID::VideoTicket && c.count < 0) << label;
        EXPECT_EQ(p.PlayerProp_UAV, uav + (c.type == PropItemID::Prop_UAV ? 2 : 0)) << label;
        EXPECT_EQ(p.PlayerProp_Phase, phase + (c.type == PropItemID::Prop_Random ? 5 : 0)) << label;
        // The field holds the moment the unlimited energy ends, not a duration: the present time
        // plus 600 seconds. The other cases must leave it at 0.
        EXPECT_EQ(p.PowerLimitTimeStamp, c.type == PropItemID::Power_InfinityInTime ? static_cast<int>(kNow) + 600 : 0)
            << label;
        // What changed is in memory: the node's keys and the store's keys.
        if (c.type == PropItemID::Money) {
            EXPECT_EQ(StoreTools::GetInt("Money"), money + 250);
        }
        if (c.type == PropItemID::Prop_UAV) {
            EXPECT_EQ(engine::SaveFileStore::Main().Load<int>("SettingNode_PlayerSetting_PlayerProp_UAV", 0,
                                                              "GlobalSetting.es"),
                      uav + 2);
        }
    }
}

// A grant extends a period that is still running, and otherwise starts from now. Two grants of
// 3600 end at +7200. At +8000 that has passed, so 60 more end at +8060, not at +7260.
TEST(ShopNodeTest, UnlimitedEnergyAddsUpWhileItRuns) {
    ShopWorld w;
    w.BootShop();
    w.shop->ApplyItemFromType(13, 3600);
    w.shop->ApplyItemFromType(13, 3600);
    EXPECT_EQ(w.player->PowerLimitTimeStamp, static_cast<int>(kNow) + 7200);
    w.clock.Advance(8000);  // run out: the next grant starts from now
    w.shop->ApplyItemFromType(13, 60);
    EXPECT_EQ(w.player->PowerLimitTimeStamp, static_cast<int>(kNow) + 8060);
}

TEST(ShopNodeTest, UnlimitedTicketsKeepTheCountAndAreNotWrittenByTheGrant) {
    ShopWorld w;
    w.BootShop();
    GameHelper::UpdateTicket(2, true);
    // Drops the mark of unsaved changes without writing, so the save file counts as up to date
    // before the grant.
    GlobalSetting::GetInstance()->setDirty(false);
    w.shop->ApplyItemFromType(7, -1);
    EXPECT_TRUE(w.player->isTicketUnlimit);
    EXPECT_EQ(GameDefine::PlayerTicket, 2);
    // Kill and a new boot leave only what was on disk, which is how the test sees that the flag
    // was never written.
    w.Kill();
    w.BootShop();
    EXPECT_FALSE(w.player->isTicketUnlimit) << "no flush: the flag was in memory only";
}

// Item types 1 and 14 belong to the road map, whose node this world does not register. The grant
// must warn and leave the progress at 0. The log is new for each type, so each has to give its own
// warning.
TEST(ShopNodeTest, RoadMapGrantsWaitForTheRoadMapNode) {
    ShopWorld w;
    w.BootShop();
    for (int type : {1, 14}) {
        engine::CapturingLogSink log;
        w.shop->ApplyItemFromType(type, 5);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the road map is not registered")) << type;
    }
    EXPECT_EQ(GameDefine::PowerMaxId, 0);
}

// "Starter" is row 1 with items {0, 1, 2} and counts {1000, 3, 4}. Through ShopItem these are
// types 6, 11 and 12, giving 1000 coins, 3 drones and 4 time props.
TEST(ShopNodeTest, APackOfOneKeyGrantsEveryItemThenWritesBothStores) {
    ShopWorld w;
    w.BootShop();
    const int uav = w.player->PlayerProp_UAV, phase = w.player->PlayerProp_Phase;
    w.shop->OnSuccess("Starter");
    EXPECT_EQ(GameDefine::money, 1000);
    EXPECT_EQ(w.player->PlayerProp_UAV, uav + 3);
    EXPECT_EQ(w.player->PlayerProp_Phase, phase + 4);
    EXPECT_FALSE(GlobalSetting::GetInstance()->dirty()) << "the save file was written";
    ASSERT_EQ(w.loading->got.size(), 1u);
    EXPECT_EQ(w.loading->got[0].cmd, "UICmd_IAP_Success");
    // -1 means the whole pack was bought. A pack with several keys sends the position of the key
    // instead.
    EXPECT_EQ(w.loading->got[0].intParams, -1);
    EXPECT_EQ(w.loading->got[0].pack, &w.shop->GiftList[1]);
    // The remove-ads window is told to close after a successful purchase even though this pack
    // contains no remove-ads item.
    ASSERT_EQ(w.removeAds->got.size(), 1u);
    EXPECT_EQ(w.removeAds->got[0].cmd, "UICmd_Close");
    // The coin grant itself posts a refresh with 0. This last one, with 1, comes after the whole
    // pack has been granted.
    EXPECT_EQ(w.bars.back(), "Msg_OnMoneyUICmd Refresh 1") << "the coin bar counts up";
    // Both stores reached the disk: a kill loses nothing.
    w.Kill();
    w.BootShop();
    EXPECT_EQ(GameDefine::money, 1000);
    EXPECT_EQ(w.player->PlayerProp_UAV, uav + 3);
    EXPECT_EQ(w.player->PlayerProp_Phase, phase + 4);
}

// "Large" is key 1 of row 2, whose counts are {100, 900}. It must grant only the item at position
// 1, so 900 coins, not 100 and not the sum of 1000.
TEST(ShopNodeTest, AKeyOfAPackOfSeveralBuysTheItemAtItsOwnPlace) {
    ShopWorld w;
    w.BootShop();
    w.shop->OnSuccess("Large");
    EXPECT_EQ(GameDefine::money, 900);
    ASSERT_EQ(w.loading->got.size(), 1u);
    EXPECT_EQ(w.loading->got[0].intParams, 1);
    // The tip follows the same rule for its number as a success: 1 for the second key of a pack,
    // -1 for a pack with one key.
    w.shop->OnRestoredTip("Large");
    w.shop->OnRestoredTip("Starter");
    ASSERT_EQ(w.loading->got.size(), 3u);
    EXPECT_EQ(w.loading->got[1].cmd, "UICmd_IAP_Resetore");
    EXPECT_EQ(w.loading->got[1].intParams, 1);
    EXPECT_EQ(w.loading->got[2].intParams, -1);
    EXPECT_EQ(GameDefine::money, 900) << "a tip grants nothing";
}

TEST(ShopNodeTest, UndeliverableProductsFailTheWaitScreenAndGrantNothing) {
    ShopWorld w;
    w.BootShop();
    engine::CapturingLogSink log;
    // Success, restored tip and restore all look the key up first. For an unknown key each must
    // answer the wait screen, which would otherwise get no reply.
    w.shop->OnSuccess("Unlisted");
    w.shop->OnRestoredTip("Unlisted");
    w.shop->OnRestore("Unlisted", true);
    ASSERT_EQ(w.loading->got.size(), 3u);
    for (const auto& c : w.loading->got) EXPECT_EQ(c.cmd, "UICmd_IAP_Fail");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "## IAP No Gift Pack For Unlisted"));
    EXPECT_TRUE(w.removeAds->got.empty());
    EXPECT_EQ(GameDefine::money, 0);

    // A key of a several-key pack whose items are fewer than its keys.
    w.shop->GiftList[2].item_id = {0};
    w.shop->GiftList[2].item_counts = {100};
    log.Clear();
    w.shop->OnSuccess("Large");
    EXPECT_TRUE(log.Contains("## IAP Invalid Item Large 2"));
    EXPECT_EQ(w.loading->got.back().cmd, "UICmd_IAP_Fail") << "not a success that granted nothing";
    EXPECT_EQ(GameDefine::money, 0);
}

// "Broken" has items {0, 42, 1} with counts {5, 5, 1}. Row 42 is past the six shop items, so 5
// coins and 1 drone arrive. "Short" has a count for its first item only: 7 more coins make 12, and
// the drones stay as they were.
TEST(ShopNodeTest, PackItemsPastTheTablesAreSkipped) {
    ShopWorld w;
    w.BootShop();
    const int uav = w.player->PlayerProp_UAV;
    engine::CapturingLogSink log;
    w.shop->OnSuccess("Broken");
    EXPECT_EQ(GameDefine::money, 5);
    EXPECT_EQ(w.player->PlayerProp_UAV, uav + 1) << "the items after the bad one still come";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no shop item 42"));
    w.shop->OnSuccess("Short");
    EXPECT_EQ(GameDefine::money, 12);
    EXPECT_EQ(w.player->PlayerProp_UAV, uav + 1) << "an item without a count is skipped";
}

TEST(ShopNodeTest, FailCancelAndRestores) {
    ShopWorld w;
    w.BootShop();
    w.shop->OnFail("Starter", "Debug");
    w.shop->OnCancel("Starter");
    ASSERT_EQ(w.loading->got.size(), 2u);
    EXPECT_EQ(w.loading->got[0].cmd, "UICmd_IAP_Fail");
    // The reason given to OnFail travels in the command's text, so the wait screen can use it.
    EXPECT_EQ(w.loading->got[0].text, "Debug");
    EXPECT_EQ(w.loading->got[1].cmd, "UICmd_IAP_Cancel");
    EXPECT_EQ(GameDefine::money, 0);

    // "NoAds" gives remove-ads and 500 coins, and "Small", key 0 of its pack, gives 100, which
    // makes 600.
    w.shop->OnRestore(std::vector<std::string>{"NoAds", "Small"});
    EXPECT_TRUE(w.player->isRemoveAds);
    EXPECT_EQ(GameDefine::money, 600);
    EXPECT_EQ(w.loading->got.size(), 2u) << "a restore list sends the wait screen nothing";
    // The flag decides only whether the wait screen is told. Both calls grant 100 coins, which is
    // why the balance after the restart is 800.
    w.shop->OnRestore("Small", false);
    EXPECT_EQ(w.loading->got.size(), 2u);
    w.shop->OnRestore("Small", true);
    EXPECT_EQ(w.loading->got.back().cmd, "UICmd_IAP_Success");
    w.Kill();
    w.BootShop();
    EXPECT_TRUE(w.player->isRemoveAds) << "restores reach the disk";
    EXPECT_EQ(GameDefine::money, 800);
}

}  // namespace
}  // namespace data::test
}  // namespace game
