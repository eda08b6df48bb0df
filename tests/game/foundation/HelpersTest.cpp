// tests/game/foundation/HelpersTest.cpp
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "game/foundation/ColorTools.h"
#include "game/foundation/FrameworkTools.h"
#include "game/foundation/SimplePool.h"
#include "game/foundation/SimplePoolContainer.h"
#include "game/foundation/StringExtents.h"
#include "game/foundation/SystemExtensionMethods.h"

namespace game {
namespace {

namespace sx = SystemExtensionMethods;

// Objects leave in the order they came in, and a returned one goes to the back: after A is taken
// and recycled the queue is B, C, A.
TEST(SimplePoolTest, HandsOutInFirstInFirstOutOrder) {
    SimplePool<char> pool;
    const char abc[] = {'A', 'B', 'C'};
    pool.Init(abc);
    EXPECT_EQ(pool.Get(), 'A');
    EXPECT_EQ(pool.Left(), 2);
    pool.Recycle('A');
    EXPECT_EQ(pool.Get(), 'B');
    EXPECT_EQ(pool.Get(), 'C');
    EXPECT_EQ(pool.Get(), 'A');
    pool.Recycle('A');
    // The same object can be queued twice and would then be handed out twice, so callers have to
    // recycle an object just once.
    pool.Recycle('A');  // no duplicate check
    EXPECT_EQ(pool.Left(), 2);
    pool.Clear();
    // An empty pool throws instead of creating an object or returning a default.
    EXPECT_THROW(pool.Get(), std::out_of_range);
}

TEST(SimplePoolContainerTest, ReturnsAnObjectAfterWholeSecondsOfGameTime) {
    engine::Runtime rt;
    auto* root = engine::GameObject::Create("Pool");
    // The children must exist before the first step, which is when the test expects them in the
    // pool.
    for (const char* name : {"a", "b"}) engine::GameObject::Create(name, root->transform());
    auto* container = root->AddComponent<SimplePoolContainer>();
    rt.Step(0.1f, 0.1);
    ASSERT_EQ(container->pool.Left(), 2);

    // The position is applied to the object taken, which is the first child. The 2.7 seconds are
    // cut to 2 whole seconds.
    engine::Transform* t = container->GetWithParams({1, 2, 3}, 2.7f);
    EXPECT_EQ(t->gameObject()->name(), "a");
    EXPECT_EQ(t->position(), engine::Vector3(1, 2, 3));
    // Steps of 0.25 are exact in binary, so eight of them add up to exactly 2 and the test can
    // tell the seventh step from the eighth.
    for (int i = 0; i < 7; ++i) rt.Step(0.25f, engine::Time::realtimeSinceStartup + 0.25);  // 1.75 s
    EXPECT_EQ(container->pool.Left(), 1);
    rt.Step(0.25f, engine::Time::realtimeSinceStartup + 0.25);  // 2 s: back, not after 2.7
    EXPECT_EQ(container->pool.Left(), 2);
    // Going back to the pool also switches the object off.
    EXPECT_FALSE(t->gameObject()->activeSelf());
}

TEST(FrameworkToolsTest, RandomAndPacking) {
    for (int i = 0; i < 20; ++i) {
        // The upper bound is exclusive for ints, so 1 leaves 0 as the sole result. It is repeated
        // because a wrong bound would show only in some draws.
        EXPECT_EQ(FrameworkTools::Random(1), 0);
        EXPECT_EQ(FrameworkTools::Random(0.0f), 0.0f);
    }
    const int prob[] = {10, 20, 70};
    // The weights add up to 10, 30 and 100. The value 25 lies between 10 and 30, which is index 1.
    EXPECT_EQ(FrameworkTools::GetRandomId(prob, 25), 1);
    const int two[] = {10, 20};
    // These weights reach only 30, so 50 falls past the last one and the result drops back to
    // index 0.
    EXPECT_EQ(FrameworkTools::GetRandomId(two, 50), 0);

    EXPECT_EQ(FrameworkTools::MergeInt(3, 7), 0x0307);
    // Each half keeps only its low 8 bits: 0x1FF becomes 0xFF and does not spill into the other
    // half.
    EXPECT_EQ(FrameworkTools::MergeInt(0x1FF, 0x1FF), 0xFFFF);
    int left = 0, right = 0;
    FrameworkTools::DetachInt(0x0307, left, right);
    EXPECT_EQ(left, 3);
    EXPECT_EQ(right, 7);
    // Negative halves are the hard case: the sign bits of the low half must not overwrite the high
    // half when the two are packed.
    FrameworkTools::DetachLong(FrameworkTools::MergeLong(-2, -3), left, right);
    EXPECT_EQ(left, -2);
    EXPECT_EQ(right, -3);
    // The sum on the right is just 2.35 with a little rounding noise, which the tolerance of
    // EXPECT_DOUBLE_EQ takes in.
    EXPECT_DOUBLE_EQ(FrameworkTools::FixFloat(2.345, 2), 2.35 - 0.01 + 0.01);
    // With no decimals a half goes to 0 here, not up to 1.
    EXPECT_DOUBLE_EQ(FrameworkTools::FixFloat(0.5, 0), 0.0);
}

TEST(FrameworkToolsTest, TextHelpers) {
    engine::Vector3 v;
    // The vector is found inside other text, and spaces after the commas are accepted.
    EXPECT_TRUE(FrameworkTools::stringToVector3("pos (1, 2.5, -3) end", v));
    EXPECT_EQ(v, engine::Vector3(1, 2.5f, -3));
    EXPECT_FALSE(FrameworkTools::stringToVector3("(1,2)", v));
    // Takes the text from the last opening bracket to the last closing one, not a matched pair, so
    // the inner ")" stays in the result.
    EXPECT_EQ(FrameworkTools::GetStringInBrackets("f(a(b)c)"), "b)c");
    EXPECT_EQ(FrameworkTools::GetStringInBrackets("plain"), "plain");
    // The first tagged value wins; if the tags are missing the result is empty.
    EXPECT_EQ(FrameworkTools::GetValue("<a>1</a><a>2</a>", "<a>", "</a>"), "1");
    EXPECT_EQ(FrameworkTools::GetValue("none", "<a>", "</a>"), "");
    const float floats[] = {1.5f, 2.0f};
    EXPECT_EQ(FrameworkTools::FloatArrayToString(floats), "1.5,2");
}

TEST(FrameworkToolsTest, ChildLookupAndClearing) {
    engine::Runtime rt;
    auto* root = engine::GameObject::Create("Root");
    auto* a = engine::GameObject::Create("A", root->transform());
    engine::GameObject::Create("Deep", a->transform());
    for (int i = 0; i < 5; ++i) engine::GameObject::Create("C", root->transform());
    // A bare name is found at any depth here, while a name with a slash is followed as a path from
    // the root.
    EXPECT_EQ(FrameworkTools::GetChild(root, "Deep")->parent(), a->transform());
    EXPECT_EQ(FrameworkTools::GetChild(root, "A/Deep")->parent(), a->transform());
    EXPECT_EQ(FrameworkTools::GetChild(root, "Nothing"), nullptr);
    // The count is checked without a frame in between, so the children have to be gone at once.
    // Several siblings are used because removing while counting up would skip some of them.
    FrameworkTools::ClearChildNow(root->transform());
    EXPECT_EQ(root->transform()->childCount(), 0);
    // A null transform is accepted and does nothing.
    FrameworkTools::ClearChildNow(nullptr);
}

TEST(SystemExtensionMethodsTest, CollectionHelpers) {
    std::array<int, 4> a = {};
    // Each element becomes the start value plus its index.
    sx::FillByIndex(a, 3);
    EXPECT_EQ(a, (std::array<int, 4>{3, 4, 5, 6}));
    EXPECT_EQ(sx::Sum(std::span<const int>(a)), 18);
    // An index out of range is clamped: 9 gives the last element and -2 the first.
    EXPECT_EQ(sx::SafeGet(std::span<const int>(a), 9), 6);
    EXPECT_EQ(sx::SafeGet(std::span<const int>(a), -2), 3);
    EXPECT_TRUE(sx::IsInArray(std::span<const int>(a), 3));
    // The argument is an index, not a value. The array does contain the value 4, but its last
    // index is 3.
    EXPECT_FALSE(sx::IsInArray(std::span<const int>(a), 4));
    EXPECT_THROW(sx::Last(std::span<const int>()), std::out_of_range);
    std::vector<int> list;
    sx::FillByIndex(list, true, 5, 3);
    EXPECT_EQ(list, (std::vector<int>{5, 6, 7}));

    std::array<int, 1> one = {9};
    engine::Random::InitState(1);
    // First value after the seed. If the shuffle of one element took a draw, the value read after
    // it would be the second one and differ.
    float before = engine::Random::Value();
    engine::Random::InitState(1);
    sx::Shuffle(std::span<int>(one));  // draws nothing
    EXPECT_EQ(engine::Random::Value(), before);
    EXPECT_EQ(one[0], 9);

    std::array<int, 6> x = {1, 2, 3, 4, 5, 6}, y = x;
    // A seed given by the caller makes the order repeatable; the sort below shows that no element
    // was lost or doubled.
    sx::Shuffle(std::span<int>(x), 42);
    sx::Shuffle(std::span<int>(y), 42);
    EXPECT_EQ(x, y);
    std::sort(x.begin(), x.end());
    EXPECT_EQ(x, (std::array<int, 6>{1, 2, 3, 4, 5, 6}));

    // Two arrays side by side, up to the shorter one, with or without the index.
    std::array<int, 3> p = {1, 2, 3};
    std::array<int, 2> q = {10, 20};
    std::vector<int> sums, indexed;
    sx::ForEach(std::span<int>(p), std::span<int>(q), [&](int u, int v) { sums.push_back(u + v); });
    // The number of parameters of the callback decides whether it gets the index. The second pair
    // gives 2 * 20 + 100 * 1 = 140.
    sx::ForEach(std::span<int>(p), std::span<int>(q), [&](int u, int v, int i) { indexed.push_back(u * v + 100 * i); });
    EXPECT_EQ(sums, (std::vector<int>{11, 22}));
    EXPECT_EQ(indexed, (std::vector<int>{10, 140}));
}

TEST(StringExtentsTest, NumberTexts) {
    EXPECT_EQ(StringExtents::ToD(5, 2), "05");
    // The width counts digits only, so the minus sign comes on top of it, and a longer number is
    // never cut.
    EXPECT_EQ(StringExtents::ToD(-5, 2), "-05");
    EXPECT_EQ(StringExtents::ToD(123, 2), "123");
    EXPECT_EQ(StringExtents::ToRank(1), "1ST");
    EXPECT_EQ(StringExtents::ToRank(2), "2ND");
    EXPECT_EQ(StringExtents::ToRank(3), "3RD");
    EXPECT_EQ(StringExtents::ToRank(11), "11TH");
    EXPECT_EQ(StringExtents::ToRank(21), "21TH");
    EXPECT_EQ(StringExtents::ToF(2.5, 1), "2.5");
    EXPECT_EQ(StringExtents::ToN(1234567, 0), "1,234,567");
    EXPECT_EQ(StringExtents::ToDicStr({{"a", "1"}}), "( a : 1 )\r\n");
}

TEST(ColorToolsTest, HexAndHsv) {
    struct Case {
        const char* text;
        engine::Color32 expected;
    };
    // The hash is optional and a fourth pair is the alpha. A wrong length or a character that is
    // not hex gives opaque white instead of an error.
    const Case cases[] = {
        {"#FF8000", {255, 128, 0, 255}},  {"ff800080", {255, 128, 0, 128}}, {"#12345", {255, 255, 255, 255}},
        {"zz0000", {255, 255, 255, 255}}, {"", {255, 255, 255, 255}},
    };
    for (const Case& c : cases) EXPECT_EQ(ColorTools::HexToColor(c.text), c.expected) << c.text;
    // Alpha is always written out, and 0.5 * 255 = 127.5 comes out as 128, hex 80.
    EXPECT_EQ(ColorTools::ColorToHex(engine::Color(1, 0.5f, 0, 1)), "#FF8000FF");
    engine::Color c = ColorTools::RandomHSV(0.5f, 0.2f, 0.9f);
    engine::Color expected = engine::Color::HSVToRGB(0.5f, 0.2f, 0.9f, true);
    EXPECT_FLOAT_EQ(c.r, expected.r);
    EXPECT_FLOAT_EQ(c.b, expected.b);
    EXPECT_EQ(c.a, 1.0f);
    // Channels are given from 0 to 255 and divided down: 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(ColorTools::CreateColor(255, 0, 51, 255).b, 0.2f);
}

}  // namespace
}  // namespace game

#include "engine/math/Rect.h"
#include "game/foundation/StateLogic.h"
#include "game/foundation/VectorExtensionMethodes.h"

namespace game {
namespace {

TEST(VectorExtensionMethodesTest, RayFromTheCentreLeavesTheRect) {
    namespace vx = VectorExtensionMethodes;
    // The centre is (2, 1). The rays below go right and up from there, and the third target is the
    // centre itself, which has no direction and is returned as it is.
    engine::Rect r(0, 0, 4, 2);
    EXPECT_EQ(vx::IntersectionWithRayFromCenter(r, {4, 1}), engine::Vector2(4, 1));
    EXPECT_EQ(vx::IntersectionWithRayFromCenter(r, {2, 5}), engine::Vector2(2, 2));
    EXPECT_EQ(vx::IntersectionWithRayFromCenter(r, {2, 1}), engine::Vector2(2, 1));
    // Height is ignored: (3, 4) has length 5, which gives 0.6 and 0.8 with y at 0.
    EXPECT_EQ(vx::Normalized_XZ({3, 9, 4}, {0, 0, 0}), engine::Vector3(0.6f, 0, 0.8f));
    EXPECT_EQ(vx::ToArrayString({1, 2.5f, 3}, 1), "1.0,2.5,3.0");
}

TEST(StateLogicTest, TimerRunsItsStatesOnScaledTime) {
    // Counts the hooks, so the test can see when each of them runs.
    struct Timer : TimerStateLogic {
        int begins = 0, ends = 0;
        void OnBegin() override { ++begins; }
        void OnEnd() override { ++ends; }
    } timer;
    timer.Init();
    // Start already runs OnBegin and moves to status 2, before the first call of Logic.
    timer.Start(0.5f);
    EXPECT_EQ(timer.begins, 1);
    EXPECT_EQ(timer.status(), 2);
    // Two steps of 0.25 reach the 0.5 seconds exactly. The second moves to status 3, and it takes
    // one more call to run OnEnd and return to status 0.
    engine::Time::deltaTime = 0.25f;
    timer.Logic();
    EXPECT_EQ(timer.status(), 2);
    timer.Logic();
    EXPECT_EQ(timer.status(), 3);
    timer.Logic();
    EXPECT_EQ(timer.ends, 1);
    EXPECT_EQ(timer.status(), 0);
    // The delta was written to shared static state, so it is put back for the tests that follow.
    engine::Time::Reset();
}

}  // namespace
}  // namespace game
