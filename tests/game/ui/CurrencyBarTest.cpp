// The three currency bars on their shipped templates: the commands of each channel, the
// count toward the bar's own live value, the icon pulse, the ticket and energy signs and
// the energy countdown text on a scripted wall clock.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/data/CurrencyBarSenders.h"
#include "game/foundation/TimeTools.h"
#include "game/framework/NotifacitionManager.h"
#include "game/ui/EnergyBar.h"
#include "game/ui/MoneyBar.h"
#include "game/ui/TicketBar.h"
#include "tests/game/UiWorld.h"

namespace game::uitest {
namespace {

class CurrencyBarTest : public UiWorld {
protected:
    // A bar without a number text gives an empty string, so a comparison fails cleanly and does
    // not read through null.
    static std::string Shown(CurrencyBar* bar) { return bar->money ? bar->money->text() : std::string(); }
};

TEST_F(CurrencyBarTest, EveryCommandCountsToTheBarsOwnLiveValue) {
    // The live values are set before the bars are spawned, because the bars read them while they
    // initialise.
    GameDefine::money = 100;
    GameDefine::PlayerPower = 3;
    GameDefine::PlayerTicket = 2;
    auto* coins = SpawnAs<MoneyBar>("UI/Widget/MoneyBar");
    auto* energy = SpawnAs<EnergyBar>("UI/Widget/EnergyBar");
    auto* tickets = SpawnAs<TicketBar>("UI/Widget/TicketBar");
    ASSERT_TRUE(coins && energy && tickets);
    EXPECT_EQ(Shown(coins), "100") << "autoInit shows the live value";
    EXPECT_EQ(Shown(energy), "3");
    EXPECT_EQ(Shown(tickets), "2");

    // Each live value moves; every command then ends on the bar's own currency.
    GameDefine::money = 1234567;
    GameDefine::PlayerPower = 4;
    GameDefine::PlayerTicket = 9;
    // The cases run in order on the same three bars, and each starts from the text the one before
    // left. Set(500, false) shows 500 and Add(25, false) then makes 525. The animated Set(500,
    // true) counts from there to the live value, not to 500, and the animated Add(7, true) has
    // nothing left to count.
    struct Case {
        const char* what;
        std::function<void()> send;
        CurrencyBar* bar;
        std::string during, after;  // "" during: no count runs, the text is already `after`
    } cases[] = {
        {"MoneyBar.Refresh(false)", [] { MoneyBar::Refresh(false); }, coins, "", "1.23M"},
        {"MoneyBar.Set(500, false)", [] { MoneyBar::Set(500, false); }, coins, "", "500"},
        {"MoneyBar.Add(25, false)", [] { MoneyBar::Add(25, false); }, coins, "", "525"},
        {"MoneyBar.Set(500, true)", [] { MoneyBar::Set(500, true); }, coins, "count", "1.23M"},
        {"MoneyBar.Add(7, true)", [] { MoneyBar::Add(7, true); }, coins, "", "1.23M"},
        {"MoneyBar.Refresh(true)", [] { MoneyBar::Refresh(true); }, coins, "", "1.23M"},
        {"EnergyBar.Set(2)", [] { EnergyBar::Set(2); }, energy, "", "2"},
        {"EnergyBar.Refresh(true)", [] { EnergyBar::Refresh(true); }, energy, "count", "4"},
        {"EnergyBar.Refresh(false)", [] { EnergyBar::Refresh(false); }, energy, "", "4"},
        {"TicketBar.Set(1)", [] { TicketBar::Set(1); }, tickets, "", "1"},
        {"TicketBar.Refresh(true)", [] { TicketBar::Refresh(true); }, tickets, "count", "9"},
        {"TicketBar.Refresh(false)", [] { TicketBar::Refresh(false); }, tickets, "", "9"},
    };
    for (Case& c : cases) {
        c.send();
        if (!c.during.empty()) {
            EXPECT_TRUE(c.bar->counting()) << c.what;
            // A quarter of a second is half of the count, so the final text must not be there yet.
            Seconds(0.25f);
            EXPECT_NE(Shown(c.bar), c.after) << c.what << ": still counting half way";
        }
        // Longer than a whole count, so the text is final whether or not the case animates.
        Seconds(0.55f);
        EXPECT_EQ(Shown(c.bar), c.after) << c.what;
    }
    EXPECT_EQ(Shown(energy), "4") << "the coin commands leave the energy bar alone";
    EXPECT_EQ(Shown(tickets), "9");

    // Other commands and the channels of the other bars change nothing.
    NotifacitionManager::Post(NotifyType::Msg_OnMoneyUICmd, NotifySender{}, "Reset", 1);
    // "Add" and "FlyMoney" are commands the coin bar answers; sent on the energy and ticket
    // channels they must have no effect.
    NotifacitionManager::Post(NotifyType::Msg_OnEnergyUICmd, NotifySender{}, "Add", 3, 1.0f);
    NotifacitionManager::Post(NotifyType::Msg_OnTicketUICmd, NotifySender{}, "FlyMoney", 3);
    // Long enough for a count started by mistake to finish and show up in the texts.
    Seconds(0.6f);
    EXPECT_EQ(Shown(coins), "1.23M");
    EXPECT_EQ(Shown(energy), "4");
    EXPECT_EQ(Shown(tickets), "9");
}

TEST_F(CurrencyBarTest, ANewCountKillsTheRunningOneWhereItStands) {
    GameDefine::money = 0;
    auto* coins = SpawnAs<MoneyBar>("UI/Widget/MoneyBar");
    ASSERT_TRUE(coins);
    GameDefine::money = 1000;
    MoneyBar::Refresh(true);
    Seconds(0.25f);
    // Read in mid-count as the mark the second count must start from.
    const int halfway = coins->shownNumber();
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 1000);
    GameDefine::money = 200;
    MoneyBar::Refresh(true);
    EXPECT_EQ(coins->shownNumber(), halfway) << "killed, not completed: 1000 is never shown";
    Frames(1);
    // One frame is enough to see the direction. The check relies on the first count having passed
    // 200 by now, so that the new target lies below.
    EXPECT_LE(coins->shownNumber(), halfway) << "the new count goes down from where the old one stood";
    Seconds(0.55f);
    EXPECT_EQ(Shown(coins), "200");
}

TEST_F(CurrencyBarTest, NumberAddPulsesTheIconOnceWhileAPulseRuns) {
    GameDefine::money = 10;
    auto* coins = SpawnAs<MoneyBar>("UI/Widget/MoneyBar");
    auto* energy = SpawnAs<EnergyBar>("UI/Widget/EnergyBar");
    ASSERT_TRUE(coins && energy);
    engine::Transform* icon = coins->moneyIco->transform();
    // NumberAdd raises the shown number at once, from 10 to 15, and does not touch the live value.
    coins->NumberAdd(5);
    EXPECT_EQ(Shown(coins), "15");
    Seconds(0.15f);
    EXPECT_NEAR(icon->localScale().x, 1.3f, 0.02f) << "up to 1.3 in 0.15 s";
    coins->NumberAdd(5);  // a landing in mid-pulse: counted, the pulse runs on
    EXPECT_EQ(Shown(coins), "20");
    // Now 0.2 s after the first landing, so a pulse that ran on is 0.05 s into its way down.
    Seconds(0.05f);
    EXPECT_LT(icon->localScale().x, 1.3f) << "not restarted: on its way back";
    // Brings the total to 0.32 s, just past the end of the single pulse.
    Seconds(0.12f);
    EXPECT_NEAR(icon->localScale().x, 1.0f, 0.001f) << "back to 1 at 0.3 s";

    // The energy bar restarts its pulse.
    engine::Transform* bolt = energy->moneyIco->transform();
    energy->NumberAdd(1);
    // Stops on the way down, so that a restart shows as a scale that rises again.
    Seconds(0.2f);
    const float falling = bolt->localScale().x;
    energy->NumberAdd(1);
    Frames(1);
    EXPECT_LT(bolt->localScale().x, 1.3f);
    // Together with the check above this puts the scale between the falling value and 1.3: the
    // pulse neither went on shrinking nor jumped to its peak.
    EXPECT_GT(bolt->localScale().x, falling) << "started again from where it was";
}

TEST_F(CurrencyBarTest, UnlimitedTicketsShowTheSignInsteadOfTheNumber) {
    GameDefine::PlayerTicket = 4;
    auto* tickets = SpawnAs<TicketBar>("UI/Widget/TicketBar");
    ASSERT_TRUE(tickets && tickets->Nolimit);
    // The bar swaps number and sign through their alpha, so the test reads colours and not whether
    // the objects are active.
    EXPECT_EQ(tickets->money->color().a, 1);
    EXPECT_EQ(tickets->Nolimit->color().a, 0);
    player.isTicketUnlimit = true;
    TicketBar::Refresh(false);
    EXPECT_EQ(tickets->money->color().a, 0) << "the number hides";
    EXPECT_EQ(tickets->Nolimit->color().a, 1) << "the sign shows";
}

TEST_F(CurrencyBarTest, ABarDestroyedMidCountWritesNothingMore) {
    auto* coins = SpawnAs<MoneyBar>("UI/Widget/MoneyBar");
    ASSERT_TRUE(coins);
    // Two references hold the text and its object, so both can still be read after the bar is
    // gone.
    engine::Ref<engine::Text> text = coins->money.get();
    engine::Ref<engine::GameObject> textObject = text->gameObject();
    // Keep the text alive elsewhere to see that the count stops writing into it.
    text->transform()->SetParent(canvas->transform(), false);
    GameDefine::money = 900;
    MoneyBar::Refresh(true);
    // Well inside the half second of the count, so the bar is destroyed while the count is still
    // running.
    Seconds(0.1f);
    engine::Destroy(coins->gameObject());
    Frames(1);  // gone at the end of this frame
    // Taken after the frame in which the bar is removed; from here on the text must not change.
    const std::string shown = text->text();
    EXPECT_NE(shown, "900");
    // Outlasts what was left of the count, so a tween that survived the bar would have reached
    // 900.
    Seconds(0.6f);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), shown);
    MoneyBar::Refresh(false);  // no listener left: nothing happens
    EXPECT_EQ(text->text(), shown);
}

TEST_F(CurrencyBarTest, InactiveCoinBarIgnoresFlyMoney) {
    CacheEffect("UIEffect/UICoinFly", 3);
    auto* coins = SpawnAs<MoneyBar>("UI/Widget/MoneyBar");
    ASSERT_TRUE(coins);
    coins->gameObject()->SetActive(false);
    MoneyBar::FlyMoney(50, {270, 480, 0});
    EXPECT_EQ(UIEffectManager::I->effectPool.UsingCount("UIEffect/UICoinFly"), 0);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "Fly "));
    coins->gameObject()->SetActive(true);
    MoneyBar::FlyMoney(50, {270, 480, 0});
    // The same call with the bar active takes one effect from the pool, which shows that the
    // earlier zero came from the inactive bar and not from a missing effect.
    EXPECT_EQ(UIEffectManager::I->effectPool.UsingCount("UIEffect/UICoinFly"), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Fly (270.00, 480.00, 0.00)"));
}

// --- The energy timer on a scripted wall clock ---

class EnergyTimerTest : public CurrencyBarTest {
protected:
    void SetUp() override {
        CurrencyBarTest::SetUp();
        // The ticker takes ownership of the node and hands back a plain pointer for the tests to
        // read. The base SetUp runs first, and the node is registered before a test spawns its
        // bar.
        node = ticker->RegisterNode(std::make_unique<TimerCountdownNode>("Power"));
        ASSERT_TRUE(node);
    }
    std::string Time(EnergyBar* bar) { return bar->Text_Time->text(); }
    TimerCountdownNode* node = nullptr;
};

TEST_F(EnergyTimerTest, ARunningCountdownShowsMinutesAndSecondsAtEachStep) {
    GameDefine::PlayerPower = 2;
    // 3725 s is 1 h 2 min 5 s, so a text of minutes and seconds reads 02:05.
    ticker->Begin("Power", 3725);
    auto* energy = SpawnAs<EnergyBar>("UI/Widget/EnergyBar");
    ASSERT_TRUE(energy);
    EXPECT_EQ(Time(energy), "02:05") << "at init: Time2MS drops the hour";
    for (int left : {3724, 3723, 3722}) {
        // The clock moves first and the step then reads it; each pair takes one second off the
        // countdown.
        clock.Advance(1);
        ticker->Step();
        EXPECT_EQ(Time(energy), TimeTools::Time2MS(left));
        EXPECT_EQ(node->countdown, left);
    }
    EXPECT_EQ(energy->money->text(), "2");
}

TEST_F(EnergyTimerTest, FullAtTheCap) {
    // Five is the cap: at that value the bar shows "Full" in place of a time.
    GameDefine::PlayerPower = 5;
    auto* energy = SpawnAs<EnergyBar>("UI/Widget/EnergyBar");
    ASSERT_TRUE(energy);
    EXPECT_EQ(Time(energy), "Full");
    EXPECT_EQ(energy->money->text(), "5");
    GameDefine::PlayerPower = 4;
    EnergyBar::Refresh(false);
    ticker->Begin("Power", 600);
    ticker->Step();
    // Compared with the node's own countdown, so the check does not depend on how much the step
    // took off.
    EXPECT_EQ(Time(energy), TimeTools::Time2MS(node->countdown));
    EXPECT_NE(Time(energy), "Full");
    GameDefine::PlayerPower = 5;
    EnergyBar::Refresh(true);
    // The animated refresh needs half a second to count from 4 to 5, so the text is read after
    // that.
    Seconds(0.6f);
    EXPECT_EQ(Time(energy), "Full") << "a count that reaches the cap";
}

TEST_F(EnergyTimerTest, UnlimitedEnergyShowsTheInfinityAndTheTimeLeft) {
    struct Case {
        int left;
        // The hour field appears from 3600 s on: 3600 shows 01:00:00, while 3599 drops to 59:59.
        const char* shows;
    } cases[] = {{7200, "02:00:00"}, {3601, "01:00:01"}, {3600, "01:00:00"}, {3599, "59:59"}, {59, "00:59"}};
    for (const Case& c : cases) {
        // The deadline is a moment on the scripted clock, so the time left is exactly c.left until
        // a test advances it.
        player.PowerLimitTimeStamp = static_cast<int>(kNow) + c.left;
        auto* energy = SpawnAs<EnergyBar>("UI/Widget/EnergyBar");
        ASSERT_TRUE(energy);
        EXPECT_EQ(energy->money->text(), EnergyBar::kInfinity) << c.left;
        EXPECT_EQ(energy->unlimitedStatus(), 1);
        // The number shows the sign straight after the spawn, but the time text is checked after a
        // frame, since the frame update writes it.
        Frames(1);
        EXPECT_EQ(Time(energy), c.shows) << c.left;
        engine::Destroy(energy->gameObject());
        // Lets the destruction take effect, so the next case starts without the old bar.
        Frames(1);
    }
}

TEST_F(EnergyTimerTest, AtTheDeadlineTheNumberComesBack) {
    GameDefine::PlayerPower = 3;
    player.PowerLimitTimeStamp = static_cast<int>(kNow) + 2;
    // The ordinary countdown runs beside the unlimited period, so there are two sources for one
    // time text; the checks below establish which of them writes when.
    ticker->Begin("Power", 300);
    auto* energy = SpawnAs<EnergyBar>("UI/Widget/EnergyBar");
    ASSERT_TRUE(energy);
    Frames(1);
    EXPECT_EQ(Time(energy), "00:02");
    clock.Advance(1);
    ticker->Step();
    EXPECT_EQ(Time(energy), "00:02") << "countdown steps do not write while unlimited";
    Frames(1);
    EXPECT_EQ(Time(energy), "00:01");
    // The clock now stands exactly on the deadline, which already counts as over: the status falls
    // to 0 and the energy number returns in the next frame.
    clock.Advance(1);
    Frames(1);
    EXPECT_EQ(energy->unlimitedStatus(), 0);
    EXPECT_EQ(energy->money->text(), "3");
    clock.Advance(1);
    ticker->Step();
    EXPECT_EQ(Time(energy), TimeTools::Time2MS(node->countdown)) << "the steps write again";
}

}  // namespace
}  // namespace game::uitest
