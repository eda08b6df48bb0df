// The pooled fly effects on their shipped templates: the coin burst into the coin bar, the
// image and sprite flights, the floating label, the single prop flight and the clock hand.
// Each flight ends once, on its own node, also when it lasts longer than the pool's old
// three-second life or is recycled in mid-air.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/render/Screen.h"
#include "game/data/CurrencyBarSenders.h"
#include "game/foundation/AnimationCurveManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/NotifacitionManager.h"
#include "game/framework/SoundHelper.h"
#include "game/ui/MoneyBar.h"
#include "game/ui/FlyLayout.h"
#include "game/ui/MoneyFly.h"
#include "game/ui/UIClockAnimation.h"
#include "game/ui/UICoinFly.h"
#include "game/ui/UIImageFly.h"
#include "game/ui/UILabelFly.h"
#include "game/ui/UISpriteFly.h"
#include "game/ui/UISpriteSingle.h"
#include "tests/game/UiWorld.h"

namespace game::uitest {
namespace {

/// Counts the coin bar's "Refresh" messages by their animate flag.
struct RefreshCounter {
    int animated = 0, plain = 0;
    // Other commands on the same message type are ignored. A ParamsInt of 1 counts as animated and
    // every other value as plain.
    void On(NotifyEvent& e) {
        if (e.Cmd != "Refresh") return;
        (e.ParamsInt == 1 ? animated : plain) += 1;
    }
};

// Gives the tests an observer on the coin bar's messages and short ways to start an effect, count
// the nodes in use and place a bar. A flight's end shows up in two places, the refresh counters
// and InUse, and most tests check both.
class FlyEffectTest : public UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        NotifacitionManager::AddObserver(NotifyType::Msg_OnMoneyUICmd, {&refreshes, &RefreshCounter::On});
    }
    // The observer points into this fixture, so it has to go before the fixture is destroyed.
    // Removal passes the same object and method pair that SetUp registered.
    void TearDown() override {
        NotifacitionManager::RemoveObserver(NotifyType::Msg_OnMoneyUICmd, {&refreshes, &RefreshCounter::On});
        UiWorld::TearDown();
    }
    template <class T>
    T* Show(const char* path, engine::Vector3 at) {
        return UIEffectManager::I->ShowEffect<T>(path, at);
    }
    // Counts the nodes of one template that are out of the pool; 0 after a flight means its node
    // was given back.
    int InUse(const char* path) { return UIEffectManager::I->effectPool.UsingCount(path); }
    /// A coin bar whose icon sits at a world position.
    MoneyBar* BarAt(engine::Vector3 iconAt) {
        auto* bar = SpawnAs<MoneyBar>("UI/Widget/MoneyBar");
        EXPECT_TRUE(bar && bar->moneyIco);
        // The icon is moved, not the bar, because the flights end at the icon's position. A failed
        // spawn returns null, which the callers check.
        if (bar) bar->moneyIco->transform()->set_position(iconAt);
        return bar;
    }
    // The default of half a unit suits an arrival; the tests pass 0.01 to notice that an image has
    // started to move.
    static bool At(const engine::Transform* t, const engine::Vector3& p, float eps = 0.5f) {
        return engine::Vector3::Distance(t->position(), p) < eps;
    }
    RefreshCounter refreshes;
};

// --- Coin burst ---

TEST_F(FlyEffectTest, CoinBurstRefreshesTheBarOnceAfterItsLastTrail) {
    CacheEffect("UIEffect/UICoinFly", 3);
    SoundHelper* sound = engine::GameObject::Create("SoundHelper")->AddComponent<SoundHelper>();
    const float S = 0.5f;
    UIManager::instance->scaleFactor = S;
    const engine::Vector3 center{270, 300, 0}, target{40, 940, 0};
    MoneyBar* bar = BarAt(target);
    ASSERT_TRUE(bar);
    // The saved coins already include the win when the coins take off, so the bar has to end at
    // 250, not at 250 + 50.
    GameDefine::money = 250;
    MoneyBar::FlyMoney(50, center);
    ASSERT_EQ(InUse("UIEffect/UICoinFly"), 1);
    UICoinFly* fly = nullptr;
    // The count of 1 checked above means the loop finds exactly this burst's node.
    for (auto& n : UIEffectManager::I->effectPool.usingData["UIEffect/UICoinFly"]) fly = dynamic_cast<UICoinFly*>(n.get());
    ASSERT_TRUE(fly);
    ASSERT_EQ(fly->trails.size(), 10u);
    EXPECT_EQ(fly->flyCount, 10);
    EXPECT_EQ(fly->live, 0) << "no timed recycling";

    // ui_coin_fly plays once, as a one-shot on one sound node (nothing else plays here).
    EXPECT_TRUE(sound->audioClips[static_cast<size_t>(SoundPack::ui_coin_fly)]);
    EXPECT_EQ(AudioManager::instance->usingNodes().size(), 1u);

    // Burst: each coin settles inside the effect's rect times S by 0.35 s, S measured on the
    // screen: the effect canvas, fitted to the screen by its scaler, brings its own scale,
    // so in the burst's units the factor is S over that scale (1 when the two agree).
    const engine::Rect r = dynamic_cast<engine::RectTransform*>(fly->transform())->rect();
    const float local = S / fly->transform()->lossyScale().x;
    std::vector<float> distance;
    // Distances are taken before a frame runs, because a coin's flight time depends on where it
    // was at the call, not on where the burst carried it.
    for (auto& trail : fly->trails) distance.push_back(engine::Vector3::Distance(trail->transform()->position(), target));
    // 0.4 s lies after the burst has settled at 0.35 s and before the earliest coin could be on
    // its way, so the coins are at rest here.
    Seconds(0.4f);
    for (auto& trail : fly->trails) {
        engine::Vector2 d = dynamic_cast<engine::RectTransform*>(trail->transform())->anchoredPosition();
        EXPECT_GE(d.x, r.xMin() * local - 0.01f);
        EXPECT_LE(d.x, r.xMax() * local + 0.01f);
        EXPECT_GE(d.y, r.yMin() * local - 0.01f);
        EXPECT_LE(d.y, r.yMax() * local + 0.01f);
        EXPECT_FLOAT_EQ(trail->transform()->localScale().x, local);
        EXPECT_FLOAT_EQ(trail->transform()->lossyScale().x, S) << "a coin is drawn at S on the screen";
    }
    // Flight: a coin lands between 0.55 and 0.75 s plus its distance at the call over S x 1500.
    std::vector<float> landed(fly->trails.size(), -1);
    // Starts at the 0.4 s already run, so that landing times count from the call.
    float t = 0.4f;
    // The cap of 240 frames, 4 s, ends the loop if the refresh never comes. From the center the
    // way is about 680 units, which takes 680 / 750 = 0.91 s, so such a coin lands between 1.46
    // and 1.66 s.
    for (int frame = 0; frame < 240 && refreshes.animated == 0; ++frame) {
        Frames(1);
        t += 1.0f / 60;
        for (size_t i = 0; i < fly->trails.size(); ++i)
            if (landed[i] < 0 && At(fly->trails[i]->transform(), target)) landed[i] = t;
        // Checked again after the frame, since the frame that sends the refresh also recycles the
        // node.
        if (refreshes.animated == 0) {
            EXPECT_TRUE(fly->isLive) << "not recycled before the last arrival";
        }
    }
    for (size_t i = 0; i < landed.size(); ++i) {
        const float flight = distance[i] / (S * UICoinFly::kSpeed);
        if (landed[i] < 0) continue;  // the last one: its frame ends the burst
        // Landings are noticed once a frame, so the bounds are widened by a little more than one
        // frame below and two frames above.
        EXPECT_GE(landed[i], 0.55f + flight - 0.02f) << i;
        EXPECT_LE(landed[i], 0.75f + flight + 0.04f) << i;
    }
    EXPECT_EQ(refreshes.animated, 1);
    EXPECT_EQ(refreshes.plain, 0);
    EXPECT_FALSE(fly->isLive) << "recycled with the last arrival";
    EXPECT_EQ(InUse("UIEffect/UICoinFly"), 0);
    Seconds(1);
    EXPECT_EQ(refreshes.animated, 1) << "later calls do nothing";
    EXPECT_EQ(bar->money->text(), "250") << "the bar counted up to the saved coins";
}

// A burst whose template holds children without trails still ends: it awaits the trails.
TEST_F(FlyEffectTest, CoinBurstAwaitsOnlyTheTrailsThatFly) {
    CacheEffect("UIEffect/UICoinFly", 3);
    UICoinFly* fly = Show<UICoinFly>("UIEffect/UICoinFly", {270, 300, 0});
    ASSERT_TRUE(fly);
    // The two extra children have no trail component and would never report a landing, so counting
    // children instead of trails would leave the burst waiting for 12.
    engine::GameObject::Create("Sparkle", fly->transform())->AddComponent<engine::RectTransform>();
    engine::GameObject::Create("Glow", fly->transform())->AddComponent<engine::RectTransform>();
    fly->FlyTo({40, 900, 0}, 10);
    EXPECT_EQ(fly->flyCount, 10) << "12 children, 10 trails";
    Seconds(3);
    EXPECT_EQ(refreshes.animated, 1);
    EXPECT_EQ(InUse("UIEffect/UICoinFly"), 0) << "free again for the next win";
}

// --- Image flights ---

TEST_F(FlyEffectTest, ImageRectBurstLeavesInTurnAndHidesTheImageThatLanded) {
    CacheEffect("UIEffect/UIImageFly", 3);
    const engine::Vector3 center{300, 400, 0};
    // The bar's icon inside the burst and slow flights (S 0.1: 250 units a second): near
    // images land before far ones that left earlier.
    UIManager::instance->scaleFactor = 0.1f;
    MoneyBar* bar = BarAt({300, 420, 0});
    GameDefine::money = 0;
    // The landings add to the shown number, so it has to start from a known 0.
    bar->SetNumber(0);
    UIImageFly* fly = Show<UIImageFly>("UIEffect/UIImageFly", center);
    ASSERT_TRUE(fly && bar);
    const size_t n = fly->imgs.size();
    ASSERT_EQ(n, 8u);
    int callbacks = 0;
    // Each landing adds the whole-number share 95 / 8 = 11, so eight landings give 88 and the
    // remainder of 7 is not shown by them. The closing refresh replaces the sum with the live
    // coins, 0 here.
    fly->Play(95, nullptr, bar, [&] { ++callbacks; });

    std::vector<engine::Vector3> waiting;
    // The images are already at their scattered places when Play returns and wait there, which
    // makes these positions the reference for noticing a start.
    for (auto& img : fly->imgs) waiting.push_back(img->transform()->position());
    std::vector<float> left(n, -1), landed(n, -1);
    std::vector<size_t> order;
    float t = 0;
    while (t < 4 && callbacks == 0) {
        Frames(1);
        t += 1.0f / 60;
        for (size_t i = 0; i < n; ++i) {
            engine::Transform* tr = fly->imgs[i]->transform();
            if (left[i] < 0 && !At(tr, waiting[i], 0.01f)) left[i] = t;
            // An image must have left before it can land: the icon is just 20 units from the
            // center, so one waiting near it would otherwise count as landed at once.
            if (landed[i] < 0 && left[i] >= 0 && At(tr, bar->moneyIco->transform()->position())) {
                landed[i] = t;
                order.push_back(i);
            }
            // Once the callback has run, the bar shows the live coins and the node is back in the
            // pool, so the checks below no longer apply.
            if (callbacks) break;
            EXPECT_EQ(bar->shownNumber(), 11 * fly->FlyCount) << "95 / 8 per landing";
            const float alpha = fly->imgs[i]->color().a;
            if (left[i] >= 0 && landed[i] < 0) {
                EXPECT_EQ(alpha, 1) << "image " << i << " hidden in mid-air";
            }
            // The landing frame itself is left out; from the next frame on the image must be
            // hidden.
            if (landed[i] >= 0 && landed[i] < t) {
                EXPECT_EQ(alpha, 0) << "image " << i << " landed but still shown";
            }
        }
    }
    for (size_t i = 0; i < n; ++i)
        if (left[i] >= 0) {
            // Image 0 leaves at 0.4 s and image 7 at 0.4 + 0.21 = 0.61 s, within one and a half
            // frames.
            EXPECT_NEAR(left[i], 0.4f + 0.03f * static_cast<float>(i), 1.5f / 60) << i;
        }
    // Guards the test itself. If the images landed in index order, hiding image number FlyCount
    // would look the same as hiding the image that really landed.
    EXPECT_FALSE(std::is_sorted(order.begin(), order.end())) << "the fixture lands images out of order";
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(refreshes.plain, 1) << "Refresh(false) after the last landing";
    EXPECT_EQ(bar->shownNumber(), 0) << "each landing added 95 / 8 = 11; the refresh shows the live coins";
    EXPECT_EQ(InUse("UIEffect/UIImageFly"), 0);
}

TEST_F(FlyEffectTest, ImageCircleBurstLeavesInTurnFromARingInsideTheRange) {
    CacheEffect("UIEffect/UIImageFly", 3);
    const float S = 0.75f;
    UIManager::instance->scaleFactor = S;
    const engine::Vector3 center{300, 400, 0};
    MoneyBar* bar = BarAt({40, 900, 0});
    UIImageFly* fly = Show<UIImageFly>("UIEffect/UIImageFly", center);
    ASSERT_TRUE(fly && bar);
    // FlyCircle takes just the amount, so the bar that Play would be given is set on the field
    // first.
    fly->moneyBar = bar;
    fly->FlyCircle(80);
    const size_t n = fly->imgs.size();
    std::vector<engine::Vector3> waiting;
    for (auto& img : fly->imgs) {
        const float radius = engine::Vector3::Distance(img->transform()->position(), center);
        // The range is in unscaled units, with left as its minimum and right as its maximum; both
        // are multiplied by S to compare with world distances.
        EXPECT_GE(radius, fly->circle_r_range.left * S - 0.01f);
        EXPECT_LE(radius, fly->circle_r_range.right * S + 0.01f);
        waiting.push_back(img->transform()->position());
    }
    // Works on a copy, so the running flight keeps its shuffled order. Sorted, it must read 0 to n
    // - 1, which rules out a slot used twice or left out.
    std::vector<int> sorted = fly->QueueIndex;
    std::sort(sorted.begin(), sorted.end());
    for (size_t i = 0; i < n; ++i) EXPECT_EQ(sorted[i], static_cast<int>(i)) << "a shuffle of 0..n-1";
    std::vector<float> left(n, -1);
    float t = 0;
    // The last of eight images leaves at 0.6 + 0.04 x 7 = 0.88 s, so 1.2 s covers all the starts.
    while (t < 1.2f) {
        Frames(1);
        t += 1.0f / 60;
        for (size_t i = 0; i < n; ++i)
            if (left[i] < 0 && !At(fly->imgs[i]->transform(), waiting[i], 0.01f)) left[i] = t;
    }
    for (size_t i = 0; i < n; ++i) EXPECT_NEAR(left[i], 0.6f + 0.04f * static_cast<float>(i), 1.5f / 60) << i;
}

// The ring's angle step is 360 / n in whole degrees (7 images: 51, so a gap of 54 is left),
// each image at step x its shuffled slot, at a noise radius within the range times S.
TEST_F(FlyEffectTest, RingAnglesStepInWholeDegrees) {
    UIManager::instance->scaleFactor = 0.5f;
    struct Case {
        int n, step;
    } cases[] = {{7, 51}, {8, 45}, {1, 360}};
    for (const Case& c : cases) {
        std::vector<int> queue;
        std::vector<engine::Vector3> at;
        // Fills queue with the slots and at with the positions. The zero center makes a position
        // equal to its offset, so its length is the radius, here 50 to 150 for the range 100 to
        // 300 at S 0.5.
        FlyLayout::Circle({0, 0, 0}, c.n, 100, 300, queue, at);
        ASSERT_EQ(at.size(), static_cast<size_t>(c.n));
        for (int i = 0; i < c.n; ++i) {
            const engine::Vector3 p = at[static_cast<size_t>(i)];
            const float radius = p.Magnitude();
            EXPECT_GE(radius, 50 - 0.01f);
            EXPECT_LE(radius, 150 + 0.01f);
            // The measured radius is reused, so this compares the direction alone. With 7 images,
            // slot 2 stands at 102 degrees from straight up.
            const engine::Vector3 expected = engine::Quaternion::AngleAxis(static_cast<float>(c.step * queue[i]),
                                                                           engine::Vector3::Forward()) *
                                             engine::Vector3::Up() * radius;
            EXPECT_LT(engine::Vector3::Distance(p, expected), 0.01f) << c.n << " image " << i;
        }
    }
}

// Under the same wall clock the scatter and the ring are drawn the same again.
TEST_F(FlyEffectTest, SeededDrawsRepeat) {
    CacheEffect("UIEffect/UIImageFly", 3);
    MoneyBar* bar = BarAt({40, 900, 0});
    // Starts one flight, copies the places its images were given, and recycles it before a frame
    // can move them.
    auto layout = [&](bool circle) {
        UIImageFly* fly = Show<UIImageFly>("UIEffect/UIImageFly", {300, 400, 0});
        fly->moneyBar = bar;
        if (circle) {
            // The ring gets the same generator state before each draw. The scatter gets no reset
            // here and has to repeat without one.
            engine::Random::InitState(7);
            fly->FlyCircle(10);
        } else {
            fly->FlyRect(10);
        }
        std::vector<engine::Vector3> at;
        for (auto& img : fly->imgs) at.push_back(img->transform()->position());
        fly->Recycle();
        return at;
    };
    EXPECT_EQ(layout(false), layout(false));
    EXPECT_EQ(layout(true), layout(true));
}

TEST_F(FlyEffectTest, ImageBurstWithoutImagesEndsAtOnce) {
    CacheEffect("UIEffect/UIImageFly", 3);
    MoneyBar* bar = BarAt({40, 900, 0});
    UIImageFly* fly = Show<UIImageFly>("UIEffect/UIImageFly", {300, 400, 0});
    ASSERT_TRUE(fly);
    // With an empty list no landing could ever come to end the flight, so Play itself has to
    // finish it. The checks below run without a single frame in between.
    fly->imgs.clear();
    int callbacks = 0;
    fly->Play(10, nullptr, bar, [&] { ++callbacks; });
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(refreshes.plain, 1);
    EXPECT_EQ(InUse("UIEffect/UIImageFly"), 0) << "never stuck in use";
}

// --- Sprite flights ---

TEST_F(FlyEffectTest, OneByOneFlightIsTakenUntilItsLastLanding) {
    CacheEffect("UIEffect/UISpriteFly", 3);
    auto* source = SpawnAs<engine::Image>("UIEffect/UISpriteSingle");
    ASSERT_TRUE(source);
    source->transform()->set_position({0, 0, 0});
    UISpriteFly* fly = Show<UISpriteFly>("UIEffect/UISpriteFly", {0, 0, 0});
    ASSERT_TRUE(fly);
    int over = 0, starts = 0;
    const engine::Vector3 target{1000, 0, 0};
    // 1000 units at 500 a second take 2 s, and the fourth image starts at 3 s, so the last landing
    // comes at 3 + 2 = 5 s. The two callbacks count differently: one runs per start, the other
    // once at the end.
    const float total = fly->FlyOneByOne(source, target, 500, 0.5f, 4, false, [&] { ++over; }, [&] { ++starts; });
    EXPECT_FLOAT_EQ(total, 5) << "time 2 s, starts at 0, 1, 2 and 3 s";
    Seconds(0.1f);
    EXPECT_EQ(starts, 1);
    Seconds(1.0f);
    EXPECT_EQ(starts, 2);
    // At 3.6 s the fourth image has been flying for 0.6 s, while the first landed at 2 s. The next
    // step reaches 5.1 s, just past the end.
    Seconds(2.5f);  // 3.6 s: past the pool's old three-second life
    EXPECT_EQ(starts, 4);
    EXPECT_EQ(InUse("UIEffect/UISpriteFly"), 1) << "still flying";
    EXPECT_EQ(over, 0);
    EXPECT_EQ(fly->imgs[0]->color().a, 0) << "the first landed and hid";
    EXPECT_EQ(fly->imgs[3]->color().a, 1) << "the last is in the air";
    Seconds(1.5f);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(InUse("UIEffect/UISpriteFly"), 0);
    Seconds(1);
    EXPECT_EQ(over, 1);
}

// A pool emptied in mid-flight (a scene change) ends the flight: nothing moves any more,
// and the node's next flight ends once, on its own.
TEST_F(FlyEffectTest, ARecycleInMidFlightMovesNothingMore) {
    CacheEffect("UIEffect/UISpriteFly", 1);
    auto* source = SpawnAs<engine::Image>("UIEffect/UISpriteSingle");
    source->transform()->set_position({0, 0, 0});
    UISpriteFly* fly = Show<UISpriteFly>("UIEffect/UISpriteFly", {0, 0, 0});
    ASSERT_TRUE(fly);
    int firstOver = 0, secondOver = 0;
    fly->FlyOneByOne(source, {1000, 0, 0}, 500, 0.5f, 4, false, [&] { ++firstOver; }, nullptr);
    Seconds(1.5f);
    // At 1.5 s the first image is in mid-air and the third and fourth have not started, so both
    // running moves and pending starts must be dropped.
    UIEffectManager::I->effectPool.RecycleUsing();
    const engine::Vector3 frozen = fly->imgs[0]->transform()->position();
    Seconds(0.5f);
    EXPECT_EQ(fly->imgs[0]->transform()->position(), frozen);
    EXPECT_EQ(InUse("UIEffect/UISpriteFly"), 0);

    UISpriteFly* again = Show<UISpriteFly>("UIEffect/UISpriteFly", {0, 0, 0});
    ASSERT_EQ(again, fly) << "the same node, reused";
    // 100 units at 500 a second last 0.2 s. The 4 s that follow bring the total to 6 s, past the 5
    // s at which the old flight would have ended, so a leftover callback would show up.
    again->FlyOneByOne(source, {100, 0, 0}, 500, 0.5f, 1, false, [&] { ++secondOver; }, nullptr);
    Seconds(4);
    EXPECT_EQ(firstOver, 0) << "the old flight never ends the new one";
    EXPECT_EQ(secondOver, 1);
    EXPECT_EQ(InUse("UIEffect/UISpriteFly"), 0);
}

TEST_F(FlyEffectTest, SingleFlightHopsTowardItsHalfThenShrinksOnTheWay) {
    CacheEffect("UIEffect/UISpriteSingle", 3);
    const float width = static_cast<float>(engine::Screen::width);
    // One target in each half of the screen, since the half decides which way the hop goes.
    for (float destinationX : {width * 0.9f, width * 0.1f}) {
        const engine::Vector3 from{200, 300, 0}, to{destinationX, 800, 0};
        UISpriteSingle* fly = Show<UISpriteSingle>("UIEffect/UISpriteSingle", from);
        ASSERT_TRUE(fly);
        int done = 0;
        UISpriteSingle::Fly(fly, to, [&] { ++done; });
        // Stops just after the hop. The flight has then run for about 0.02 s, which the tolerance
        // of 8 units allows for.
        Seconds(UISpriteSingle::kHopTime + 0.02f);
        const float hop = destinationX > width * 0.5f ? 80.0f : -80.0f;
        EXPECT_NEAR(fly->transform()->position().x, from.x + hop, 8) << "the hop";
        EXPECT_NEAR(fly->transform()->localScale().x, 1, 0.05f);
        Seconds(0.3f);
        EXPECT_LT(fly->transform()->localScale().x, 0.7f) << "shrinking on the way";
        Seconds(0.4f);
        EXPECT_EQ(done, 1);
        // The node keeps its last position when it goes back to the pool, so the arrival can still
        // be read.
        EXPECT_TRUE(At(fly->transform(), to));
        EXPECT_EQ(InUse("UIEffect/UISpriteSingle"), 0);
    }
}

TEST_F(FlyEffectTest, ScaleInLineFollowsTheSharedCurve) {
    CacheEffect("UIEffect/UISpriteSingle", 3);
    auto* curves = engine::GameObject::Create("Curves")->AddComponent<AnimationCurveManager>();
    // The flight is given no curve and finds this one through the shared component. The line from
    // 1 to 3 has the value 2 at its middle.
    curves->PropEffectFlyScale = engine::AnimationCurve::Linear(0, 1, 1, 3);
    UISpriteSingle* fly = Show<UISpriteSingle>("UIEffect/UISpriteSingle", {100, 100, 0});
    ASSERT_TRUE(fly);
    int done = 0;
    UISpriteSingle::FlyScaleInLine(fly, {600, 100, 0}, [&] { ++done; });
    // Half of the 0.65 s flight. Position is halfway too, (100 + 600) / 2 = 350.
    Seconds(0.325f);
    EXPECT_NEAR(fly->transform()->localScale().x, 2, 0.1f) << "curve(0.5), linear in time";
    EXPECT_NEAR(fly->transform()->position().x, 350, 40);
    Seconds(0.4f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(InUse("UIEffect/UISpriteSingle"), 0);
}

// --- Label and clock ---

TEST_F(FlyEffectTest, LabelRisesAndGoesBack) {
    CacheEffect("UIEffect/UILabelFly", 7);
    UILabelFly* label = Show<UILabelFly>("UIEffect/UILabelFly", {200, 500, 0});
    ASSERT_TRUE(label);
    // SetText returns the label, which allows the chained call. Both act on the effect while it is
    // already rising.
    label->SetText("-1")->SetFontSize(40);
    EXPECT_EQ(label->content->text(), "-1");
    EXPECT_FLOAT_EQ(label->content->fontSize(), 40);
    Seconds(0.2f);
    EXPECT_GT(label->transform()->position().y, 500);
    EXPECT_EQ(InUse("UIEffect/UILabelFly"), 1);
    // At 0.4 s the label has gone up 100 units, from 500 to 600, and its node is free again; the
    // position stays readable after that.
    Seconds(0.2f);
    EXPECT_NEAR(label->transform()->position().y, 600, 0.5f);
    EXPECT_EQ(InUse("UIEffect/UILabelFly"), 0);
}

TEST_F(FlyEffectTest, ClockHandTurnsClockwiseAndWraps) {
    engine::Vector3 rotate{0, 0, -359};
    // Two degrees clockwise from -359 pass a full turn, and the angle restarts at exactly 0 rather
    // than carrying over the extra -1.
    UIClockAnimation::CalcRotate(2, rotate);
    EXPECT_EQ(rotate.z, 0);
    auto* clockHand = engine::GameObject::Create("Clock", canvas->transform())->AddComponent<UIClockAnimation>();
    auto* hand = engine::GameObject::Create("Min", clockHand->transform())->AddComponent<engine::RectTransform>();
    clockHand->Min = hand;
    Seconds(0.5f);
    // Half a second gives -30. A frame turns the hand by one degree, so the tolerance of 0.6 would
    // notice one frame too many or too few.
    EXPECT_NEAR(clockHand->MinRotate.z, -30, 0.6f) << "60 degrees a second";
    // MinRotate runs below zero while the transform reports the same angle as 360 - 30 = 330.
    EXPECT_NEAR(hand->localEulerAngles().z, 330, 0.6f);
}

}  // namespace
}  // namespace game::uitest

namespace game::uitest {
namespace {

// The built-in coin flight (nothing in the game starts it): its images wait hidden, burst
// out, and each landing adds its share to the bar; the callback runs once after the last.
class MoneyFlyTest : public FlyEffectTest {
protected:
    // Builds the effect by hand: the image children come first and the component after them.
    // Nothing here fills its imgs list; the test checks that it holds one entry per child after
    // the first frame.
    MoneyFly* Make(int images) {
        auto* root = engine::GameObject::Create("MoneyFly", canvas->transform());
        root->AddComponent<engine::RectTransform>();
        for (int i = 0; i < images; ++i) {
            auto* go = engine::GameObject::Create("Coin" + std::to_string(i), root->transform());
            go->AddComponent<engine::RectTransform>();
            go->AddComponent<engine::Image>();
        }
        auto* fly = root->AddComponent<MoneyFly>();
        fly->circle_r_range.Init(100, 200);
        Frames(1);  // Start
        return fly;
    }
};

TEST_F(MoneyFlyTest, EveryFormLandsEachImageOnceAndCallsBackOnce) {
    MoneyBar* bar = BarAt({40, 900, 0});
    GameDefine::money = 500;
    // Form 0 is Play, 1 is FlyCircle and 2 is FlyBezier, each on a new effect but with the same
    // bar.
    for (int form = 0; form < 3; ++form) {
        MoneyFly* fly = Make(5);
        ASSERT_EQ(fly->imgs.size(), 5u);
        for (auto& img : fly->imgs) EXPECT_FALSE(img->gameObject()->activeSelf()) << "hidden until it plays";
        fly->moneyBar = bar;
        // The previous form left the bar at 500, so it goes back to 0 before the shares are added.
        bar->SetNumber(0);
        int done = 0, most = 0;
        auto callback = [&] { ++done; };
        if (form == 0) fly->Play(100, callback);
        if (form == 1) fly->FlyCircle(100, callback);
        if (form == 2) fly->FlyBezier(100, callback);
        int frames = 0;
        for (; frames < 240 && !done; ++frames) {
            Frames(1);
            // Read only until the callback, because the refresh then shows the live 500. Of five
            // shares of 20, four are seen, so the highest is 80.
            if (!done) most = std::max(most, bar->shownNumber());
        }
        EXPECT_EQ(done, 1) << form;
        if (form < 2)
            EXPECT_EQ(most, 80) << form << ": 100 / 5 per landing, the last one's share lands with the refresh";
        else
            EXPECT_NEAR(frames, 48, 2) << "the curves take 0.8 s, all at once";
        EXPECT_EQ(bar->shownNumber(), 500) << form << ": then the live coins";
        for (auto& img : fly->imgs) EXPECT_FALSE(img->gameObject()->activeSelf()) << form;
        // Another second shows that nothing left over calls back a second time.
        Seconds(1);
        EXPECT_EQ(done, 1) << form;
    }
}

}  // namespace
}  // namespace game::uitest
