// UV effects: repeat uv, the sheet animations (UI and scene), the outline and the list pools.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/SpriteRenderSheetAnimation.h"
#include "game/ui/UIOutlineDraw.h"
#include "game/ui/UISpriteSheetAnimation.h"
#include "game/ui/UITextureRepeatUv.h"
#include "game/ui/UiEffectListPool.h"

namespace game {
namespace {

using engine::Vector2;

// Make builds a picture under the canvas with the component under test on it, Frames runs the game
// loop, and Build forces a mesh rebuild to read back. Image points at the picture made last, so
// Build needs a Make call, or an assignment to image, before it.
class UvEffectTest : public ::testing::Test {
protected:
    template <class T>
    T* Make(Vector2 size = {100, 50}) {
        // The anchors and the pivot sit at the centre, so the default 100 x 50 picture spans -50
        // to 50 across and -25 to 25 up, the numbers the outline test starts from.
        auto* go = engine::GameObject::Create("Pic", canvas->transform());
        go->AddComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size, {0.5f, 0.5f});
        image = go->AddComponent<engine::Image>();
        return go->AddComponent<T>();
    }
    // The result refers to the image's own mesh, not a copy, so a later Build can change what an
    // earlier reference shows.
    const engine::UIMesh& Build() {
        image->SetVerticesDirty();
        image->Rebuild();
        return image->mesh();
    }
    void Frames(int n, float dt) {
        // The sum is stored before it is passed on, so the clock keeps rising across separate
        // Frames calls within a test.
        for (int i = 0; i < n; ++i) rt.Step(dt, realtime_ += dt);
    }
    // Declared before canvas because members are initialized in declaration order: the runtime
    // must exist when the canvas initializer creates its object, and it is destroyed after the
    // members below it.
    engine::Runtime rt;
    engine::Canvas* canvas = [] {
        auto* go = engine::GameObject::Create("Canvas");
        go->AddComponent<engine::RectTransform>();
        return go->AddComponent<engine::Canvas>();
    }();
    engine::Image* image = nullptr;
    double realtime_ = 0;
};

TEST_F(UvEffectTest, RepeatUvScalesTheFirstQuad) {
    auto* repeat = Make<UITextureRepeatUv>();
    repeat->uvScale = {3, 2};
    const auto& m = Build();
    ASSERT_EQ(m.vertices.size(), 6u);
    // Two triangles of three entries each. Entries 2 and 3 are the same top-right corner and 0 and
    // 5 the same bottom-left one, so both copies must get the same uv.
    const Vector2 want[6] = {{0, 0}, {3, 0}, {3, 2}, {3, 2}, {0, 2}, {0, 0}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(m.vertices[i].uv0.x, want[i].x) << i;
        EXPECT_FLOAT_EQ(m.vertices[i].uv0.y, want[i].y) << i;
    }
    // ModifyMesh is called directly here, as an image would not normally hand over a mesh without
    // vertices. Nothing may be added to it.
    engine::VertexHelper empty;
    repeat->ModifyMesh(empty);
    EXPECT_EQ(empty.currentVertCount(), 0);
    engine::VertexHelper triangle;  // shorter than a quad: only the entries it has
    triangle.AddVert({0, 0, 0}, {255, 255, 255, 255}, {});
    triangle.AddVert({0, 1, 0}, {255, 255, 255, 255}, {});
    triangle.AddVert({1, 1, 0}, {255, 255, 255, 255}, {});
    triangle.AddTriangle(0, 1, 2);
    repeat->ModifyMesh(triangle);
    EXPECT_EQ(triangle.currentVertCount(), 3);
    // The vertices came in with uv 0, so scaling the incoming uv would leave 0. The 3 shows that
    // the effect writes its own corner values, here the third entry's (3, 2).
    EXPECT_FLOAT_EQ(triangle.vertices()[2].uv0.x, 3);
}

// 2 x 2 cells, one empty, 3 seconds: frames 0, 1 and 2 a second each, top row first.
TEST_F(UvEffectTest, SheetFramesAndOffsets) {
    // Row and Col keep their defaults, which FrameSize below shows to be two each: one cell is 1/2
    // of the texture both ways.
    auto* sheet = Make<UISpriteSheetAnimation>();
    sheet->EmptyFrame = 1;
    sheet->Duration = 3;
    EXPECT_EQ(sheet->FrameSize, (Vector2{0.5f, 0.5f}));
    // No frame has run yet, and -1 matches no real frame, so frame 0 still counts as a change when
    // it comes.
    EXPECT_EQ(sheet->lastId, -1);
    // The times lie in the middle of a frame, away from the switch points. At 3.5 the clock has
    // wrapped past the 3 seconds to 0.5, so frame 0 returns. Offsets are the lower-left corner of
    // a cell with v rising upwards, hence y 0.5 for the top row.
    struct Step {
        float at;
        int frame;
        Vector2 offset;
    } steps[] = {{0.5f, 0, {0, 0.5f}}, {1.5f, 1, {0.5f, 0.5f}}, {2.5f, 2, {0, 0}}, {3.5f, 0, {0, 0.5f}}};
    float t = 0;
    for (const Step& s : steps) {
        // Only the time since the last sample is stepped: 2 steps to reach 0.5, then 4 for each
        // further second. All these values are exact in binary, so the cast drops nothing.
        Frames(static_cast<int>((s.at - t) / 0.25f), 0.25f);
        t = s.at;
        EXPECT_EQ(sheet->lastId, s.frame) << s.at;
        EXPECT_EQ(sheet->FrameUV, s.offset) << s.at;
    }
    const auto& m = Build();
    // The loop ended on frame 0, so the corner is its offset (0, 0.5) plus the cell size (0.5,
    // 0.5), which gives (0.5, 1).
    EXPECT_FLOAT_EQ(m.vertices[2].uv0.x, 0.5f) << "the top-right corner of the top-left cell";
    EXPECT_FLOAT_EQ(m.vertices[2].uv0.y, 1);
    sheet->ReStart();
    EXPECT_EQ(sheet->tick, 0);
}

TEST_F(UvEffectTest, SheetWithoutTimeOrCellsStaysOnFrameZero) {
    // Each case leaves nothing to divide by or play: a duration of zero or less, no rows, no
    // columns, or as many empty cells as cells or more. With 2 x 2 cells, 4 empty leave 0 frames
    // and 9 leave -5.
    struct Case {
        float duration;
        int row, col, empty;
    } cases[] = {{0, 2, 2, 0}, {-1, 2, 2, 0}, {2, 0, 2, 0}, {2, 2, 0, 0}, {2, 2, 2, 4}, {2, 2, 2, 9}};
    for (const Case& c : cases) {
        auto* go = engine::GameObject::Create("Sheet", canvas->transform());
        // The object stays inactive until the fields are set, so the component is not activated
        // with its default values first.
        go->SetActive(false);
        go->AddComponent<engine::RectTransform>();
        image = go->AddComponent<engine::Image>();
        auto* sheet = go->AddComponent<UISpriteSheetAnimation>();
        sheet->Duration = c.duration, sheet->Row = c.row, sheet->Col = c.col, sheet->EmptyFrame = c.empty;
        go->SetActive(true);
        // FrameAt is asked directly first, then the same settings go through the frame loop and a
        // mesh rebuild, so a bad division in any of the three would show.
        for (float phase : {0.0f, 0.7f, 1.9f}) EXPECT_EQ(sheet->FrameAt(phase), 0);
        Frames(5, 0.3f);
        EXPECT_EQ(sheet->lastId, 0) << c.duration << " " << c.row << "x" << c.col << " empty " << c.empty;
        EXPECT_TRUE(std::isfinite(sheet->FrameUV.x) && std::isfinite(sheet->FrameUV.y));
        EXPECT_TRUE(std::isfinite(sheet->FrameSize.x) && std::isfinite(sheet->FrameSize.y));
        for (const auto& v : Build().vertices) EXPECT_TRUE(std::isfinite(v.uv0.x) && std::isfinite(v.uv0.y));
        engine::Destroy(go);
    }
}

TEST_F(UvEffectTest, SceneSheetWritesItsBlockOnlyWhileEnabled) {
    auto* go = engine::GameObject::Create("Fx");
    // Configured while inactive: the block is checked below before any frame has run, so
    // activation itself must write these values.
    go->SetActive(false);
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    auto* sheet = go->AddComponent<SpriteRenderSheetAnimation>();
    sheet->Row = 4, sheet->Col = 3, sheet->EmptyFrame = 2, sheet->Duration = 1.5f, sheet->TimeSpeed = 2;
    go->SetActive(true);
    EXPECT_EQ(sheet->render.get(), sprite) << "found on its object";
    const auto& block = sprite->propertyBlock();
    using engine::ShaderProperty;
    ASSERT_TRUE(block.Has(ShaderProperty::ToId("_Row")));
    // The stored type matters as well as the value, since a Float entry holding 4 is a different
    // kind of property from an Int one.
    EXPECT_EQ(block.Find(ShaderProperty::ToId("_Row"))->type, engine::PropertyType::Int);
    EXPECT_EQ(block.GetInt(ShaderProperty::ToId("_Row")), 4);
    EXPECT_EQ(block.GetInt(ShaderProperty::ToId("_Col")), 3);
    EXPECT_EQ(block.GetInt(ShaderProperty::ToId("_EmptyFrame")), 2);
    EXPECT_FLOAT_EQ(block.GetFloat(ShaderProperty::ToId("_Duration")), 1.5f);

    Frames(4, 0.25f);
    // Four steps of 0.25 make 1 second, and TimeSpeed 2 turns that into 2.
    EXPECT_FLOAT_EQ(sheet->FrameTime, 2);
    EXPECT_FLOAT_EQ(sprite->propertyBlock().GetFloat(ShaderProperty::ToId("_TimeTick")), 2);
    sheet->set_enabled(false);
    EXPECT_FALSE(sheet->isUpdate);
    // Another second passes while disabled. If the sheet still ran, the block would read 4
    // afterwards.
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(sprite->propertyBlock().GetFloat(ShaderProperty::ToId("_TimeTick")), 2) << "paused while disabled";
    sheet->set_enabled(true);
    sheet->ReStart();
    // After ReStart a single step gives 0.25 * 2 = 0.5. Without the reset the time would go on
    // from 2 to 2.5.
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(sheet->FrameTime, 0.5f);
}

TEST_F(UvEffectTest, OutlineGrowsTheQuadAndPassesItsBounds) {
    auto* outline = Make<UIOutlineDraw>();
    outline->OutlineColor = engine::Color(1, 0, 0, 1);
    outline->OutlineWidth = 4;
    Frames(1, 1.0f / 60);  // Start: the material and the canvas channels
    ASSERT_TRUE(image->material());
    EXPECT_EQ(image->material()->shader()->name(), "UI/UIOutlineEx");
    EXPECT_EQ(image->material()->GetColor("_OutlineColor"), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(image->material()->GetInt("_OutlineWidth"), 4);
    // Masked so that other channels may be on too. Both of these must be, because the effect
    // passes the uv bounds to the shader in uv1 and uv2.
    EXPECT_EQ(canvas->additionalShaderChannels & (engine::ChannelTexCoord1 | engine::ChannelTexCoord2),
              engine::ChannelTexCoord1 | engine::ChannelTexCoord2);

    // A width of 4 moves each edge out by 4 units, from 50 to 54 and from 25 to 29. The uv grows
    // in proportion to the side: 4 / 100 = 0.04 across and 4 / 50 = 0.08 up, so the picture itself
    // keeps its size inside the larger quad.
    const auto& m = Build();
    ASSERT_EQ(m.vertices.size(), 6u);
    // Bottom-left, top-left, top-right, then top-right, bottom-right, bottom-left.
    const float want[6][4] = {{-54, -29, -0.04f, -0.08f}, {-54, 29, -0.04f, 1.08f}, {54, 29, 1.04f, 1.08f},
                              {54, 29, 1.04f, 1.08f},     {54, -29, 1.04f, -0.08f}, {-54, -29, -0.04f, -0.08f}};
    for (size_t i = 0; i < 6; ++i) {
        const auto& v = m.vertices[i];
        EXPECT_NEAR(v.position.x, want[i][0], 1e-4) << i;
        EXPECT_NEAR(v.position.y, want[i][1], 1e-4) << i;
        EXPECT_NEAR(v.uv0.x, want[i][2], 1e-5) << i;
        EXPECT_NEAR(v.uv0.y, want[i][3], 1e-5) << i;
        // The bounds are those from before the growth, 0 to 1, not the widened -0.04 to 1.04.
        EXPECT_EQ(v.uv1, (engine::Vector4{0, 0, 0, 0})) << "the triangle's uv minimum";
        EXPECT_EQ(v.uv2, (engine::Vector4{1, 1, 0, 0})) << "and maximum";
    }

    outline->OutlineWidth = 0;
    const auto& same = Build();
    EXPECT_NEAR(same.vertices[0].position.x, -50, 1e-5) << "width 0: unchanged, only the bounds";
    EXPECT_NEAR(same.vertices[0].uv0.x, 0, 1e-6);
    EXPECT_EQ(same.vertices[2].uv2, (engine::Vector4{1, 1, 0, 0}));
}

TEST_F(UvEffectTest, OutlineOfAZeroWidthQuadShiftsNoUv) {
    // With no width, the uv shift across would be 4 / 0. The position still moves by the full 4
    // because it does not depend on the length of the side.
    auto* outline = Make<UIOutlineDraw>({0, 50});
    outline->OutlineWidth = 4;
    const auto& m = Build();
    ASSERT_EQ(m.vertices.size(), 6u);
    for (const auto& v : m.vertices) {
        EXPECT_TRUE(std::isfinite(v.uv0.x) && std::isfinite(v.uv0.y)) << "no NaN from the empty edge";
        EXPECT_NEAR(std::abs(v.position.x), 4, 1e-5) << "still grown";
    }
}

TEST_F(UvEffectTest, PoolRefusesADoubleRelease) {
    // There is no callback for Get. The one for Release clears the list, so the next user starts
    // with an empty one.
    UiEffectObjectPool<std::vector<int>> pool(nullptr, [](std::vector<int>& l) { l.clear(); });
    std::vector<int>* a = pool.Get();
    a->push_back(7);
    EXPECT_EQ(pool.countAll(), 1);
    EXPECT_EQ(pool.countActive(), 1);
    pool.Release(a);
    EXPECT_TRUE(a->empty()) << "released lists come back empty";
    // Set up after the first, valid release, so the error it holds can only come from the second.
    engine::CapturingLogSink log;
    pool.Release(a);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Internal error. Trying to destroy object that is already released to pool."));
    EXPECT_EQ(pool.countInactive(), 1) << "left out, not pushed twice";
    // One list is waiting, so the first Get reuses it and the second has to make a new one, which
    // takes countAll from 1 to 2. Had the double release been stored, both calls would return the
    // same list.
    std::vector<int>* first = pool.Get();
    std::vector<int>* second = pool.Get();
    EXPECT_NE(first, second) << "two users never share a list";
    EXPECT_EQ(pool.countAll(), 2);
    pool.Release(first);
    pool.Release(second);
    EXPECT_EQ(pool.countActive(), 0);
    // Releasing null changes nothing: the count below stays at the two real lists.
    pool.Release(nullptr);
    EXPECT_EQ(pool.countInactive(), 2);
}

TEST_F(UvEffectTest, WarmRebuildsBorrowNoNewList) {
    auto* repeat = Make<UITextureRepeatUv>();
    // A second mesh effect on the same image, so a rebuild passes through both.
    image->gameObject()->AddComponent<UISpriteSheetAnimation>();
    Build();
    auto& pool = UiEffectListPool<engine::UIVertex>::s_ListPool;
    // The pool is static and outlives a single test, so its count may already include earlier
    // lists. The test therefore compares with the count after one warm-up build instead of a fixed
    // number.
    const int made = pool.countAll();
    EXPECT_GE(made, 1);
    for (int i = 0; i < 10; ++i) Build();
    EXPECT_EQ(pool.countAll(), made);
    EXPECT_EQ(pool.countActive(), 0) << "every list given back";
    repeat->uvScale = {2, 2};
}

}  // namespace
}  // namespace game
