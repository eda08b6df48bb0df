// Trails: sampling cadence, the ribbon's points, widths, colours and triangles, the
// triangle's length in local space, and the shared vertex helpers.
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/ui/MeshEffectHelper.h"
#include "game/ui/UITrail_Line.h"
#include "game/ui/UITrail_Triangle.h"

namespace game {
namespace {

using engine::Color;
using engine::Color32;
using engine::Vector2;
using engine::Vector3;

::testing::AssertionResult Near(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    // Each axis is compared by itself, not the distance between the points. A NaN coordinate fails
    // its comparison and so reports a failure.
    if (std::abs(a.x - b.x) <= eps && std::abs(a.y - b.y) <= eps && std::abs(a.z - b.z) <= eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") != (" << b.x << ", "
                                         << b.y << ", " << b.z << ")";
}

TEST(MeshEffectHelperTest, PointsBesideADirection) {
    struct Case {
        Vector3 origin, direction;
        float distance;
        Vector3 left, right;
    } cases[] = {
        {{0, 0, 0}, {1, 0, 0}, 5, {0, 5, 0}, {0, -5, 0}},
        {{1, 2, 0}, {0, 3, 0}, 2, {-1, 2, 0}, {3, 2, 0}},   // direction length does not matter
        {{4, 4, 0}, {0, 0, 7}, 5, {4, 4, 0}, {4, 4, 0}},    // no length in x and y: the origin
        {{4, 4, 0}, {0.000001f, 0, 0}, 5, {4, 4, 0}, {4, 4, 0}},
    };
    // In the second case the direction (0, 3) shortens to (0, 1), whose left is (-1, 0); two units
    // that way from (1, 2) is (-1, 2), and the right side mirrors it to (3, 2).
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(MeshEffectHelper::CalculatePointLeft(c.origin, c.direction, c.distance), c.left));
        EXPECT_TRUE(Near(MeshEffectHelper::CalculatePointRight(c.origin, c.direction, c.distance), c.right));
    }
    // The angle is in degrees and turns counterclockwise: the point lies (1, 0) from the pivot,
    // which becomes (0, 1), giving (1, 2).
    EXPECT_TRUE(Near(MeshEffectHelper::RotatePointAroundPivot({2, 1, 0}, {1, 1, 0}, 90), {1, 2, 0}));
}

TEST(MeshEffectHelperTest, VertexStoresVFromTheTopAndByteColours) {
    engine::UIVertex v = MeshEffectHelper::CreateUIVertex({3, 4}, Color(0.5f, 1.5f, -1, 1), {0.25f, 0.2f});
    EXPECT_TRUE(Near(v.position, {3, 4, 0}));
    EXPECT_FLOAT_EQ(v.uv0.x, 0.25f);
    // V is stored as 1 - v, so 0.2 becomes 0.8.
    EXPECT_FLOAT_EQ(v.uv0.y, 0.8f);
    EXPECT_EQ(v.color, (Color32{128, 255, 0, 255})) << "127.5 goes to the even 128; channels clamp";
    EXPECT_TRUE(Near(v.normal, engine::UIVertex::simpleVert().normal));
    EXPECT_FLOAT_EQ(MeshEffectHelper::CreateUIVertex({}, Color::White(), {0, 1.5f}).uv0.y, 0) << "clamped";
}

// Puts a trail component beside an Image and tests it in two ways: stepping the runtime exercises
// sampling and the replaced mesh, while filling Positions by hand and calling BuildTrail checks
// exact geometry without depending on frame timing.
class UITrailTest : public ::testing::Test {
protected:
    // The trail takes its width from this square rect: a width of 10 puts the edges 5 units to
    // each side of the path. The image is kept so that tests can read the mesh finally drawn.
    template <class T>
    T* MakeTrail(float width) {
        auto* go = engine::GameObject::Create("Coin");
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {width, width}, {0.5f, 0.5f});
        image = go->AddComponent<engine::Image>();
        return go->AddComponent<T>();
    }
    void Frames(int n, float dt) {
        // The running clock is a member, so later calls continue from the time reached instead of
        // starting again at zero.
        for (int i = 0; i < n; ++i) rt.Step(dt, realtime_ += dt);
    }
    engine::Runtime rt;
    engine::Image* image = nullptr;
    double realtime_ = 0;
};

TEST_F(UITrailTest, LineThatNeverMovedDrawsNothing) {
    auto* line = MakeTrail<UITrail_Line>(10);
    Frames(10, 1.0f / 60);
    // A sample is stored each frame even at rest; the distance filter applies only when the ribbon
    // is built, which is why one midpoint remains below.
    EXPECT_EQ(line->Positions.size(), 10u);
    EXPECT_TRUE(image->mesh().vertices.empty()) << "only the head is farther than MinDistance from nothing";
    EXPECT_EQ(line->SegmentMidPoint.size(), 1u);
}

TEST_F(UITrailTest, LineKeepsTheSamplesOfItsDuration) {
    auto* line = MakeTrail<UITrail_Line>(10);
    line->Duration = 0.5f;
    // This runs 2 seconds, four times the duration, so old samples must be dropped: 0.5 s at 60
    // frames a second leaves 30. The tolerance of 1 allows for rounding in the summed time.
    Frames(120, 1.0f / 60);
    EXPECT_FLOAT_EQ(line->tick, 0.5f);
    EXPECT_NEAR(static_cast<int>(line->Positions.size()), 30, 1) << "one position per frame of the last half second";
    line->Clear();
    EXPECT_TRUE(line->Positions.empty());
    EXPECT_EQ(line->tick, 0);
}

// Head at the origin, points 20 and 40 behind it: pairs at the head (t 0) and at 20 (t 0.5);
// the point at 40 only gives the direction at 20.
TEST_F(UITrailTest, LineBuildsPairsAlongItsPoints) {
    auto* line = MakeTrail<UITrail_Line>(10);
    line->StartColor = Color(1, 0, 0, 1);
    line->EndColor = Color(0, 0, 1, 0);
    // Samples are stored oldest first and measured from the head backwards. -5 is only 5 from the
    // head and is dropped, -20 is kept, -25 is only 5 from -20 and is dropped, and -40 is kept.
    line->Positions = {{-40, 0, 0}, {-25, 0, 0}, {-20, 0, 0}, {-5, 0, 0}};  // -25 and -5 are too close
    engine::VertexHelper vh;
    line->BuildTrail(vh);

    ASSERT_EQ(line->SegmentMidPoint.size(), 3u);
    // The w component carries the distance along the path from the head; divided by the total of
    // 40, it gives the t used for width, colour and V.
    EXPECT_FLOAT_EQ(line->SegmentMidPoint[0].w, 0);
    EXPECT_FLOAT_EQ(line->SegmentMidPoint[1].w, 20);
    EXPECT_FLOAT_EQ(line->SegmentMidPoint[2].w, 40);
    ASSERT_EQ(vh.currentVertCount(), 4);
    const auto& v = vh.vertices();
    EXPECT_TRUE(Near(v[0].position, {0, -5, 0})) << "left of the direction back along the path";
    EXPECT_TRUE(Near(v[1].position, {0, 5, 0}));
    EXPECT_TRUE(Near(v[2].position, {-20, -5, 0}));
    EXPECT_TRUE(Near(v[3].position, {-20, 5, 0}));
    EXPECT_FLOAT_EQ(v[0].uv0.x, 0);
    EXPECT_FLOAT_EQ(v[1].uv0.x, 1);
    EXPECT_FLOAT_EQ(v[0].uv0.y, 1) << "t 0 stored flipped";
    EXPECT_FLOAT_EQ(v[2].uv0.y, 0.5f);
    EXPECT_EQ(v[0].color, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(v[2].color, (Color32{128, 0, 128, 128})) << "half way: 127.5 to the even 128";
    // The two triangles share the edge between vertices 1 and 2, and each pair is stored left then
    // right, so swapping a pair would change the winding.
    EXPECT_EQ(vh.indices(), (std::vector<int>{0, 2, 1, 1, 2, 3}));
}

TEST_F(UITrailTest, LineWidthFollowsItsCurveAndTheRect) {
    auto* line = MakeTrail<UITrail_Line>(40);
    line->LineWidth = engine::AnimationCurve::Linear(0, 1, 1, 0);
    // The path from the head is 40 long, so the point at -20 has t 0.5. The curve gives 0.5 there,
    // and half the rect's width, 20, shrinks to 10.
    line->Positions = {{-40, 0, 0}, {-20, 0, 0}};
    engine::VertexHelper vh;
    line->BuildTrail(vh);
    ASSERT_EQ(vh.currentVertCount(), 4);
    EXPECT_NEAR(vh.vertices()[1].position.y, 20, 1e-3) << "full width at the head";
    EXPECT_NEAR(vh.vertices()[3].position.y, 10, 1e-3) << "half the curve at t 0.5";
}

TEST_F(UITrailTest, LineOfCoincidentPointsDrawsNothing) {
    auto* line = MakeTrail<UITrail_Line>(10);
    // With no minimum distance and every point at the head, the path length is 0. Dividing a
    // distance by it would give NaN, so the test also looks for NaN in the midpoints.
    line->MinDistance = 0;
    line->Positions = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    engine::VertexHelper vh;
    line->BuildTrail(vh);
    EXPECT_EQ(vh.currentVertCount(), 0);
    for (const auto& p : line->SegmentMidPoint) EXPECT_FALSE(std::isnan(p.w));
}

TEST_F(UITrailTest, LineReplacesTheGraphicMeshWhileItMoves) {
    auto* line = MakeTrail<UITrail_Line>(10);
    for (int i = 0; i < 20; ++i) {
        // The object moves before the step, so the frame samples its new place. Mesh vertices are
        // relative to the object, which keeps the head at x 0 while older points fall to negative
        // x.
        line->transform()->set_position({i * 6.0f, 0, 0});
        Frames(1, 1.0f / 60);
    }
    const auto& mesh = image->mesh();
    // The image's own quad has four vertices, so more than four shows that the ribbon has taken
    // its place.
    EXPECT_GT(mesh.vertices.size(), 4u);
    for (const auto& v : mesh.vertices) EXPECT_LE(v.position.x, 0.001f) << "the ribbon lies behind the head";
    line->set_enabled(false);
    // Only the UI is updated here, without a runtime step: disabling the trail must by itself
    // cause the mesh to be rebuilt.
    engine::UISystem::Get()->Update();
    EXPECT_EQ(image->mesh().vertices.size(), 4u) << "disabled: the image's own quad again";
}

// Samples every 0.15 s, keeping 3; the triangle is as long as the path in local units.
TEST_F(UITrailTest, TriangleCadenceAndLength) {
    auto* tri = MakeTrail<UITrail_Triangle>(20);
    tri->set_startColor(Color(1, 0, 0, 1));
    tri->set_endColor(Color(0, 1, 0, 0));
    // One step of 0.1 s is short of the 0.15 s delay; the second reaches 0.2 s and takes a sample.
    // The tick then returns to 0 and the extra 0.05 s is not carried over.
    Frames(1, 0.1f);
    EXPECT_TRUE(tri->Positions.empty());
    Frames(1, 0.1f);
    EXPECT_EQ(tri->Positions.size(), 1u);
    EXPECT_EQ(tri->tick, 0);
    // At this step a sample falls on every second frame, so ten frames add five to the first one;
    // only three of the six are kept.
    Frames(10, 0.1f);
    EXPECT_EQ(tri->Positions.size(), 3u);

    // Positions are in world units but vertices are local. The path is 20 + 10 = 30 long, so at
    // scale 2 the tip sits at -15 and the transform draws it at 30 again. The base keeps its local
    // half width of 10 at both scales.
    for (float scale : {1.0f, 2.0f}) {
        tri->transform()->set_localScale({scale, scale, scale});
        tri->Positions = {{-30, 0, 0}, {-10, 0, 0}, {0, 0, 0}};
        engine::VertexHelper vh;
        tri->BuildTrail(vh);
        ASSERT_EQ(vh.currentVertCount(), 3);
        const auto& v = vh.vertices();
        EXPECT_TRUE(Near(v[0].position, {0, -10, 0})) << scale;
        EXPECT_TRUE(Near(v[1].position, {0, 10, 0})) << scale;
        EXPECT_TRUE(Near(v[2].position, {-30 / scale, 0, 0})) << "drawn 30 world units long at scale " << scale;
        EXPECT_EQ(v[0].color, (Color32{255, 0, 0, 255}));
        EXPECT_EQ(v[2].color, (Color32{0, 255, 0, 0}));
        EXPECT_FLOAT_EQ(v[2].uv0.x, 0.5f);
        // The tip is at t 1, stored flipped as V 0, and its U lies midway between the two edges.
        EXPECT_FLOAT_EQ(v[2].uv0.y, 0);
        EXPECT_EQ(vh.indices(), (std::vector<int>{0, 2, 1}));
    }
    tri->Positions.resize(1);
    engine::VertexHelper vh;
    tri->BuildTrail(vh);
    EXPECT_EQ(vh.currentVertCount(), 0) << "one sample is no path";
}

// The coin burst's template sets every field by name.
TEST_F(UITrailTest, TemplatesSetTheTrailFields) {
    auto j = nlohmann::json::parse(R"({"name": "Fx_Coin", "components": [
        {"$type": "RectTransform"}, {"$type": "Image"},
        {"$type": "UITrail_Line", "StartColor": "#FFCC00", "EndColor": [1, 1, 1, 0], "Duration": 0.25,
         "MinDistance": 4, "LineWidth": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0.2}]}},
        {"$type": "UITrail_Triangle", "$enabled": false, "_startColor": "#FF0000", "_endColor": "#00FF0000",
         "delay": 0.1, "CollectFrame": 5}]})");
    engine::FieldReadContext ctx("UIEffect/Fx_Coin.json");
    engine::GameObject* fx = engine::ObjectTree::Build(j, nullptr, ctx);
    ASSERT_TRUE(fx);
    // The first error is read only when the check fails, so an empty error list is not indexed on
    // success.
    ASSERT_TRUE(ctx.Ok()) << ctx.Errors()[0];
    auto* line = fx->GetComponent<UITrail_Line>();
    ASSERT_TRUE(line);
    // A colour of six hex digits carries no alpha and is read as opaque.
    EXPECT_EQ(Color32(line->StartColor), (Color32{255, 204, 0, 255}));
    EXPECT_EQ(line->EndColor.a, 0);
    EXPECT_FLOAT_EQ(line->Duration, 0.25f);
    EXPECT_FLOAT_EQ(line->MinDistance, 4);
    EXPECT_FLOAT_EQ(line->LineWidth.Evaluate(1), 0.2f);
    auto* tri = fx->GetComponent<UITrail_Triangle>();
    ASSERT_TRUE(tri);
    // "$enabled" sets the component's own state, and the fields below must still be read although
    // it is off.
    EXPECT_FALSE(tri->enabled());
    // The template uses the underscored field names, while the test reads the values back through
    // the getters.
    EXPECT_EQ(Color32(tri->startColor()), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(tri->endColor().a, 0);
    EXPECT_FLOAT_EQ(tri->delay, 0.1f);
    EXPECT_EQ(tri->CollectFrame, 5);
}

}  // namespace
}  // namespace game
