// The ad-or-ticket badge of rewarded-video buttons and its "-1" label.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/CurrencyBarSenders.h"
#include "game/ui/UIAdButton.h"
#include "game/ui/UILabelFly.h"
#include "tests/game/UiWorld.h"

namespace game::uitest {
namespace {

// Checks which parts of the ad-or-ticket badge are visible, read from their colour alphas, and the
// label that a click sends up from the count. The fixture assembles the button by hand and runs
// one frame, so a test gets a badge that has started. Tests then set the ticket state on the
// player and GameDefine and announce it through TicketBarSender; the badge is read only after that
// call, so state has to be written before it is sent.
class UIAdButtonTest : public UiWorld {
protected:
    // The graphics and the count are assigned before the frame runs, because Start happens in that
    // frame and would otherwise meet empty fields.
    UIAdButton* Badge() {
        auto* root = engine::GameObject::Create("Btn_Ad", canvas->transform());
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Image>();
        button = root->AddComponent<engine::Button>();
        auto* badge = root->AddComponent<UIAdButton>();
        auto graphic = [&](const char* name) {
            auto* go = engine::GameObject::Create(name, root->transform());
            go->AddComponent<engine::RectTransform>();
            return go->AddComponent<engine::Image>();
        };
        badge->ico_ad = graphic("ico_ad");
        badge->ico_ticket = graphic("ico_ticket");
        badge->ticket_count_bg = graphic("ticket_count_bg");
        badge->ico_unlimit = graphic("ico_unlimit");
        auto* count = engine::GameObject::Create("ticket_count", root->transform());
        // The scale of 0.8 and the font size of 36 are distinctive on purpose: the click test
        // expects the flying label to show the same two values.
        count->AddComponent<engine::RectTransform>()->set_localScale({0.8f, 0.8f, 1});
        badge->ticket_count = count->AddComponent<VxTextNumber>();
        badge->ticket_count->set_fontSize(36);
        Frames(1);  // Start
        return badge;
    }
    struct Row {
        float ticket, unlimit, count, countBg, ad;
    };
    // Row is filled by position, so this order must match its fields and the braces in the case
    // table.
    static Row Alphas(UIAdButton* b) {
        return {b->ico_ticket->color().a, b->ico_unlimit->color().a, b->ticket_count->color().a,
                b->ticket_count_bg->color().a, b->ico_ad->color().a};
    }
    engine::Button* button = nullptr;
};

TEST_F(UIAdButtonTest, TheBadgeFollowsTheTicketsAlphaTable) {
    GameDefine::PlayerTicket = 0;
    UIAdButton* badge = Badge();
    struct Case {
        const char* what;
        bool unlimited;
        int tickets;
        Row row;
        bool ticketShown;
    } cases[] = {
        {"tickets <= 0", false, 0, {0, 0, 0, 0, 1}, false},
        {"tickets > 0", false, 3, {1, 0, 1, 1, 0}, true},
        {"unlimited", true, 3, {1, 1, 0, 0, 0}, true},
        {"tickets < 0", false, -1, {0, 0, 0, 0, 1}, false},
    };
    // One badge goes through all the cases in turn, so each row also proves that the alphas left
    // by the row before are overwritten, such as the unlimited icon going back to 0.
    for (const Case& c : cases) {
        player.isTicketUnlimit = c.unlimited;
        GameDefine::PlayerTicket = c.tickets;
        TicketBarSender::Refresh(false);
        const Row r = Alphas(badge);
        EXPECT_EQ(r.ticket, c.row.ticket) << c.what;
        EXPECT_EQ(r.unlimit, c.row.unlimit) << c.what;
        EXPECT_EQ(r.count, c.row.count) << c.what;
        EXPECT_EQ(r.countBg, c.row.countBg) << c.what;
        EXPECT_EQ(r.ad, c.row.ad) << c.what;
        EXPECT_EQ(badge->isTicketShow(), c.ticketShown) << c.what;
    }
    // The number follows the count except while unlimited.
    player.isTicketUnlimit = false;
    GameDefine::PlayerTicket = 5;
    TicketBarSender::Set(5);
    EXPECT_EQ(badge->ticket_count->text(), "5");
    player.isTicketUnlimit = true;
    GameDefine::PlayerTicket = 9;
    TicketBarSender::Refresh(true);
    EXPECT_EQ(badge->ticket_count->text(), "5") << "unchanged while unlimited";
}

TEST_F(UIAdButtonTest, AClickThatSpendsATicketFloatsMinusOneFromTheCount) {
    CacheEffect("UIEffect/UILabelFly", 7);
    GameDefine::PlayerTicket = 0;
    UIAdButton* badge = Badge();
    badge->ticket_count->transform()->set_position({300, 500, 0});
    button->onClick.Invoke();
    EXPECT_EQ(UIEffectManager::I->effectPool.UsingCount("UIEffect/UILabelFly"), 0) << "the video icon: no label";

    // PlayerTicket is still 0 here, so the unlimited flag alone makes this click fly a label.
    player.isTicketUnlimit = true;  // a click still flies "-1" with unlimited tickets
    TicketBarSender::Refresh(false);
    button->onClick.Invoke();
    ASSERT_EQ(UIEffectManager::I->effectPool.UsingCount("UIEffect/UILabelFly"), 1);
    UILabelFly* label = nullptr;
    // The count was just asserted to be 1, so the loop's last entry is the only one; a node of
    // another type would leave null and stop at the next assertion.
    for (auto& n : UIEffectManager::I->effectPool.usingData["UIEffect/UILabelFly"]) label = dynamic_cast<UILabelFly*>(n.get());
    ASSERT_TRUE(label);
    EXPECT_EQ(label->content->text(), "-1");
    EXPECT_FLOAT_EQ(label->content->fontSize(), 36);
    EXPECT_EQ(label->transform()->localScale(), (engine::Vector3{0.8f, 0.8f, 1}));
    EXPECT_EQ(label->transform()->position(), (engine::Vector3{300, 500, 0}));
    Seconds(0.5f);
    EXPECT_EQ(UIEffectManager::I->effectPool.UsingCount("UIEffect/UILabelFly"), 0) << "risen and gone";
}

}  // namespace
}  // namespace game::uitest
