/*
 * Checks how a transform combines its local pose with its parent's, what reparenting preserves,
 * how children are found and ordered, and that a cycle is refused. Each test builds a small
 * hierarchy, changes local or world values and reads back the derived ones. Positions and
 * directions are compared through Near, because rotation and scaling leave small rounding errors.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

::testing::AssertionResult Near(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    // The tolerance applies to each axis on its own, not to the distance. A NaN component makes
    // its comparison false, so it counts as a mismatch.
    if (std::abs(a.x - b.x) <= eps && std::abs(a.y - b.y) <= eps && std::abs(a.z - b.z) <= eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") != (" << b.x << ", " << b.y
                                         << ", " << b.z << ")";
}

class TransformTest : public ::testing::Test {
protected:
    Runtime rt;
};

TEST_F(TransformTest, WorldPoseComposesParentChain) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b", a->transform());
    a->transform()->set_localPosition({10, 0, 0});
    a->transform()->set_localRotation(Quaternion::Euler(0, 90, 0));
    a->transform()->set_localScale({2, 2, 2});
    b->transform()->set_localPosition({0, 0, 1});
    // +z rotated 90 degrees about y points to +x; scaled by 2.
    EXPECT_TRUE(Near(b->transform()->position(), {12, 0, 0}));
    EXPECT_TRUE(Near(b->transform()->forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(b->transform()->lossyScale(), {2, 2, 2}));
    // Only the position of "a" changes. Its rotation and scale still turn the child's offset (0,
    // 0, 1) into (2, 0, 0), which added to (0, 5, 0) gives (2, 5, 0).
    a->transform()->set_localPosition({0, 5, 0});
    EXPECT_TRUE(Near(b->transform()->position(), {2, 5, 0})) << "children follow a moved parent";
}

TEST_F(TransformTest, ReparentKeepsWorldPoseOrLocalPose) {
    auto* p = GameObject::Create("p");
    p->transform()->set_position({1, 2, 3});
    p->transform()->set_localScale({2, 1, 1});
    auto* c = GameObject::Create("c");
    c->transform()->set_position({5, 5, 5});

    c->transform()->SetParent(p->transform(), true);
    EXPECT_TRUE(Near(c->transform()->position(), {5, 5, 5}));
    // World offset divided by the parent's scale: (5-1)/2 = 2, (5-2)/1 = 3, (5-3)/1 = 2.
    EXPECT_TRUE(Near(c->transform()->localPosition(), {2, 3, 2}));

    auto* d = GameObject::Create("d");
    d->transform()->set_localPosition({1, 0, 0});
    d->transform()->SetParent(p->transform(), false);
    EXPECT_TRUE(Near(d->transform()->localPosition(), {1, 0, 0}));
    // The kept local x of 1 is now doubled by the parent: 1 + 1*2 = 3, while y and z come from the
    // parent alone.
    EXPECT_TRUE(Near(d->transform()->position(), {3, 2, 3}));

    d->transform()->SetParent(nullptr, true);
    EXPECT_TRUE(Near(d->transform()->position(), {3, 2, 3}));
    EXPECT_EQ(d->transform()->parent(), nullptr);
}

TEST_F(TransformTest, HierarchyLookupsAndSiblingOrder) {
    auto* root = GameObject::Create("Root");
    auto* bg = GameObject::Create("Bg", root->transform());
    auto* btn = GameObject::Create("Btn_Start_Ad", bg->transform());
    auto* x = GameObject::Create("X", root->transform());
    auto* y = GameObject::Create("Y", root->transform());

    EXPECT_EQ(root->transform()->Find("Bg/Btn_Start_Ad"), btn->transform());
    EXPECT_EQ(root->transform()->Find("Bg/Nope"), nullptr);
    EXPECT_EQ(root->transform()->FindDeep("Btn_Start_Ad"), btn->transform());
    EXPECT_EQ(root->transform()->GetChild(7), nullptr);
    EXPECT_EQ(root->transform()->GetChild(-1), nullptr);

    // The order goes from Bg, X, Y to Y, Bg, X, which puts X at index 2.
    y->transform()->SetAsFirstSibling();
    EXPECT_EQ(root->transform()->GetChild(0), y->transform());
    EXPECT_EQ(x->transform()->GetSiblingIndex(), 2);
    // Moving X to index 1 pushes Bg back: Y, X, Bg.
    x->transform()->SetSiblingIndex(1);
    EXPECT_EQ(root->transform()->GetChild(1), x->transform());
    EXPECT_EQ(root->transform()->GetChild(2), bg->transform());
}

TEST_F(TransformTest, CannotParentUnderOwnDescendant) {
    CapturingLogSink log;
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b", a->transform());
    // This would close a loop between "a" and "b". The call must leave both parent links as they
    // were and log an error.
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_EQ(b->transform()->parent(), a->transform());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "descendant"));
}

}  // namespace
}  // namespace engine
