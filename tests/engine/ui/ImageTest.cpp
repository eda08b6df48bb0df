/*
 * Checks the triangles an Image produces for its filled, sliced, tiled and aspect-preserving
 * modes, and the mesh helpers behind them. A test sets properties, lets the UI settle so that
 * changed graphics rebuild, and then reads the mesh; reading it before settling would show the old
 * one. Fills are judged by covered area and sample points, which do not depend on how the shape is
 * cut into triangles, while the other modes are checked at particular vertices and so rely on the
 * order in which quads are written. The last two tests count rebuilds and feed the vertex helper
 * directly.
 */
#include "UiTestSupport.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace engine::uitest {
namespace {

/// Area covered by a mesh's triangles, and whether a point is inside one of them.
float Area(const UIMesh& m) {
    float a = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vector3 p = m.vertices[m.indices[i]].position, q = m.vertices[m.indices[i + 1]].position,
                r = m.vertices[m.indices[i + 2]].position;
        // Half the cross product of two edges, made positive so that winding does not matter.
        // Overlapping triangles are counted twice, so an overlap would show up as too large an
        // area.
        a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

bool Covers(const UIMesh& m, Vector2 pt) {
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vector3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                c = m.vertices[m.indices[i + 2]].position;
        auto side = [&](Vector3 u, Vector3 v) {
            return (v.x - u.x) * (pt.y - u.y) - (v.y - u.y) * (pt.x - u.x);
        };
        float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
        bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        // The point is outside when it lies left of one edge and right of another. Either winding
        // works, and a point exactly on an edge counts as covered.
        if (!(neg && pos)) return true;
    }
    return false;
}

class ImageTest : public UiTest {
protected:
    /// A sprite of a 100 × 100 texture at 100 pixels per unit.
    std::shared_ptr<Sprite> MakeSprite(const engine::Rect& rect, const Vector4& border = {}) {
        auto s = Sprite::Create(texture, rect, {0.5f, 0.5f}, 100.0f, border);
        s->name = "box";
        return s;
    }
    // One texture serves all the sprites a test makes; the fixture and the sprites share its
    // ownership.
    std::shared_ptr<Texture> texture = std::make_shared<Texture>(100, 100);
    // Centred on its pivot, so in mesh coordinates the image runs from minus half its size to plus
    // half.
    Image* MakeImage(Vector2 size) {
        auto* r = Rect("img", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
        auto* img = r->gameObject()->AddComponent<Image>();
        img->set_sprite(MakeSprite({0, 0, 100, 100}));
        return img;
    }
};

TEST_F(ImageTest, FilledMeshesPerMethodAndOrigin) {
    // A 100 × 100 image centred on (0, 0) in its own space: corners at ±50.
    struct Case {
        const char* name;
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float area;       // share of the whole rect
        Vector2 inside;   // a point that must be covered
        Vector2 outside;  // one that must not
    };
    using M = Image::FillMethod;
    // For the 360 fill the origins 0, 1, 2 and 3 are bottom, right, top and left. A clockwise
    // quarter from the bottom sweeps from six o'clock to nine, the bottom-left quadrant. A
    // clockwise eighth from the top is the triangle (0, 0), (0, 50), (50, 50), whose 1250 is 0.125
    // of 10000.
    const Case cases[] = {
        {"horizontal left", M::Horizontal, 0, true, 0.25f, 0.25f, {-40, 0}, {-10, 0}},
        {"horizontal right", M::Horizontal, 1, true, 0.25f, 0.25f, {40, 0}, {10, 0}},
        {"vertical bottom", M::Vertical, 0, true, 0.5f, 0.5f, {0, -10}, {0, 10}},
        {"vertical top", M::Vertical, 1, true, 0.5f, 0.5f, {0, 10}, {0, -10}},
        {"360 bottom clockwise quarter", M::Radial360, 0, true, 0.25f, 0.25f, {-30, -30}, {30, -30}},
        {"360 bottom counter-clockwise quarter", M::Radial360, 0, false, 0.25f, 0.25f, {30, -30}, {-30, -30}},
        {"360 top clockwise eighth", M::Radial360, 2, true, 0.125f, 0.125f, {10, 45}, {-10, 45}},
        {"360 left clockwise three quarters", M::Radial360, 3, true, 0.75f, 0.75f, {-30, 30}, {-30, -30}},
        {"360 right counter-clockwise half", M::Radial360, 1, false, 0.5f, 0.5f, {0, 30}, {0, -30}},
        {"180 bottom clockwise half", M::Radial180, 0, true, 0.5f, 0.5f, {-30, 0}, {30, 0}},
        {"180 top counter-clockwise half", M::Radial180, 2, false, 0.5f, 0.5f, {-30, 0}, {30, 0}},
        {"90 bottom-left clockwise half", M::Radial90, 0, true, 0.5f, 0.5f, {-40, 30}, {30, -40}},
        {"90 top-right counter-clockwise half", M::Radial90, 2, false, 0.5f, 0.5f, {-30, 40}, {40, -30}},
        {"full radial is the whole quad", M::Radial360, 0, true, 1.0f, 1.0f, {49, 49}, {60, 0}},
    };
    // One image runs through all the cases, so each case sets all four fill properties and nothing
    // carries over from the one before.
    Image* img = MakeImage({100, 100});
    img->set_type(Image::Type::Filled);
    for (const Case& c : cases) {
        img->set_fillMethod(c.method);
        img->set_fillOrigin(c.origin);
        img->set_fillClockwise(c.clockwise);
        img->set_fillAmount(c.amount);
        Settle();
        const UIMesh& m = img->mesh();
        EXPECT_NEAR(Area(m) / 10000.0f, c.area, 1e-3) << c.name;
        EXPECT_TRUE(Covers(m, c.inside)) << c.name;
        EXPECT_FALSE(Covers(m, c.outside)) << c.name;
    }
    img->set_fillAmount(0);
    Settle();
    EXPECT_TRUE(img->mesh().indices.empty()) << "nothing is drawn at fill 0";
}

TEST_F(ImageTest, HorizontalFillCropsTheUvs) {
    Image* img = MakeImage({200, 100});
    img->set_type(Image::Type::Filled);
    img->set_fillMethod(Image::FillMethod::Horizontal);
    img->set_fillAmount(0.25f);
    Settle();
    const auto& v = img->mesh().vertices;
    ASSERT_EQ(v.size(), 4u);
    EXPECT_FLOAT_EQ(v[0].position.x, -100);
    // A quarter of 200 is 50, so the right edge moves from 100 to -50. The texture is cut at the
    // same fraction rather than squeezed into the narrower quad.
    EXPECT_FLOAT_EQ(v[2].position.x, -50);
    EXPECT_FLOAT_EQ(v[2].uv0.x, 0.25f);
}

TEST_F(ImageTest, SlicedKeepsBordersAndShrinksThemInSmallRects) {
    Image* img = MakeImage({300, 100});
    img->set_sprite(MakeSprite({0, 0, 100, 100}, {20, 20, 20, 20}));
    img->set_type(Image::Type::Sliced);
    Settle();
    EXPECT_EQ(img->mesh().vertices.size(), 36u) << "nine quads";
    // Quads are written column by column with four vertices each, so vertex 12 opens the second
    // column: -150 + 20 = -130.
    EXPECT_FLOAT_EQ(img->mesh().vertices[12].position.x, -130) << "second column starts one border in";
    img->set_fillCenter(false);
    // The 40 of borders is scaled by 30 / 40 to fit. Two columns of three rows remain, and the
    // second starts at -15 + 15 = 0.
    img->rectTransform()->set_sizeDelta({30, 100});
    Settle();
    EXPECT_EQ(img->mesh().vertices.size(), 24u) << "six quads: no centre, and the middle column has no width";
    EXPECT_FLOAT_EQ(img->mesh().vertices[12].position.x, 0) << "caps of 20 + 20 shrink to 15 each in 30";
}

TEST_F(ImageTest, TiledRepeatsTheSpriteAndCropsTheLastTile) {
    Image* img = MakeImage({250, 100});
    img->set_type(Image::Type::Tiled);
    Settle();
    const auto& v = img->mesh().vertices;
    ASSERT_EQ(v.size(), 12u) << "tiles of 100, 100 and 50";
    // Vertex 10 is on the right side of the third tile, which shows half of the sprite.
    EXPECT_FLOAT_EQ(v[10].uv0.x, 0.5f);
}

TEST_F(ImageTest, PreserveAspectAndNativeSize) {
    Image* img = MakeImage({200, 100});
    img->set_sprite(MakeSprite({0, 0, 50, 100}));
    img->set_preserveAspect(true);
    Settle();
    // Height is the limit: 100 tall at 1:2 gives a width of 50, so the left edge is at -25.
    EXPECT_FLOAT_EQ(img->mesh().vertices[0].position.x, -25)
        << "a 1:2 sprite in 200 × 100 is 50 wide, centred";
    img->SetNativeSize();
    EXPECT_TRUE(Near(img->rectTransform()->sizeDelta(), {50, 100}));
    // Twice the pixels per unit halves the native size.
    img->set_pixelsPerUnitMultiplier(2);
    img->SetNativeSize();
    EXPECT_TRUE(Near(img->rectTransform()->sizeDelta(), {25, 50}));
}

/// Doubles every vertex's x and counts its calls.
class StretchX : public BaseMeshEffect {
    GP_OBJECT(StretchX, BaseMeshEffect)
public:
    int calls = 0;
    void ModifyMesh(VertexHelper& vh) override {
        ++calls;
        UIVertex v;
        for (int i = 0; i < vh.currentVertCount(); ++i) {
            vh.PopulateUIVertex(v, i);
            v.position.x *= 2;
            // The vertex filled in above is a copy, so the change is lost unless it is written
            // back.
            vh.SetUIVertex(v, i);
        }
    }
};
GP_REGISTER(StretchX, "StretchX", "Test.StretchX") {}

TEST_F(ImageTest, MeshModifiersRunOnEveryRebuildWhileEnabledAndOnlyDirtyGraphicsRebuild) {
    Image* img = MakeImage({100, 100});
    // Left untouched throughout, to show that changes to one image do not rebuild another.
    Image* other = MakeImage({10, 10});
    auto* fx = img->gameObject()->AddComponent<StretchX>();
    Settle();
    EXPECT_EQ(fx->calls, 1);
    // The plain left edge is -50, and one pass of the modifier doubles it. Running it again over
    // its own output would give -200.
    EXPECT_FLOAT_EQ(img->mesh().vertices[0].position.x, -100);
    int otherBuilds = other->rebuildCount();
    img->set_color(Color::Red());
    Settle();
    EXPECT_EQ(fx->calls, 2);
    EXPECT_EQ(other->rebuildCount(), otherBuilds) << "an unchanged graphic is not rebuilt";
    EXPECT_EQ(img->mesh().vertices[0].color, Color32(255, 0, 0, 255));
    // Disabling the modifier must itself cause a rebuild, or the mesh would keep its stretched
    // vertices.
    fx->set_enabled(false);
    Settle();
    EXPECT_EQ(fx->calls, 2);
    EXPECT_FLOAT_EQ(img->mesh().vertices[0].position.x, -50) << "a disabled modifier leaves the mesh alone";
    // Nothing has changed since the last settle, so this pass has no graphic to rebuild.
    Settle();
    EXPECT_EQ(UISystem::Get()->lastRebuildCount(), 0);
}

TEST_F(ImageTest, VertexHelperStreamsAndBadIndices) {
    VertexHelper vh;
    UIVertex q[4];
    for (int i = 0; i < 4; ++i) q[i].position = {static_cast<float>(i), 0, 0};
    vh.AddUIVertexQuad(q);
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    EXPECT_EQ(stream.size(), 6u);
    // The quad holds 4 vertices and 6 indices. The stream is a flat list of triangles, so it adds
    // 6 unshared vertices and 6 indices, making 10 and 12.
    vh.AddUIVertexTriangleStream(stream);
    EXPECT_EQ(vh.currentVertCount(), 10);
    EXPECT_EQ(vh.currentIndexCount(), 12);
    // The bad index is accepted here and caught when the mesh is filled, which returns how many
    // triangles were dropped.
    vh.AddTriangle(0, 1, 99);
    UIMesh mesh;
    EXPECT_EQ(vh.FillMesh(mesh), 1) << "a triangle naming a missing vertex is dropped";
    EXPECT_EQ(mesh.indices.size(), 12u);
    UIVertex v;
    // With ten vertices the valid indices are 0..9, so 10 is just past the end. Both calls report
    // failure by returning false.
    EXPECT_FALSE(vh.PopulateUIVertex(v, 10));
    EXPECT_FALSE(vh.SetUIVertex(v, -1));
}

}  // namespace
}  // namespace engine::uitest
