// Shape and colour mesh effects: the rounded clip's fan, the centre fan and colour grid,
// the colour blend, the four-corner gradient and the alpha gradient, with their setters.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/BlendColor.h"
#include "game/ui/GradientAlpha.h"
#include "game/ui/GradientCenterColor.h"
#include "game/ui/GradientColor.h"
#include "game/ui/GradientGridColor.h"
#include "game/ui/UIRoundedClip.h"

namespace game::UiEffect {
namespace {

using engine::Color;
using engine::Color32;
using engine::Vector2;

::testing::AssertionResult Near(const engine::Vector3& a, Vector2 b, float eps = 0.01f) {
    // Only x and y are compared, so z may hold anything. A NaN coordinate makes its comparison
    // false and is reported as a mismatch. The default tolerance leaves room for expectations
    // written to two decimals, such as -47.07.
    if (std::abs(a.x - b.x) <= eps && std::abs(a.y - b.y) <= eps) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") != (" << b.x << ", " << b.y << ")";
}

// Make builds one object and records its rect and image here, then Build turns that image into a
// mesh for the checks. The runtime is a member, so each test gets its own, constructed before any
// object is created.
class MeshColorEffectTest : public ::testing::Test {
protected:
    /// A white image of `size` with the effect beside it.
    template <class T>
    T* Make(Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
        // Each call creates a new object and points rect and image at it. After a second Make in
        // one test, Build works on the newer image, and the effect returned earlier is no longer
        // the one being built.
        auto* go = engine::GameObject::Create("Pic");
        rect = go->AddComponent<engine::RectTransform>();
        rect->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size, pivot);
        image = go->AddComponent<engine::Image>();
        return go->AddComponent<T>();
    }
    const engine::UIMesh& Build() {
        // Tests write public fields such as CornerSegments directly, so the image is marked dirty
        // here by hand and Rebuild does not depend on a setter having done it.
        image->SetVerticesDirty();
        image->Rebuild();
        // This is a reference, not a copy. Code that needs a result to stay fixed across later
        // builds has to copy the vertices out.
        return image->mesh();
    }
    engine::Runtime rt;
    engine::RectTransform* rect = nullptr;
    engine::Image* image = nullptr;
};

TEST_F(MeshColorEffectTest, RoundedClipCountsAndArcs) {
    auto* clip = Make<UIRoundedClip>({100, 50});
    const auto& m = Build();
    // One centre plus four arcs of 8 segments, each with 9 points: 1 + 4 * 9 = 37. The triangles
    // are 4 * 8 inside the arcs and 4 that join neighbouring arcs, so 36.
    EXPECT_EQ(m.vertices.size(), 37u);
    EXPECT_EQ(m.indices.size(), 36u * 3);
    EXPECT_TRUE(Near(m.vertices[0].position, {0, 0}));
    EXPECT_FLOAT_EQ(m.vertices[0].uv0.x, 0.5f);
    EXPECT_FLOAT_EQ(m.vertices[0].uv0.y, 0.5f);
    // The effect's half sizes are filled in by the build, as 100 / 2 and 50 / 2.
    EXPECT_FLOAT_EQ(clip->halfWidth, 50);
    EXPECT_FLOAT_EQ(clip->halfHeight, 25);

    clip->CornerSegments = 2;
    const auto& arc = Build();
    // Two segments give three points per arc: 1 + 4 * 3 = 13.
    ASSERT_EQ(arc.vertices.size(), 13u);
    // The bottom-left arc around (-40, -15), from 180 to 270 degrees.
    EXPECT_TRUE(Near(arc.vertices[1].position, {-50, -15}));
    // The middle point lies at 225 degrees with radius 10: -40 - 7.07 = -47.07 and -15 - 7.07 =
    // -22.07.
    EXPECT_TRUE(Near(arc.vertices[2].position, {-47.07f, -22.07f}));
    EXPECT_TRUE(Near(arc.vertices[3].position, {-40, -25}));
    EXPECT_NEAR(arc.vertices[1].uv0.x, 0, 1e-5);
    EXPECT_NEAR(arc.vertices[1].uv0.y, 0.2f, 1e-5) << "v from the bottom: (-15 + 25) / 50";
    EXPECT_EQ(arc.indices[0], 0u);
    EXPECT_EQ(arc.indices[1], 2u) << "fan triangle (0, first + 1, first)";
    EXPECT_EQ(arc.indices[2], 1u);
    // The closing edge after the arcs: (0, first of bottom-left, last of top-left).
    const size_t closing = 4 * 2 * 3;
    // The arcs' triangles fill indices 0 to 23, so the joining triangles start at 24. The arcs
    // hold vertices 1-3, 4-6, 7-9 and 10-12, which makes 12 the last point of the fourth arc.
    EXPECT_EQ(arc.indices[closing + 1], 1u);
    EXPECT_EQ(arc.indices[closing + 2], 12u);

    // A corner of radius 0 adds a single vertex even though CornerSegments is still 2. That leaves
    // the centre and four corners, and four triangles. Repeated points on a corner would raise
    // both counts.
    clip->TopLeftRadius = clip->TopRightRadius = clip->BottomLeftRadius = clip->BottomRightRadius = 0;
    const auto& sharp = Build();
    ASSERT_EQ(sharp.vertices.size(), 5u);
    EXPECT_EQ(sharp.indices.size(), 4u * 3);
    // The corners run counter-clockwise from the bottom left, so vertex 3 is the top right.
    EXPECT_TRUE(Near(sharp.vertices[1].position, {-50, -25}));
    EXPECT_TRUE(Near(sharp.vertices[3].position, {50, 25}));
}

TEST_F(MeshColorEffectTest, RoundedClipWithoutSegmentsStillRoundsOnce) {
    auto* clip = Make<UIRoundedClip>({100, 50});
    // Zero and negative counts both act as one segment: two points per corner give 1 + 4 * 2 = 9
    // vertices, and the triangles are 4 in the arcs plus 4 joining them.
    for (int segments : {0, -3}) {
        clip->CornerSegments = segments;
        const auto& m = Build();
        ASSERT_EQ(m.vertices.size(), 9u) << segments;
        EXPECT_EQ(m.indices.size(), 8u * 3);
        for (const auto& v : m.vertices) {
            // Dividing the quarter turn by a segment count of 0 would put NaN or infinity into the
            // positions and uvs, and a mismatch in the counts alone would not show that.
            EXPECT_FALSE(std::isnan(v.position.x) || std::isnan(v.position.y));
            EXPECT_FALSE(std::isnan(v.uv0.x) || std::isnan(v.uv0.y));
        }
        // With one segment, only the two ends of the arc remain, at 180 and 270 degrees.
        EXPECT_TRUE(Near(m.vertices[1].position, {-50, -15}));
        EXPECT_TRUE(Near(m.vertices[2].position, {-40, -25}));
    }
}

// The rect's own size and centre: a stretched rect (size delta 0) and a corner pivot give
// the same mesh as a centred rect of that size, moved to where the rect is.
TEST_F(MeshColorEffectTest, RoundedClipFollowsTheRectItself) {
    Make<UIRoundedClip>({100, 50});
    // Copied by value, so it stays as the reference for both meshes built below.
    const std::vector<engine::UIVertex> centred = Build().vertices;

    Make<UIRoundedClip>({100, 50}, {0, 0});
    const auto& corner = Build();
    ASSERT_EQ(corner.vertices.size(), centred.size());
    for (size_t i = 0; i < centred.size(); ++i) {
        // With the pivot at (0, 0) the rect's lower left corner is the origin, which puts its
        // centre at (50, 25). Every vertex moves by that amount.
        EXPECT_TRUE(Near(corner.vertices[i].position, {centred[i].position.x + 50, centred[i].position.y + 25}));
        // The uv is measured within the rect, so moving the rect leaves it alone.
        EXPECT_FLOAT_EQ(corner.vertices[i].uv0.y, centred[i].uv0.y);
    }

    auto* parent = engine::GameObject::Create("Panel");
    parent->AddComponent<engine::RectTransform>()->set_sizeDelta({100, 50});
    Make<UIRoundedClip>({0, 0});
    rect->SetParent(parent->transform(), false);
    // Anchors from 0 to 1 with a size delta of 0 take the whole size from the 100 x 50 parent. A
    // mesh built from the size delta would collapse to a point.
    rect->Set({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f});
    const auto& stretched = Build();
    ASSERT_EQ(stretched.vertices.size(), centred.size());
    for (size_t i = 0; i < centred.size(); ++i)
        EXPECT_TRUE(Near(stretched.vertices[i].position, {centred[i].position.x, centred[i].position.y}));
}

TEST_F(MeshColorEffectTest, CentreFanAndGrid) {
    auto* fan = Make<GradientCenterColor>({100, 50});
    fan->CenterColor = Color(1, 0, 0, 1);
    fan->EdgeColor = Color(0, 0, 1, 1);
    // Outside 0..1 on purpose: unclamped, x would be -50 + 1.5 * 100 = 100. The position stops at
    // the edge while the u does not.
    fan->CenterX = 1.5f;
    const auto& f = Build();
    ASSERT_EQ(f.vertices.size(), 5u);
    // Vertices 0 to 3 are the corners and 4 is the centre. Each triangle joins one side of the
    // rect to the centre.
    EXPECT_EQ(f.indices, (std::vector<std::uint32_t>{0, 4, 1, 0, 3, 4, 3, 2, 4, 1, 4, 2}));
    EXPECT_TRUE(Near(f.vertices[4].position, {50, 0})) << "kept on the right edge";
    EXPECT_FLOAT_EQ(f.vertices[4].uv0.x, 1.5f) << "with the u as set";
    EXPECT_EQ(f.vertices[4].color, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(f.vertices[2].color, (Color32{0, 0, 255, 255}));
    EXPECT_FLOAT_EQ(f.vertices[2].uv0.y, 1) << "the fan's uv is not flipped";

    auto* grid = Make<GradientGridColor>({100, 40});
    // The height is 40, so the centre lies at -20 + 0.25 * 40 = -10.
    grid->CenterY = 0.25f;
    grid->ConnerColor = {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1), Color(1, 1, 0, 1)};
    grid->EdgeColor = {Color(0, 0, 0, 1)};  // fewer than four: the rest white
    const auto& g = Build();
    // The order is four corners, the centre at 4, then four edge points from 5. The four cells
    // around the centre take two triangles each, which makes 8.
    ASSERT_EQ(g.vertices.size(), 9u);
    EXPECT_EQ(g.indices.size(), 8u * 3);
    EXPECT_TRUE(Near(g.vertices[4].position, {0, -10})) << "a quarter up from the bottom";
    EXPECT_FLOAT_EQ(g.vertices[4].uv0.y, 0.75f) << "v = 1 - CenterY";
    EXPECT_FLOAT_EQ(g.vertices[5].uv0.y, 0.75f);
    EXPECT_EQ(g.vertices[2].color, (Color32{0, 0, 255, 255}));
    // The first edge point takes the only EdgeColor given, and vertex 6 falls back to white.
    EXPECT_EQ(g.vertices[5].color, (Color32{0, 0, 0, 255}));
    EXPECT_EQ(g.vertices[6].color, (Color32{255, 255, 255, 255}));
}

TEST_F(MeshColorEffectTest, BlendModesKeepTheAlpha) {
    auto* blend = Make<BlendColor>({10, 10});
    image->set_color(Color32{191, 64, 0, 128});
    // The blend colour's alpha is 0 so that any use of it would show up in the result, which must
    // keep the image's 128.
    blend->set_color({0.5f, 0.5f, 0.5f, 0});
    // Converted back from the bytes, so the expectations start from the same rounded channels as
    // the mesh: 191 is about 0.749 and 64 about 0.251.
    const Color c(Color32{191, 64, 0, 128});
    // The channels are picked to reach both limits. Additive red is 0.749 + 0.5, held at 1, and
    // Subtractive green is 0.251 - 0.5, held at 0. Mode 9 matches none of the four and leaves the
    // colour as it was.
    struct Case {
        BlendMode mode;
        Color expect;
    } cases[] = {
        {BlendMode::Multiply, {c.r * 0.5f, c.g * 0.5f, 0}},
        {BlendMode::Additive, {1, c.g + 0.5f, 0.5f}},
        {BlendMode::Subtractive, {c.r - 0.5f, 0, 0}},
        {BlendMode::Override, {0.5f, 0.5f, 0.5f}},
        {static_cast<BlendMode>(9), c},
    };
    for (const Case& k : cases) {
        blend->set_blendMode(k.mode);
        const auto& m = Build();
        ASSERT_EQ(m.vertices.size(), 6u) << "the quad as a triangle stream";
        Color32 want(k.expect);
        want.a = 128;
        for (const auto& v : m.vertices) EXPECT_EQ(v.color, want) << static_cast<int>(k.mode);
    }
}

TEST_F(MeshColorEffectTest, FourCornerGradientFollowsTheUvAndTintsAlpha) {
    auto* gradient = Make<GradientColor>({100, 50});
    // Half alpha becomes 128 in bytes, and the top-left corner's own 0.5 halves that again to 64.
    image->set_color(Color(1, 1, 1, 0.5f));
    gradient->set_colorBottomLeft(Color(1, 0, 0, 1));
    gradient->set_colorBottomRight(Color(0, 1, 0, 1));
    gradient->set_colorTopLeft(Color(0, 0, 1, 0.5f));
    gradient->set_colorTopRight(Color(1, 1, 1, 1));
    const auto& m = Build();
    // The stream: bottom-left, top-left, top-right, top-right, bottom-right, bottom-left.
    EXPECT_EQ(m.vertices[0].color, (Color32{255, 0, 0, 128}));
    EXPECT_EQ(m.vertices[1].color, (Color32{0, 0, 255, 64})) << "alpha multiplies too";
    EXPECT_EQ(m.vertices[2].color, (Color32{255, 255, 255, 128}));
    EXPECT_EQ(m.vertices[4].color, (Color32{0, 255, 0, 128}));

    // An offset of 1 moves the lookup a full height up, so even the bottom-left vertex reads the
    // top row: blue at alpha 64 in place of red.
    gradient->set_gradientOffsetVertical(1);
    const auto& shifted = Build();
    EXPECT_EQ(shifted.vertices[0].color, (Color32{0, 0, 255, 64})) << "the top row's colour everywhere";
    // Offsets are held within -1..1.
    gradient->set_gradientOffsetHorizontal(-2);
    EXPECT_FLOAT_EQ(gradient->gradientOffsetHorizontal(), -1);
}

TEST_F(MeshColorEffectTest, AlphaGradientTruncatesOverTheBounds) {
    auto* alpha = Make<GradientAlpha>({100, 50});
    alpha->set_alphaBottom(0);
    const auto& m = Build();
    EXPECT_EQ(m.vertices[0].color.a, 0) << "bottom-left";
    EXPECT_EQ(m.vertices[1].color.a, 255) << "top-left keeps its alpha";
    // The bottom vertex moves half way up the gradient: 0.5 * 255 = 127.5 gives 127. The
    // four-corner gradient rounds the same half up to 128, so the two effects are not
    // interchangeable here.
    alpha->set_gradientOffsetVertical(0.5f);
    EXPECT_EQ(Build().vertices[0].color.a, 127) << "half of 255, truncated";

    // The side alphas are held within 0..1, while the offset may go down to -1.
    alpha->set_alphaTop(1.5f);
    EXPECT_EQ(alpha->alphaTop(), 1);
    alpha->set_gradientOffsetVertical(-2);
    EXPECT_EQ(alpha->gradientOffsetVertical(), -1);
    alpha->set_alphaLeft(-1);
    EXPECT_EQ(alpha->alphaLeft(), 0);
}

// Two characters of six vertices, one high and one low, then three vertices left over.
TEST_F(MeshColorEffectTest, AlphaGradientSplitsOverSixesAndShortTails) {
    auto* alpha = Make<GradientAlpha>({10, 10});
    alpha->set_alphaBottom(0);
    alpha->set_splitTextGradient(true);
    auto quad = [](engine::VertexHelper& vh, float y0, float y1) {
        // The new vertices start at s, so the triangles of a later quad refer to its own four
        // corners.
        int s = vh.currentVertCount();
        vh.AddVert({0, y0, 0}, {255, 255, 255, 255}, {});
        vh.AddVert({0, y1, 0}, {255, 255, 255, 255}, {});
        vh.AddVert({10, y1, 0}, {255, 255, 255, 255}, {});
        vh.AddVert({10, y0, 0}, {255, 255, 255, 255}, {});
        vh.AddTriangle(s, s + 1, s + 2);
        vh.AddTriangle(s + 2, s + 3, s);
    };
    engine::VertexHelper vh;
    quad(vh, 0, 10);
    // With one bound over both quads, vertex 6 would get 100 / 110 of 255, about 231, in place of
    // 0.
    quad(vh, 100, 110);
    alpha->ModifyMesh(vh);
    // Each quad goes in as 4 shared vertices and comes out as 6, one per triangle corner, so the
    // second character starts at vertex 6.
    ASSERT_EQ(vh.currentVertCount(), 12);
    EXPECT_EQ(vh.vertices()[0].color.a, 0);
    EXPECT_EQ(vh.vertices()[1].color.a, 255);
    EXPECT_EQ(vh.vertices()[6].color.a, 0) << "the second character measured on its own";
    EXPECT_EQ(vh.vertices()[7].color.a, 255);

    engine::VertexHelper nine;
    quad(nine, 0, 10);
    int s = nine.currentVertCount();
    nine.AddVert({0, 50, 0}, {255, 255, 255, 255}, {});
    nine.AddVert({0, 60, 0}, {255, 255, 255, 255}, {});
    nine.AddVert({5, 60, 0}, {255, 255, 255, 255}, {});
    // A lone triangle makes the stream 6 + 3 = 9 long, so the last group is shorter than six.
    nine.AddTriangle(s, s + 1, s + 2);
    alpha->ModifyMesh(nine);
    ASSERT_EQ(nine.currentVertCount(), 9);
    EXPECT_EQ(nine.vertices()[6].color.a, 0) << "the last group spans only its three vertices";
    EXPECT_EQ(nine.vertices()[7].color.a, 255);

    alpha->set_splitTextGradient(false);
    // This runs on the mesh the split pass already changed. Vertex 1 left that pass at 255, so the
    // result shows this pass alone: 10 / 60 * 255 = 42.5, cut to 42.
    alpha->ModifyMesh(nine);
    EXPECT_EQ(nine.vertices()[1].color.a, 42) << "one bound over all: y 10 of 0..60 keeps a sixth, truncated";
}

TEST_F(MeshColorEffectTest, UnchangedValuesRebuildNothing) {
    auto* gradient = Make<GradientColor>({10, 10});
    // Added to the gradient's object, so all three effects mark the same image dirty.
    auto* blend = image->gameObject()->AddComponent<BlendColor>();
    auto* alpha = image->gameObject()->AddComponent<GradientAlpha>();
    Build();
    auto dirtyAfter = [&](auto&& set) {
        // The rebuild clears the flag first, so a dirty image afterwards can only come from the
        // setter under test.
        image->Rebuild();
        set();
        return image->verticesDirty();
    };
    EXPECT_FALSE(dirtyAfter([&] { gradient->set_colorTopLeft(Color::White()); }));
    EXPECT_FALSE(dirtyAfter([&] { gradient->set_colorTopLeft(Color(1, 1, 1, 1.000001f)); })) << "within the tolerance";
    EXPECT_TRUE(dirtyAfter([&] { gradient->set_colorTopLeft(Color(1, 1, 0.99f, 1)); }));
    // Multiply is the mode a new effect holds, so setting it changes nothing.
    EXPECT_FALSE(dirtyAfter([&] { blend->set_blendMode(BlendMode::Multiply); }));
    EXPECT_TRUE(dirtyAfter([&] { blend->set_blendMode(BlendMode::Override); }));
    EXPECT_FALSE(dirtyAfter([&] { alpha->set_alphaTop(3); })) << "clamped to the 1 it holds";
    EXPECT_TRUE(dirtyAfter([&] { alpha->set_alphaTop(0.5f); }));
}

}  // namespace
}  // namespace game::UiEffect
