// tests/game/data/RedPointTest.cpp
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/data/GameDefine.h"
#include "game/data/RPLN_Challenge.h"
#include "game/data/RPLN_Shop.h"
#include "game/data/RedPointManager.h"
#include "game/data/UIRedPoint.h"

namespace game {
namespace {

// Checks how red-point nodes decide whether a badge is lit and how that reaches subscribers. The
// manager is a process-wide singleton, so every test starts from a rebuilt one and from start-up
// game values, which the Challenge node's answer depends on. A change notice goes to the nodes
// listening for it, while SendMessage hands a state straight to the subscribers of a badge.
class RedPointTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameDefine::ResetToStart();
        RedPointManager::I.reset();
        RedPointManager::GetInstance()->Init();
    }
    void TearDown() override { RedPointManager::I.reset(); }
};

TEST_F(RedPointTest, ChallengeLitWithNoCoinsShopNever) {
    RedPointManager& m = *RedPointManager::GetInstance();
    ASSERT_NE(m.GetNode<RPLN_Challenge>(RP_SendId::Challenge), nullptr);
    ASSERT_NE(m.GetNode<RPLN_Shop>(RP_SendId::Shop), nullptr);
    EXPECT_TRUE(m.GetNode(RP_SendId::Challenge)->IsShow());
    EXPECT_FALSE(m.GetNode(RP_SendId::Shop)->IsShow());
    EXPECT_EQ(m.GetNode(RP_SendId::Calendar), nullptr);
    EXPECT_EQ(m.GetNode<RPLN_Shop>(RP_SendId::Challenge), nullptr);  // another type
}

TEST_F(RedPointTest, ChangeNoticesReachTheWidgets) {
    engine::Runtime rt;
    auto* go = engine::GameObject::Create("Badge");
    auto* badge = go->AddComponent<UIRedPoint>();
    // The badge id has to be set before the first step, after which the widget shows the state of
    // that node.
    badge->SendId = RP_SendId::Challenge;
    rt.Step(0.016f, 0.016);
    EXPECT_TRUE(badge->isShow);
    EXPECT_TRUE(go->activeSelf());

    RedPointManager& m = *RedPointManager::GetInstance();
    m.OnChange(RP_ChangeId::Money);
    EXPECT_TRUE(badge->isShow);
    m.OnChange(RP_ChangeId::CalendarStatus);  // nobody listens: nothing happens
    EXPECT_TRUE(badge->isShow);

    // The message carries its own state and does not ask the node: the coins have not changed, yet
    // the badge goes dark and its object is switched off.
    m.SendMessage(RP_SendId::Challenge, false);
    EXPECT_FALSE(badge->isShow);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(RedPointTest, UnsubscribeOfAStrangerChangesNothing) {
    RedPointManager& m = *RedPointManager::GetInstance();
    static int calls = 0;
    // The static counter outlives the test body, so a repeated run would otherwise start from the
    // old count. The callbacks add 1 and 10, so the total shows which of them ran.
    calls = 0;
    RedPointManager::Callback a = +[](bool) { ++calls; };
    RedPointManager::Callback b = +[](bool) { calls += 10; };
    m.SubscribeMessage(RP_SendId::Shop, a);
    m.UnSubscribeMessage(RP_SendId::Shop, b);
    m.UnSubscribeMessage(RP_SendId::Calendar, a);
    m.UnSubscribeMessage(RP_SendId::Shop, nullptr);
    EXPECT_EQ(m.MessageMap.size(), 1u);
    m.SendMessage(RP_SendId::Shop, true);
    EXPECT_EQ(calls, 1);
    m.UnSubscribeMessage(RP_SendId::Shop, a);
    // Removing the last subscriber also removes the badge's entry from the map.
    EXPECT_TRUE(m.MessageMap.empty());
}

TEST_F(RedPointTest, ASecondNodeForABadgeIsRefusedAndForgotten) {
    RedPointManager& m = *RedPointManager::GetInstance();
    auto extra = std::make_unique<RPLN_Challenge>();
    extra->OnInit();  // subscribes itself
    EXPECT_FALSE(m.RegisterNode(std::move(extra)));
    // The extra node subscribed itself before it was refused, so refusal has to take it off this
    // list too; otherwise the notice below would call a destroyed node.
    EXPECT_EQ(m.LogicMap[RP_ChangeId::Money].size(), 2u);  // the Challenge and Shop nodes only
    m.OnChange(RP_ChangeId::Money);                          // no dangling node is called
}

}  // namespace
}  // namespace game
