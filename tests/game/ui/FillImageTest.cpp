// Fill images: the raw fill quad for every method and origin (unclamped), the sliced fill's
// caps and middle, and the custom image that leaves the sliced geometry empty.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/RawFillImage.h"
#include "game/ui/SlicedFillImage.h"
#include "game/ui/UIImageCustom.h"

namespace game {
namespace {

using engine::Vector2;

// Checks the meshes that three UI images build, by reading vertices instead of drawing. Make puts
// one image on a new object whose rect starts at 0,0, so expected positions are plain canvas
// units. A test then sets the sprite, type or fill amount, calls Rebuild and looks at mesh().
// QuadXs and QuadUs reduce a mesh to its horizontal cuts, which ExpectFloats compares with a row
// of a case table. The mesh must be read after Rebuild, since a setter such as set_texture just
// marks the image dirty.
class FillImageTest : public ::testing::Test {
protected:
    // The anchors coincide and the pivot is zero, so size is the rect's real size and its lower
    // left corner is the origin. A 200 x 100 image therefore has x from 0 to 200 and y from 0 to
    // 100.
    template <class T>
    T* Make(Vector2 size) {
        auto* go = engine::GameObject::Create("Fill");
        go->AddComponent<engine::RectTransform>()->Set({0, 0}, {0, 0}, {0, 0}, size, {0, 0});
        return go->AddComponent<T>();
    }
    /// A 60 x 10 sprite with 20-pixel caps, one pixel per canvas unit.
    static std::shared_ptr<engine::Sprite> CapSprite() {
        auto tex = std::make_shared<engine::Texture>(60, 10);
        // The border cuts 20 pixels off the left and right and nothing off the top and bottom. Of
        // 60 pixels that puts the cuts at u 1/3 and 2/3, with a single row of quads.
        return engine::Sprite::Create(tex, {0, 0, 60, 10}, {0.5f, 0.5f}, 100, {20, 0, 20, 0});
    }
    /// The x edges of each quad (vertices 0 and 2 of every four) and their u.
    static std::vector<float> QuadXs(const engine::UIMesh& m) {
        std::vector<float> xs;
        // The i + 3 bound keeps the read of vertex i + 2 in range and skips a trailing group of
        // fewer than four. Three quads give six values.
        for (size_t i = 0; i + 3 < m.vertices.size(); i += 4) {
            xs.push_back(m.vertices[i].position.x);
            xs.push_back(m.vertices[i + 2].position.x);
        }
        return xs;
    }
    static std::vector<float> QuadUs(const engine::UIMesh& m) {
        std::vector<float> us;
        for (size_t i = 0; i + 3 < m.vertices.size(); i += 4) {
            us.push_back(m.vertices[i].uv0.x);
            us.push_back(m.vertices[i + 2].uv0.x);
        }
        return us;
    }
    engine::Runtime rt;
};

// The size check comes first because the loop indexes both lists. A failed ASSERT returns from
// this helper alone, so the calling test goes on to its next check.
void ExpectFloats(const std::vector<float>& got, const std::vector<float>& want, const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4f) << what << " [" << i << "]";
}

TEST_F(FillImageTest, RawFillCropsFromItsOriginWithoutClamping) {
    using M = RawFillImage::FillMethod;
    using H = RawFillImage::OriginHorizontal;
    using V = RawFillImage::OriginVertical;
    // One row holds the settings and the expected edges. Right origin at 0.25: 200 - 50 = 150 for
    // x0 and 1 - 0.25 = 0.75 for u0. Top origin at 1.5: 100 - 150 = -50 for y0 and -0.5 for v0,
    // because the amount is not clamped. A zero fill still gives four vertices, collapsed onto the
    // origin's edge, and a method outside the enum gives the full rect.
    struct Case {
        M method;
        H h;
        V v;
        float fill;
        float x0, x1, y0, y1, u0, u1, v0, v1;
    } cases[] = {
        {M::Horizontal, H::Left, V::Bottom, 0.25f, 0, 50, 0, 100, 0, 0.25f, 0, 1},
        {M::Horizontal, H::Right, V::Bottom, 0.25f, 150, 200, 0, 100, 0.75f, 1, 0, 1},
        {M::Vertical, H::Left, V::Bottom, 0.25f, 0, 200, 0, 25, 0, 1, 0, 0.25f},
        {M::Vertical, H::Left, V::Top, 0.25f, 0, 200, 75, 100, 0, 1, 0.75f, 1},
        {M::Horizontal, H::Left, V::Bottom, 0, 0, 0, 0, 100, 0, 0, 0, 1},
        {M::Horizontal, H::Right, V::Bottom, 0, 200, 200, 0, 100, 1, 1, 0, 1},
        {M::Vertical, H::Left, V::Bottom, 0, 0, 200, 0, 0, 0, 1, 0, 0},
        {M::Horizontal, H::Left, V::Bottom, 1.5f, 0, 300, 0, 100, 0, 1.5f, 0, 1},
        {M::Vertical, H::Left, V::Top, 1.5f, 0, 200, -50, 100, 0, 1, -0.5f, 1},
        {static_cast<M>(7), H::Left, V::Bottom, 0.25f, 0, 200, 0, 100, 0, 1, 0, 1},
    };
    auto* img = Make<RawFillImage>({200, 100});
    for (const Case& c : cases) {
        img->fillMethod = c.method;
        img->set_fillOriginHorizontal(c.h);
        img->set_fillOriginVertical(c.v);
        img->set_fillAmount(c.fill);
        // One image serves all the rows. fillMethod is a plain field that marks nothing, and
        // setting an unchanged amount marks nothing either, so the rebuild is forced here.
        img->SetVerticesDirty();
        img->Rebuild();
        const auto& m = img->mesh();
        ASSERT_EQ(m.vertices.size(), 4u);
        // min-min, min-max, max-max, max-min, joined (0, 1, 2) and (2, 3, 0).
        const float want[4][4] = {
            {c.x0, c.y0, c.u0, c.v0}, {c.x0, c.y1, c.u0, c.v1}, {c.x1, c.y1, c.u1, c.v1}, {c.x1, c.y0, c.u1, c.v0}};
        for (int i = 0; i < 4; ++i) {
            const auto& v = m.vertices[static_cast<size_t>(i)];
            EXPECT_NEAR(v.position.x, want[i][0], 1e-4f) << c.fill << " vertex " << i;
            EXPECT_NEAR(v.position.y, want[i][1], 1e-4f) << c.fill << " vertex " << i;
            EXPECT_NEAR(v.uv0.x, want[i][2], 1e-4f) << c.fill << " vertex " << i;
            EXPECT_NEAR(v.uv0.y, want[i][3], 1e-4f) << c.fill << " vertex " << i;
        }
        EXPECT_EQ(m.indices, (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0}));
    }
}

TEST_F(FillImageTest, RawFillUvRectLastsOnlyUntilTheNextBuild) {
    auto* img = Make<RawFillImage>({200, 100});
    img->set_fillAmount(0.5f);
    img->set_uvRect({0.5f, 0.5f, 0.25f, 0.25f});
    EXPECT_TRUE(img->verticesDirty());
    img->Rebuild();
    EXPECT_EQ(img->uvRect(), (engine::Rect{0, 0, 1, 1}));
    // Vertex 2 is the max-max corner. Its u is 0 + 0.5 x 1; a fill inside the uvRect set above
    // would start at 0.5 and end further right.
    EXPECT_FLOAT_EQ(img->mesh().vertices[2].uv0.x, 0.5f) << "the fill still starts at u 0";
}

TEST_F(FillImageTest, RawFillTextureAndNativeSize) {
    auto* img = Make<RawFillImage>({200, 100});
    EXPECT_EQ(img->mainTexture(), engine::Texture::White()) << "the default white texture";
    auto materialTex = std::make_shared<engine::Texture>(8, 8);
    auto material = std::make_shared<engine::Material>(nullptr);
    material->set_mainTexture(materialTex);
    img->set_material(material);
    EXPECT_EQ(img->mainTexture(), materialTex);
    auto tex = std::make_shared<engine::Texture>(101, 51);
    // Rebuilding clears the dirty flags left by the earlier setters, so the flags checked next
    // come from set_texture alone. The image's own texture then wins over the material's.
    img->Rebuild();
    img->set_texture(tex);
    EXPECT_TRUE(img->verticesDirty());
    EXPECT_TRUE(img->materialDirty());
    EXPECT_EQ(img->mainTexture(), tex);

    auto* rect = img->rectTransform();
    rect->Set({0.2f, 0.2f}, {0.8f, 0.8f}, {0, 0}, {0, 0}, {0, 0});
    img->set_uvRect({0, 0, 0.5f, 0.5f});
    // The size is the texture's times the uvRect's: 101 x 0.5 = 50.5 and 51 x 0.5 = 25.5. The
    // stretched anchors have to collapse to one point, or sizeDelta would be added to the parent's
    // share instead of being the size.
    img->SetNativeSize();
    EXPECT_EQ(rect->anchorMax(), rect->anchorMin());
    EXPECT_EQ(rect->sizeDelta(), (Vector2{50, 26})) << "50.5 and 25.5 go to the even neighbour";

    img->Rebuild();
    img->set_fillAmount(img->fillAmount());
    EXPECT_FALSE(img->verticesDirty()) << "an unchanged amount rebuilds nothing";
}

TEST_F(FillImageTest, SlicedFillKeepsItsCaps) {
    // The lists give the left and right edge of the three quads in turn. On the 30-wide bar at
    // fill 0.5, 15 units remain, so each cap is 7.5 wide and shows 7.5 of the 60 pixels, u 0.125;
    // at fill 1 the squeezed caps still show their full 20 pixels, u 1/3.
    struct Case {
        float width, fill;
        std::vector<float> xs, us;
    } cases[] = {
        // Caps of 20 on a 300-wide bar: left cap, middle to the fill, right cap.
        {300, 0.5f, {0, 20, 20, 130, 130, 150}, {0, 1 / 3.0f, 1 / 3.0f, 2 / 3.0f, 2 / 3.0f, 1}},
        // Below 40 / 300: two 15-wide caps showing 15 of their 60 pixels, no middle.
        {300, 0.1f, {0, 15, 15, 15, 15, 30}, {0, 0.25f, 0.25f, 0.75f, 0.75f, 1}},
        {300, 0, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 1, 1, 1}},
        // 30 wide: the caps shrink to 15 each first.
        {30, 1, {0, 15, 15, 15, 15, 30}, {0, 1 / 3.0f, 1 / 3.0f, 2 / 3.0f, 2 / 3.0f, 1}},
        {30, 0.5f, {0, 7.5f, 7.5f, 7.5f, 7.5f, 15}, {0, 0.125f, 0.125f, 0.875f, 0.875f, 1}},
    };
    for (const Case& c : cases) {
        auto* img = Make<SlicedFillImage>({c.width, 40});
        img->set_sprite(CapSprite());
        img->set_type(engine::Image::Type::Sliced);
        img->set_fillAmount(c.fill);
        img->Rebuild();
        const auto& m = img->mesh();
        // The count stays at three quads even when the middle or the whole fill has no width;
        // those quads are built with equal edges.
        ASSERT_EQ(m.vertices.size(), 12u);
        ExpectFloats(QuadXs(m), c.xs, "x");
        ExpectFloats(QuadUs(m), c.us, "u");
        // With no top or bottom border, vertices lie on the rect's lower or upper edge and nowhere
        // between.
        for (const auto& v : m.vertices) {
            EXPECT_TRUE(v.uv0.y == 0 || v.uv0.y == 1);
            EXPECT_TRUE(v.position.y == 0 || v.position.y == 40);
        }
        EXPECT_EQ(m.indices, (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4, 8, 9, 10, 10, 11, 8}));
    }
}

TEST_F(FillImageTest, SlicedFillOfOtherTypesDrawsAsTheImage) {
    auto* simple = Make<SlicedFillImage>({300, 40});
    simple->set_sprite(CapSprite());
    simple->Rebuild();
    EXPECT_EQ(simple->mesh().vertices.size(), 4u) << "simple type: the sprite's quad";
    auto* bare = Make<SlicedFillImage>({300, 40});
    bare->set_type(engine::Image::Type::Sliced);
    bare->Rebuild();
    EXPECT_EQ(bare->mesh().vertices.size(), 4u) << "no sprite: the plain rect";
}

TEST_F(FillImageTest, CustomImageLeavesTheSlicedGeometryEmpty) {
    // The 60 x 10 rect matches the sprite, so the tiled row needs one middle tile between its two
    // caps: 3 quads, 12 vertices. The sliced type is empty just when there is a sprite; without
    // one the plain rect is drawn.
    struct Case {
        engine::Image::Type type;
        bool sprite;
        size_t vertices;
    } cases[] = {
        {engine::Image::Type::Sliced, true, 0},   {engine::Image::Type::Sliced, false, 4},
        {engine::Image::Type::Simple, true, 4},   {engine::Image::Type::Tiled, true, 12},
        {engine::Image::Type::Filled, true, 4},   {static_cast<engine::Image::Type>(9), true, 0},
    };
    for (const Case& c : cases) {
        auto* img = Make<UIImageCustom>({60, 10});
        if (c.sprite) img->set_sprite(CapSprite());
        img->set_type(c.type);
        // A horizontal fill crops to one rectangle, which is what the four vertices of the Filled
        // row rest on.
        img->set_fillMethod(engine::Image::FillMethod::Horizontal);
        img->Rebuild();
        EXPECT_EQ(img->mesh().vertices.size(), c.vertices) << static_cast<int>(c.type) << " " << c.sprite;
    }
}

}  // namespace
}  // namespace game
