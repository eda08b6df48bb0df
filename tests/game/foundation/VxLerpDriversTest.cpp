// tests/game/foundation/VxLerpDriversTest.cpp
// The percent drivers: what each one writes into its target at a percent.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/RectTransformExt.h"
#include "game/foundation/VxLerpAnimator.h"
#include "game/foundation/VxLerpBezier.h"
#include "game/foundation/VxLerpCanvasGroup.h"
#include "game/foundation/VxLerpGraphicsColor.h"
#include "game/foundation/VxLerpImageFill.h"
#include "game/foundation/VxLerpMaterial.h"
#include "game/foundation/VxLerpMaterialAll.h"
#include "game/foundation/VxLerpProperty_Float.h"
#include "game/foundation/VxLerpRecTransformMany.h"
#include "game/foundation/VxLerpRectTransform.h"
#include "game/foundation/VxLerpSkinmeshRenderBlendShape.h"
#include "game/foundation/VxLerpSpline.h"
#include "game/foundation/VxLerpTransform.h"

namespace game {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

::testing::AssertionResult Near(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    // The bound is inclusive and holds for each axis on its own, not for the distance between the
    // points. A NaN in either vector fails, since comparisons with NaN are false.
    if (std::abs(a.x - b.x) <= eps && std::abs(a.y - b.y) <= eps && std::abs(a.z - b.z) <= eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") != (" << b.x << ", "
                                         << b.y << ", " << b.z << ")";
}
::testing::AssertionResult Near(const Vector2& a, const Vector2& b, float eps = 1e-4f) {
    // Both z values are 0, so x and y alone decide the result. A failure therefore prints three
    // numbers, the last of them 0.
    return Near(Vector3(a.x, a.y, 0), Vector3(b.x, b.y, 0), eps);
}
::testing::AssertionResult Near(const Color& a, const Color& b, float eps = 1e-4f) {
    if (std::abs(a.r - b.r) <= eps && std::abs(a.g - b.g) <= eps && std::abs(a.b - b.b) <= eps &&
        std::abs(a.a - b.a) <= eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.r << ", " << a.g << ", " << a.b << ", " << a.a << ") != ("
                                         << b.r << ", " << b.g << ", " << b.b << ", " << b.a << ")";
}
// Turns the forward axis and reads its x: no turn gives 0, 45 degrees about 0.707 and 90 degrees
// 1. A sine cannot tell 60 degrees from 120, so expected turns have to stay within a quarter
// circle, as they do in the tables below.
float AngleY(const Quaternion& q) {
    return (q * Vector3::Forward()).x;  // sin of the turn about y
}

// Members are built in declaration order and destroyed in reverse, so the log sink is gone before
// the runtime is torn down. Keep the runtime first when adding members.
class VxLerpDriversTest : public ::testing::Test {
protected:
    engine::Runtime rt;
    engine::CapturingLogSink log;

    // Each call creates a new object, so two drivers made under the default name do not share a
    // transform.
    template <class T>
    T* Make(const char* name = "Driven") {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }
    engine::RectTransform* Rect(const char* name = "Rect") {
        return engine::GameObject::Create(name)->AddComponent<engine::RectTransform>();
    }
    // Counts log entries whose message contains the given text, whatever their level, so an error
    // is counted just like a warning. An entry counts once even if the text occurs in it twice,
    // and an empty text would match every entry.
    int Warnings(const std::string& part) const {
        int n = 0;
        for (const auto& e : log.Entries())
            if (e.message.find(part) != std::string::npos) ++n;
        return n;
    }
};

// At 1.2 the clamped world position stops at x 10, which is local x -90 under the parent at 100;
// with the value curve it carries on to 12, local -88. The AnchoredPosition and SizeDelta rows
// expect an untouched pose at percent 1, because a plain transform has neither of those parts.
TEST_F(VxLerpDriversTest, TransformDriverMovesEachPartClampedUnlessValueCurve) {
    struct Case {
        VxLerpTransformType type;
        bool valueCurve;
        float p;
        Vector3 position, localPosition, scale;
        float turn;  ///< sin of the world turn about y
    };
    // Parent at x 100, so world and local positions differ; start (0,0,0), end (10,0,0);
    // scale 1 → 3; a turn from 0 to 90 degrees about y.
    const Case cases[] = {
        {VxLerpTransformType::Position, false, 1.2f, {10, 0, 0}, {-90, 0, 0}, {1, 1, 1}, 0},
        {VxLerpTransformType::Position, true, 1.2f, {12, 0, 0}, {-88, 0, 0}, {1, 1, 1}, 0},
        {VxLerpTransformType::PositionLocal, false, -0.5f, {100, 0, 0}, {0, 0, 0}, {1, 1, 1}, 0},
        {VxLerpTransformType::PositionLocal, true, -0.5f, {95, 0, 0}, {-5, 0, 0}, {1, 1, 1}, 0},
        {VxLerpTransformType::Rotation, false, 0.5f, {100, 0, 0}, {0, 0, 0}, {1, 1, 1}, std::sin(0.25f * 3.14159265f)},
        {VxLerpTransformType::RotationLocal, false, 2.0f, {100, 0, 0}, {0, 0, 0}, {1, 1, 1}, 1},
        {VxLerpTransformType::Scale, false, 0.5f, {100, 0, 0}, {0, 0, 0}, {2, 2, 2}, 0},
        {VxLerpTransformType::Scale, true, 1.5f, {100, 0, 0}, {0, 0, 0}, {4, 4, 4}, 0},
        {VxLerpTransformType::TransAll, false, 1.0f, {10, 0, 0}, {-90, 0, 0}, {3, 3, 3}, 1},
        {VxLerpTransformType::TransAllLocal, false, 1.0f, {110, 0, 0}, {10, 0, 0}, {3, 3, 3}, 1},
        {VxLerpTransformType::AnchoredPosition, false, 1.0f, {100, 0, 0}, {0, 0, 0}, {1, 1, 1}, 0},
        {VxLerpTransformType::SizeDelta, false, 1.0f, {100, 0, 0}, {0, 0, 0}, {1, 1, 1}, 0},
    };
    // Every row builds its own parent and driver, so no pose carries over from the row before.
    for (const Case& c : cases) {
        // The trace shows only the enum's number. Rows that share a type differ in isValueCurve
        // and percent, so compare the printed values to tell which of them failed.
        SCOPED_TRACE(static_cast<int>(c.type));
        auto* parent = engine::GameObject::Create("Parent");
        parent->transform()->set_position({100, 0, 0});
        auto* lerp = engine::GameObject::Create("Driven", parent->transform())->AddComponent<VxLerpTransform>();
        lerp->type = c.type;
        lerp->isValueCurve = c.valueCurve;
        // All three pairs are filled for every type, so a driver that moves a part its type does
        // not name shows up in the other expectations.
        lerp->moveData = {{0, 0, 0}, {10, 0, 0}};
        lerp->scaleData = {{1, 1, 1}, {3, 3, 3}};
        lerp->rotationData = {Quaternion::Identity(), Quaternion::Euler(0, 90, 0)};
        lerp->SetInterpolation(c.p);
        EXPECT_TRUE(Near(lerp->transform()->position(), c.position));
        EXPECT_TRUE(Near(lerp->transform()->localPosition(), c.localPosition));
        EXPECT_TRUE(Near(lerp->transform()->localScale(), c.scale));
        // The half-way rows expect the sine of 45 degrees, about 0.7071. The tolerance is wider
        // than for positions to leave room for rounding in the quaternion blend.
        EXPECT_NEAR(AngleY(lerp->transform()->rotation()), c.turn, 1e-3f);
    }
}

// SizeDelta at 1.5 stops at 30 when clamped and reaches 10 + 20 * 1.5 = 40 with the value curve.
// The two TransAll forms move position, rotation and scale but leave the size at 10, so size
// changes only under its own type.
TEST_F(VxLerpDriversTest, RectDriverMovesAnchoredPositionRotationScaleAndSize) {
    struct Case {
        VxLerpTransformType type;
        bool valueCurve;
        float p;
        Vector2 position, size;
        Vector3 scale;
        float turn;
    };
    // Every position form moves the anchored position: 0 → 100 in x.
    const Case cases[] = {
        {VxLerpTransformType::AnchoredPosition, false, 0.25f, {25, 0}, {10, 10}, {1, 1, 1}, 0},
        {VxLerpTransformType::AnchoredPosition, true, 1.5f, {150, 0}, {10, 10}, {1, 1, 1}, 0},
        {VxLerpTransformType::Position, false, 2.0f, {100, 0}, {10, 10}, {1, 1, 1}, 0},
        {VxLerpTransformType::PositionLocal, false, 0.5f, {50, 0}, {10, 10}, {1, 1, 1}, 0},
        {VxLerpTransformType::SizeDelta, false, 1.5f, {0, 0}, {30, 30}, {1, 1, 1}, 0},
        {VxLerpTransformType::SizeDelta, true, 1.5f, {0, 0}, {40, 40}, {1, 1, 1}, 0},
        {VxLerpTransformType::Scale, false, -1.0f, {0, 0}, {10, 10}, {1, 1, 1}, 0},
        {VxLerpTransformType::Rotation, false, 1.0f, {0, 0}, {10, 10}, {1, 1, 1}, 1},
        {VxLerpTransformType::RotationLocal, false, 1.0f, {0, 0}, {10, 10}, {1, 1, 1}, 1},
        {VxLerpTransformType::TransAll, false, 1.0f, {100, 0}, {10, 10}, {2, 2, 2}, 1},
        {VxLerpTransformType::TransAllLocal, false, 0.5f, {50, 0}, {10, 10}, {1.5f, 1.5f, 1.5f},
         std::sin(0.25f * 3.14159265f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        engine::RectTransform* rect = Rect();
        // Gives the rows that do not drive the size a known value to keep.
        rect->set_sizeDelta({10, 10});
        auto* lerp = rect->gameObject()->AddComponent<VxLerpRectTransform>();
        lerp->type = c.type;
        lerp->isValueCurve = c.valueCurve;
        lerp->moveData = {{0, 0}, {100, 0}};
        lerp->scaleData = {{1, 1, 1}, {2, 2, 2}};
        lerp->sizeData = {{10, 10}, {30, 30}};
        lerp->rotationData = {Quaternion::Identity(), Quaternion::Euler(0, 90, 0)};
        lerp->SetInterpolation(c.p);
        // Position and PositionLocal are checked here too: on a rect they take the same path as
        // AnchoredPosition, so PositionLocal at 0.5 gives x 50.
        EXPECT_TRUE(Near(rect->anchoredPosition(), c.position));
        EXPECT_TRUE(Near(rect->sizeDelta(), c.size));
        EXPECT_TRUE(Near(rect->localScale(), c.scale));
        EXPECT_NEAR(AngleY(rect->rotation()), c.turn, 1e-3f);
    }
}

// A blend needs a start and an end. With a single entry in moveData the position must be skipped,
// not read past the end of the list or snapped to the one point.
TEST_F(VxLerpDriversTest, TransformDriversLeaveAPartWithoutBothEndsAlone) {
    auto* lerp = Make<VxLerpTransform>();
    lerp->type = VxLerpTransformType::TransAll;
    lerp->moveData = {{5, 0, 0}};  // broken content: one point only
    // Differs from both the origin and the lone point (5, 0, 0), so a driver that jumped to either
    // of them would fail the check.
    lerp->transform()->set_position({1, 2, 3});
    lerp->SetInterpolation(0.5f);
    EXPECT_TRUE(Near(lerp->transform()->position(), {1, 2, 3}));
}

TEST_F(VxLerpDriversTest, RectBlendsStopAtTheEndsOrCarryPastThem) {
    engine::RectTransform* rect = Rect();
    UILayoutItemProp left, right;
    left.anchoredPosition = {0, 0};
    right.anchoredPosition = {100, 40};
    left.sizeDelta = {10, 10};
    right.sizeDelta = {30, 50};
    left.localScale = {1, 1, 1};
    right.localScale = {2, 3, 4};
    // The left side keeps its default rotation. The 45 degree result expected at the half-way
    // point depends on that default being no turn at all.
    right.localRotation = Quaternion::Euler(0, 0, 90);
    struct Case {
        bool unclamped;
        float t;
        Vector2 position;
        Vector3 scale;
    } cases[] = {
        {false, 1.5f, {100, 40}, {2, 3, 4}},
        {true, 1.5f, {150, 60}, {2.5f, 4, 5.5f}},
        {false, -0.5f, {0, 0}, {1, 1, 1}},
        {true, -0.5f, {-50, -20}, {0.5f, 0, -0.5f}},
    };
    // One rect serves all the cases, so each blend has to set the values outright from left and
    // right and must not build on what the rect already holds.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        if (c.unclamped)
            RectTransformExt::LerpUnclamped(*rect, left, right, c.t);
        else
            RectTransformExt::Lerp(*rect, left, right, c.t);
        EXPECT_TRUE(Near(rect->anchoredPosition(), c.position));
        EXPECT_TRUE(Near(rect->localScale(), c.scale));
    }
    RectTransformExt::Lerp(*rect, left, right, 0.5f);
    // Reads the rect back through the snapshot, which covers that conversion as well. Half-way
    // between sizes (10, 10) and (30, 50) is (20, 30).
    UILayoutItemProp snap = RectTransformExt::ToUILayoutItemProp(*rect);
    EXPECT_TRUE(Near(snap.sizeDelta, {20, 30}));
    EXPECT_NEAR(Quaternion::Angle(snap.localRotation, Quaternion::Euler(0, 0, 45)), 0, 0.5f);
}

// Rects and records are paired by index, and the shorter list sets the limit. Three rects with two
// records must neither read past the records nor move the third rect.
TEST_F(VxLerpDriversTest, ManyRectsMoveOnlyThePairsPresentEachThroughItsOwnCurve) {
    auto* lerp = Make<VxLerpRecTransformMany>();
    engine::RectTransform* a = Rect("A");
    engine::RectTransform* b = Rect("B");
    engine::RectTransform* c = Rect("C");
    // A place other than the origin, so that writing a default record into C would be noticed.
    c->set_anchoredPosition({7, 7});
    lerp->recordTransform = {a, b, c};
    VxLerpRecTransformMany::RecordData straight;
    straight.end.anchoredPosition = {100, 0};
    // A copy of the straight record, so both rects aim at x 100 and only the curve sets them
    // apart.
    VxLerpRecTransformMany::RecordData curved = straight;
    curved.isCurve = true;
    curved.curve = engine::AnimationCurve::Linear(0, 0, 1, 2);  // overshoots: twice as far
    lerp->recordDatas = {straight, curved};                      // one record short
    // A moves to 100 * 0.75 = 75. B's curve first turns 0.75 into 1.5, which gives 150, so the
    // value that comes out of a curve must not be clamped to 1.
    lerp->SetInterpolation(0.75f);
    EXPECT_TRUE(Near(a->anchoredPosition(), {75, 0}));
    EXPECT_TRUE(Near(b->anchoredPosition(), {150, 0}));
    EXPECT_TRUE(Near(c->anchoredPosition(), {7, 7})) << "no record: left alone";
}

// Provides a renderer with two material slots, so the tests can tell a write to the right slot
// from one that spills into the other.
class MaterialDriverTest : public VxLerpDriversTest {
protected:
    void SetUp() override {
        auto* go = engine::GameObject::Create("Mesh");
        go->AddComponent<engine::MeshFilter>();
        renderer = go->AddComponent<engine::MeshRenderer>();
        shared = engine::Material::Create("Unlit/Texture");
        // A fatal failure in SetUp keeps the test body from running, and returning here also
        // avoids copying from a null material on the next line.
        ASSERT_NE(shared, nullptr);
        // A separate object with the same content: slot 1 can change without slot 0 changing with
        // it.
        auto second = std::make_shared<engine::Material>(*shared);
        renderer->sharedMaterials = {shared, second};
    }
    VxLerpMaterial* Driver(bool block, std::vector<VxLerpMaterialNode> nodes) {
        auto* lerp = renderer->gameObject()->AddComponent<VxLerpMaterial>();
        lerp->isBlockMode = block;
        lerp->lerpData = std::move(nodes);
        // Mode and nodes are filled in first, so Init sees the finished setup. A node added later
        // would need another Init.
        lerp->Init();
        return lerp;
    }
    // Fills the value pairs of every kind, while the type picks the pair that counts. The pairs
    // hold different numbers, so a driver that reads the wrong one gives a wrong result and not a
    // lucky match.
    static VxLerpMaterialNode Node(const char* name, MaterialParamsLerpType type, int slot = 0) {
        VxLerpMaterialNode n;
        n.name = name;
        n.type = type;
        n.MatIndex = slot;
        n.floatParams = {2, 4};
        n.colorParams = {Color(0, 0, 0, 1), Color(1, 0.5f, 0, 1)};
        n.hdrColorParams = {Color(0, 0, 0, 1), Color(4, 2, 0, 1)};
        n.vecParams = {Vector4(0, 0, 0, 0), Vector4(8, 4, 2, 1)};
        n.uvParams[0].tilling = {1, 1};
        // The offset of the first entry stays at its default. The expected offsets, such as 0.5 *
        // 0.25 = 0.125, depend on that default being zero.
        n.uvParams[1].tilling = {3, 5};
        n.uvParams[1].offset = {0.5f, 1};
        return n;
    }
    engine::MeshRenderer* renderer = nullptr;
    std::shared_ptr<engine::Material> shared;
};

// At 0.25 the float goes from 2 towards 4 and gives 2.5, and the tilling goes from (1, 1) towards
// (3, 5) and gives (1.5, 2). One node of each kind runs in the same call, so they also must not
// overwrite one another.
TEST_F(MaterialDriverTest, DirectModeWritesEveryKindIntoTheOwnMaterialInstance) {
    VxLerpMaterial* lerp =
        Driver(false, {Node("_Glow", MaterialParamsLerpType::Float), Node("_Tint", MaterialParamsLerpType::Color),
                       Node("_Hdr", MaterialParamsLerpType::HDRColor), Node("_Vec", MaterialParamsLerpType::Vector4),
                       Node("ignored", MaterialParamsLerpType::UV)});
    lerp->SetInterpolation(0.25f);
    // Taken from the slot after driving, because by then the driver's own copy has replaced the
    // shared material. The last check reads through this same pointer, so later calls have to keep
    // writing to that copy and not make a new one.
    engine::Material* m = renderer->sharedMaterials[0].get();
    EXPECT_NE(m, shared.get()) << "the renderer's own copy, not the shared material";
    EXPECT_FALSE(shared->HasProperty("_Glow"));
    EXPECT_FLOAT_EQ(m->GetFloat("_Glow"), 2.5f);
    EXPECT_TRUE(Near(m->GetColor("_Tint"), Color(0.25f, 0.125f, 0, 1)));
    EXPECT_TRUE(Near(m->GetColor("_Hdr"), Color(1, 0.5f, 0, 1)));
    // Packs x, y and w into one vector to use the three-part comparison; z is not checked here.
    EXPECT_TRUE(Near(Vector3(m->GetVector("_Vec").x, m->GetVector("_Vec").y, m->GetVector("_Vec").w), {2, 1, 0.25f}));
    // The UV node writes to the main texture whatever its name says. In textureST, x and y hold
    // the tilling, z and w the offset.
    const auto* tex = m->properties.Find(engine::Material::MainTexId());
    ASSERT_NE(tex, nullptr);
    EXPECT_FLOAT_EQ(tex->textureST.x, 1.5f);
    EXPECT_FLOAT_EQ(tex->textureST.y, 2.0f);
    EXPECT_FLOAT_EQ(tex->textureST.z, 0.125f);
    EXPECT_FLOAT_EQ(tex->textureST.w, 0.25f);
    lerp->SetInterpolation(-1);
    EXPECT_FLOAT_EQ(m->GetFloat("_Glow"), 2.0f) << "clamped to 0";
}

// Values go into the renderer's property block for slot 1, and the materials themselves stay as
// they were. Half-way the float is 3, the HDR colour (2, 1, 0), the tilling x 2 and the offset y
// 0.5.
TEST_F(MaterialDriverTest, BlockModeWritesTheNodeSlotOnlyAndLeavesTheMaterialsShared) {
    VxLerpMaterial* lerp = Driver(true, {Node("_Glow", MaterialParamsLerpType::Float, 1),
                                         Node("_Hdr", MaterialParamsLerpType::HDRColor, 1),
                                         Node("uv", MaterialParamsLerpType::UV, 1)});
    lerp->SetInterpolation(0.5f);
    EXPECT_EQ(renderer->sharedMaterials[0], shared) << "no material copy in block mode";
    EXPECT_EQ(renderer->propertyBlockFor(0), nullptr) << "slot 0 keeps no block";
    const engine::MaterialPropertyBlock* block = renderer->propertyBlockFor(1);
    // Stops the test here if there is no block, since the lines below dereference it.
    ASSERT_NE(block, nullptr);
    EXPECT_FLOAT_EQ(block->GetFloat(engine::ShaderProperty::ToId("_Glow")), 3.0f);
    EXPECT_TRUE(Near(block->GetColor(engine::ShaderProperty::ToId("_Hdr")), Color(2, 1, 0, 1)));
    const auto* tex = block->Find(engine::Material::MainTexId());
    ASSERT_NE(tex, nullptr);
    EXPECT_FLOAT_EQ(tex->textureST.x, 2.0f);
    EXPECT_FLOAT_EQ(tex->textureST.w, 0.5f);
    // The value must exist in the block alone; finding it on the material would mean the driver
    // had written to both.
    EXPECT_FALSE(renderer->sharedMaterials[1]->HasProperty("_Glow"));
}

// Slot 5 does not exist on a renderer with two materials. Such a node is skipped without falling
// back to another slot, and the message appears once although the driver runs twice, so an
// animation does not flood the log every frame.
TEST_F(MaterialDriverTest, BlockNodeOnASlotTheRendererLacksWritesNothingAndWarnsOnce) {
    VxLerpMaterial* lerp = Driver(true, {Node("_Glow", MaterialParamsLerpType::Float, 5)});
    lerp->SetInterpolation(0.5f);
    lerp->SetInterpolation(0.75f);
    EXPECT_EQ(renderer->propertyBlockFor(0), nullptr);
    EXPECT_EQ(renderer->propertyBlockFor(1), nullptr);
    EXPECT_EQ(Warnings("material slot 5 is not one of the renderer's 2"), 1);
}

// At 0.3 the float from 0 to 10 gives 3. Red goes from 1 to 0 and gives 0.7, blue is 1 on both
// sides and stays 1, and alpha falls to 0.7.
TEST_F(MaterialDriverTest, MaterialBlendSetsTheSlotInstanceBetweenTwoMaterials) {
    auto left = engine::Material::Create("Unlit/Texture");
    auto right = engine::Material::Create("Unlit/Texture");
    left->SetFloat("_Glow", 0);
    right->SetFloat("_Glow", 10);
    left->SetColor("_Color", Color(1, 1, 1, 1));
    right->SetColor("_Color", Color(0, 0, 1, 0));
    right->SetVector("_Wind", Vector4(1, 2, 3, 4));  // only one side: taken as it is
    auto* lerp = renderer->gameObject()->AddComponent<VxLerpMaterialAll>();
    lerp->left = left;
    lerp->right = right;
    lerp->renderer = renderer;
    lerp->matId = 1;
    lerp->SetInterpolation(0.3f);
    // Fetched after the first drive, when the slot holds its own instance. The checks after the
    // next two calls read through the same pointer and need that instance to stay in use.
    engine::Material* m = renderer->sharedMaterials[1].get();
    EXPECT_FLOAT_EQ(m->GetFloat("_Glow"), 3.0f);
    EXPECT_TRUE(Near(m->GetColor("_Color"), Color(0.7f, 0.7f, 1, 0.7f)));
    EXPECT_FLOAT_EQ(m->GetVector("_Wind").z, 3.0f);
    EXPECT_EQ(renderer->sharedMaterials[0], shared) << "other slots keep their shared material";
    EXPECT_FALSE(left->HasProperty("_Wind")) << "the sources stay as they were";
    lerp->SetInterpolation(2.0f);
    EXPECT_FLOAT_EQ(m->GetFloat("_Glow"), 10.0f) << "clamped";
    lerp->matId = 7;
    // Percent 0 would set the float to 0 if anything were written, so the 10 left over from the
    // call before shows that the driver did nothing.
    lerp->SetInterpolation(0);  // no such slot: nothing to write
    EXPECT_FLOAT_EQ(m->GetFloat("_Glow"), 10.0f);
}

// A node maps its part of the percent range to a weight from 0 to 100. With bounds 0.5 and 1,
// percent 0.25 lies before the range and gives 0, while 0.75 gives (0.75 - 0.5) / 0.5 = 0.5 and so
// weight 50.
TEST_F(VxLerpDriversTest, BlendShapeWeightsFollowTheirNodesRanges) {
    auto* go = engine::GameObject::Create("Face");
    auto* skin = go->AddComponent<engine::SkinnedMeshRenderer>();
    auto mesh = engine::Mesh::Quad();
    // One offset for each of the quad's four vertices. Shapes are numbered in the order they are
    // added, so Smile is 0 and Blink is 1.
    ASSERT_TRUE(mesh->AddBlendShapeFrame("Smile", std::vector<Vector3>(4, Vector3(0, 1, 0))));
    ASSERT_TRUE(mesh->AddBlendShapeFrame("Blink", std::vector<Vector3>(4, Vector3(1, 0, 0))));
    skin->sharedMesh = mesh;
    auto* lerp = go->AddComponent<VxLerpSkinmeshRenderBlendShape>();
    EXPECT_EQ(lerp->skinnedMesh.get(), skin) << "takes its own skinned mesh";
    // Each node reference is finished with before the next AddNode, so nothing here relies on
    // nodes staying in place while the list grows.
    VxLerpBlendShapeNode& late = lerp->AddNode();
    late.Id = 0;
    late.minInGroup = 0.5f;
    VxLerpBlendShapeNode& equal = lerp->AddNode();
    equal.Id = 1;
    // A range without width leaves nothing to divide by, so the node's share counts as 0. Its
    // curve gives 0.3 there, hence weight 30 at every percent, below and above 0.4 alike.
    equal.minInGroup = equal.maxInGroup = 0.4f;
    equal.curve = engine::AnimationCurve::Linear(0, 0.3f, 1, 1);
    lerp->AddNode().Id = -1;  // no shape: dropped at Init
    lerp->Init();
    EXPECT_EQ(lerp->groupNode.size(), 2u);
    struct Case {
        float p, smile, blink;
    } cases[] = {{0.25f, 0, 30}, {0.75f, 50, 30}, {1.0f, 100, 30}, {2.0f, 100, 30}};
    for (const Case& c : cases) {
        lerp->SetInterpolation(c.p);
        EXPECT_NEAR(skin->GetBlendShapeWeight(0), c.smile, 1e-3f) << c.p;
        EXPECT_NEAR(skin->GetBlendShapeWeight(1), c.blink, 1e-3f) << c.p << ": equal bounds give curve(0)";
    }
}

// The object carries no skinned mesh, so the call has to report that and return without touching a
// null pointer. The counting helper ignores the level, which is why it finds an error too.
TEST_F(VxLerpDriversTest, BlendShapeDriverWithoutSkinnedMeshLogsAnError) {
    Make<VxLerpSkinmeshRenderBlendShape>("Bare")->SetInterpolation(0.5f);
    EXPECT_EQ(Warnings("VxLerpSkinmeshRenderBlendShape on 'Bare': no skinned mesh"), 1);
}

// The curve is quadratic: (1-t)^2 * start + 2(1-t)t * control + t^2 * end. At 0.5 the weights are
// 0.25, 0.5 and 0.25, so the point is (0.5 + 0.5, 1) = (1, 1).
TEST_F(VxLerpDriversTest, BezierFollowsTheCurveInWorldLocalAndRectSpace) {
    auto* lerp = Make<VxLerpBezier>("Bezier");
    lerp->start = {0, 0, 0};
    lerp->control = {1, 2, 0};
    lerp->end = {2, 0, 0};
    lerp->SetInterpolation(0.5f);
    EXPECT_TRUE(Near(lerp->transform()->position(), {1, 1, 0})) << "untransformed: its own position";

    // A moved and doubled driver carries a separate target along its own space.
    auto* driver = Make<VxLerpBezier>("Moved");
    driver->transform()->set_position({10, 0, 0});
    driver->transform()->set_localScale({2, 2, 2});
    auto* target = engine::GameObject::Create("Target")->transform();
    driver->target = target;
    driver->start = {0, 0, 0};
    driver->control = {1, 2, 0};
    driver->end = {2, 0, 0};
    driver->SetInterpolation(0.5f);
    // The curve point (1, 1, 0) is doubled by the driver's scale and then moved by 10 in x, giving
    // (12, 2, 0).
    EXPECT_TRUE(Near(target->position(), {12, 2, 0}));
    driver->SetInterpolation(1.5f);  // unclamped: past the end
    // At 1.5 the weights are 0.25, -1.5 and 2.25, so x is -1.5 + 4.5 = 3 and y is -3. Doubled and
    // moved, that is (16, -6, 0).
    EXPECT_TRUE(Near(target->position(), {16, -6, 0}));

    auto* parent = engine::GameObject::Create("Parent");
    parent->transform()->set_position({0, 100, 0});
    auto* local = engine::GameObject::Create("Local", parent->transform())->AddComponent<VxLerpLocalBezier>();
    local->start = {0, 0, 0};
    local->control = {1, 2, 0};
    local->end = {2, 0, 0};
    local->SetInterpolation(0.5f);
    // The local form writes the curve point straight into the local position; the parent then
    // lifts the world position by 100.
    EXPECT_TRUE(Near(local->transform()->localPosition(), {1, 1, 0}));
    EXPECT_TRUE(Near(local->transform()->position(), {1, 101, 0}));

    auto* rectLerp = Rect()->gameObject()->AddComponent<VxLerpRectTransformBezier>();
    rectLerp->start = {0, 0};
    rectLerp->control = {100, 200};
    rectLerp->end = {200, 0};
    rectLerp->SetInterpolation(0.25f);
    // At 0.25 the control weighs 0.375 and the end 0.0625: x is 37.5 + 12.5 = 50 and y is 75.
    EXPECT_TRUE(Near(rectLerp->GetComponent<engine::RectTransform>()->anchoredPosition(), {50, 75}));
}

// Runs four small drivers in turn. The fill driver at the end shares the icon's image with the
// tint driver, so the order of the blocks matters if you move them.
TEST_F(VxLerpDriversTest, GroupAlphaColoursAndFillFollowThePercent) {
    auto* group = Make<VxLerpCanvasGroup>("Panel");
    group->gameObject()->AddComponent<engine::RectTransform>();
    // The driver was added before the group: it is given the group as a template would.
    group->graphic = group->gameObject()->AddComponent<engine::CanvasGroup>();
    group->SetInterpolation(0.4f);
    EXPECT_FLOAT_EQ(group->graphic->alpha(), 0.4f);

    engine::RectTransform* rect = Rect("Icon");
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    // Added after the image on purpose: the driver looks for a graphic on its own object when it
    // is added.
    auto* tint = rect->gameObject()->AddComponent<VxLerpGraphicsColor>();
    EXPECT_EQ(tint->graphic.get(), image) << "takes its own graphic";
    tint->start = Color(1, 0, 0, 1);
    tint->end = Color(0, 0, 1, 0);
    tint->SetInterpolation(0.25f);
    // A quarter of the way from opaque red to clear blue: red and alpha drop to 0.75 while blue
    // rises to 0.25.
    EXPECT_TRUE(Near(image->color(), Color(0.75f, 0, 0.25f, 0.75f)));
    tint->SetInterpolation(3);
    EXPECT_TRUE(Near(image->color(), Color(0, 0, 1, 0))) << "clamped";

    auto* sprite = Make<engine::SpriteRenderer>("Sprite");
    auto* spriteTint = sprite->gameObject()->AddComponent<VxLerpSpriteColor>();
    // The start colour keeps its default. The expected (0.5, 1, 0.5) is half-way from white to
    // green, so the check also holds that default at white.
    spriteTint->end = Color(0, 1, 0, 1);
    spriteTint->SetInterpolation(0.5f);
    EXPECT_TRUE(Near(sprite->color, Color(0.5f, 1, 0.5f, 1)));

    auto* fill = rect->gameObject()->AddComponent<VxLerpImageFill>();
    // The type changes as soon as the driver is added, before any percent is set.
    EXPECT_EQ(image->type(), engine::Image::Type::Filled) << "switched to filled";
    fill->SetInterpolation(0.3f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.3f);
}

// The clip moves x from 0 to 10 in 2 seconds. Normalised time 0.25 is 0.5 seconds into it, which
// puts x at 2.5.
TEST_F(VxLerpDriversTest, AnimatorDriverPosesTheStateAtNormalisedTimeWithTheAnimatorStopped) {
    auto* go = engine::GameObject::Create("Door");
    auto* animator = go->AddComponent<engine::Animator>();
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Open";
    clip->length = 2.0f;
    clip->curves.push_back({"", engine::ClipProperty::LocalPositionX, "", engine::AnimationCurve::Linear(0, 0, 2, 10)});
    animator->states.push_back({"Open", clip, 1.0f});
    auto* lerp = go->AddComponent<VxLerpAnimator>();
    lerp->state = "Open";
    // The second argument is the running clock, so it grows by one frame with each step.
    rt.Step(1.0f / 60, 1.0 / 60);
    EXPECT_FLOAT_EQ(animator->speed, 0.0f) << "stopped before the first frame";
    lerp->SetInterpolation(0.25f);
    // The pose is read after a step, once the animator has had a frame to apply the time it was
    // given.
    rt.Step(1.0f / 60, 2.0 / 60);
    EXPECT_NEAR(go->transform()->localPosition().x, 2.5f, 1e-3f);
    // At normal speed one more frame would add about 0.083 to x, far above the tolerance, so a
    // driver that left the animator running would be caught.
    rt.Step(1.0f / 60, 3.0 / 60);
    EXPECT_NEAR(go->transform()->localPosition().x, 2.5f, 1e-3f) << "the time does not run on by itself";
}

TEST_F(VxLerpDriversTest, SplineDriverPlacesItsTargetOnTheSplineThroughItsTransform) {
    auto* lerp = Make<VxLerpSpline>();
    lerp->transform()->set_position({0, 0, 5});
    // The end points are doubled so that the spline covers the whole way: percent 0 lands on the
    // first point and percent 1 on the last.
    lerp->points = {{0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {10, 0, 0}};
    lerp->SetInterpolation(0);
    EXPECT_TRUE(Near(lerp->transform()->position(), {0, 0, 5}));
    // The driver moved its own transform, which carries its points: place a separate target.
    auto* anchor = Make<VxLerpSpline>("Anchor");
    anchor->transform()->set_position({0, 0, 5});
    anchor->points = {{0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {10, 0, 0}};
    anchor->target = engine::GameObject::Create("Target")->transform();
    anchor->SetInterpolation(1);
    // The points are relative to the driver, so its z of 5 is added to the end point (10, 0, 0).
    EXPECT_TRUE(Near(anchor->target->position(), {10, 0, 5}));
    anchor->SetInterpolation(0.5f);
    EXPECT_TRUE(Near(anchor->target->position(), {5, 0, 5}));
}

// The driver looks the property up by its registered name and accepts it only if it is a float.
// Other names leave the group as it was and do not raise a failure.
TEST_F(VxLerpDriversTest, PropertyDriverSetsOnlyARegisteredFloatOfTheComponentType) {
    auto* go = engine::GameObject::Create("Panel");
    go->AddComponent<engine::RectTransform>();
    auto* group = go->AddComponent<engine::CanvasGroup>();
    struct Case {
        const char* property;
        float expected;  ///< the group's alpha after driving to 0.25
    } cases[] = {
        {"alpha", 0.25f},              // a registered float, through its setter
        {"interactable", 1.0f},        // registered, but no float
        {"set_alpha", 1.0f},           // a method's name is no field
        {"NoSuchProperty", 1.0f},      // missing
    };
    for (const Case& c : cases) {
        // The first row leaves alpha at 0.25, so it is put back to 1; otherwise the rows that
        // expect no write would start from the wrong value.
        group->set_alpha(1);
        // Drivers pile up on the panel, one for each row, but only the newest is called, so the
        // earlier ones do not disturb the check.
        auto* lerp = go->AddComponent<VxLerpProperty_Float>();
        lerp->component = group;
        lerp->Property = c.property;
        lerp->Init();
        lerp->SetInterpolation(0.25f);
        EXPECT_FLOAT_EQ(group->alpha(), c.expected) << c.property;
        // Guards the second row: a 0.25 forced into the flag must not switch it off or change it.
        EXPECT_TRUE(group->interactable()) << c.property;
    }
    // A driver whose component is gone does nothing either.
    auto* orphan = Make<VxLerpProperty_Float>();
    orphan->Property = "alpha";
    orphan->Init();
    // Nothing is compared afterwards; the test passes if both calls return with the component
    // unset.
    orphan->SetInterpolation(0.5f);
}

}  // namespace
}  // namespace game
