/*
 * Checks how anchors, pivot, position and size turn into world corners on a 1080 × 1920 canvas,
 * and how the canvas itself is scaled to a screen. The tests place rects, change a size, a parent
 * or a position, and compare corners with numbers worked out by hand in screen pixels. The corners
 * come bottom-left, top-left, top-right, so indices 0 and 2 give the minimum and maximum. The last
 * test changes the global screen size, which the canvas takes up when the UI settles.
 */
#include "UiTestSupport.h"

namespace engine::uitest {
namespace {

using RectTransformTest = UiTest;

TEST_F(RectTransformTest, AnchorPivotAndSizeGiveTheRectAndWorldCorners) {
    // A 400 × 200 parent centred on the 1080 × 1920 canvas.
    auto* parent = Rect("parent", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    struct Case {
        const char* name;
        Vector2 aMin, aMax, pos, size, pivot;
        // The expected bottom-left and top-right corners, compared with world corners 0 and 2.
        Vector2 worldMin, worldMax;  // screen pixels
    };
    // Parent spans x 340..740, y 860..1060.
    const Case cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {0.5f, 0.5f}, {490, 935}, {590, 985}},
        {"bottom-left corner, pivot 0", {0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0}, {350, 880}, {450, 930}},
        {"top-right, pivot 1", {1, 1}, {1, 1}, {-5, -5}, {100, 50}, {1, 1}, {635, 1005}, {735, 1055}},
        {"stretch with insets", {0, 0}, {1, 1}, {0, 0}, {-20, -40}, {0.5f, 0.5f}, {350, 880}, {730, 1040}},
        {"stretch width, top strip", {0, 1}, {1, 1}, {0, 0}, {0, 30}, {0.5f, 1}, {340, 1030}, {740, 1060}},
        {"pivot moves the rect, not the anchored point",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {0, 1},
         {540, 910},
         {640, 960}},
    };
    // The size is added to the span of the anchors: stretched with -20 and -40, the rect is 380 ×
    // 160. For the top-right case the pivot is at 740 - 5, 1060 - 5, and being the rect's own
    // top-right corner it gives a minimum of (635, 1005).
    for (const Case& c : cases) {
        auto* r = Rect(c.name, parent, c.aMin, c.aMax, c.pos, c.size, c.pivot);
        Vector3 w[4];
        r->GetWorldCorners(w);
        EXPECT_TRUE(Near({w[0].x, w[0].y}, c.worldMin)) << c.name;
        EXPECT_TRUE(Near({w[2].x, w[2].y}, c.worldMax)) << c.name;
    }
}

TEST_F(RectTransformTest, OffsetsAndStretchFollowTheParentSize) {
    auto* parent = Rect("parent", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    auto* child = Rect("child", parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    child->set_offsetMin({10, 20});
    child->set_offsetMax({-30, -40});
    // The offsets are measured from the anchored corners: 400 - 10 - 30 = 360 and 200 - 20 - 40 =
    // 140. They stay fixed when the parent grows.
    EXPECT_TRUE(Near(child->rect().size(), {360, 140}));
    EXPECT_TRUE(Near(child->offsetMin(), {10, 20}));
    EXPECT_TRUE(Near(child->offsetMax(), {-30, -40}));
    parent->set_sizeDelta({600, 300});
    EXPECT_TRUE(Near(child->rect().size(), {560, 240})) << "a stretched child follows its parent";
    Vector3 w[4];
    child->GetWorldCorners(w);
    // At 600 × 300 around (540, 960) the parent's bottom-left corner is (240, 810) and its top
    // edge is at 1110.
    EXPECT_TRUE(Near({w[0].x, w[0].y}, {240 + 10, 810 + 20}));
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_NEAR(child->rect().width, 100, 1e-3);
    // The top lies 5 below the parent's top, at 1105, and the bottom 50 below that, at 1055.
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5, 50);
    child->GetWorldCorners(w);
    EXPECT_NEAR(w[1].y, 810 + 300 - 5, 1e-3);
    EXPECT_NEAR(w[0].y, 810 + 300 - 55, 1e-3);
}

TEST_F(RectTransformTest, MovingThroughTheTransformUpdatesTheAnchoredPosition) {
    auto* r = Rect("r", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {100, 100});
    // The anchors are at the canvas's centre, so local and anchored positions are the same numbers
    // and (50, 60) replaces (10, 10).
    r->set_localPosition({50, 60, 0});
    EXPECT_TRUE(Near(r->anchoredPosition(), {50, 60}));
}

TEST_F(RectTransformTest, ReparentingKeepsWorldPlacementOrLocalPlacement) {
    auto* a = Rect("a", nullptr, {0, 0}, {0, 0}, {100, 100}, {200, 200}, {0, 0});
    auto* b = Rect("b", nullptr, {0, 0}, {0, 0}, {500, 500}, {200, 200}, {0, 0});
    auto* c = Rect("c", a, {0, 0}, {0, 0}, {10, 10}, {20, 20}, {0, 0});
    // The rect stands at 100 + 10 = 110. Keeping it there under a parent at 500 takes an anchored
    // position of 110 - 500 = -390.
    c->SetParent(b, true);
    Vector3 w[4];
    c->GetWorldCorners(w);
    EXPECT_TRUE(Near({w[0].x, w[0].y}, {110, 110})) << "world placement kept";
    EXPECT_TRUE(Near(c->anchoredPosition(), {-390, -390}));
    // Here the anchored position is kept instead, so the rect jumps to 100 - 390 = -290.
    c->SetParent(a, false);
    EXPECT_TRUE(Near(c->anchoredPosition(), {-390, -390})) << "local placement kept";
    c->GetWorldCorners(w);
    EXPECT_TRUE(Near({w[0].x, w[0].y}, {-290, -290}));
}

TEST_F(RectTransformTest, AStretchedRectMovedUnderABiggerParentTakesItsChildrenAlong) {
    // A window built on its own (no parent: a rect of no size), then put on the canvas.
    auto* window = Rect("window", nullptr, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* close = Rect("close", window, {1, 1}, {1, 1}, {-30, -30}, {144, 144}, {1, 1});
    auto* title = Rect("title", window, {0.5f, 1}, {0.5f, 1}, {0, -90}, {600, 110});
    // The children are not touched after this call; their corners have to follow from the window's
    // new size alone.
    window->SetParent(canvas->transform(), false);
    Vector3 w[4];
    close->GetWorldCorners(w);
    EXPECT_TRUE(Near({w[2].x, w[2].y}, {1050, 1890})) << "the close button in the canvas's top-right corner";
    title->GetWorldCorners(w);
    // The title's centre is 90 below the top, at y 1830, so its top is at 1885. Its left edge is
    // 540 - 300 = 240.
    EXPECT_TRUE(Near({w[0].x, w[1].y}, {240, 1885}));
}

TEST_F(RectTransformTest, TemplatesBuildRectTransformsFromJson) {
    auto j = nlohmann::json::parse(R"({"name": "Panel", "components": [
        {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "sizeDelta": [0, 300],
         "pivot": [0.5, 0], "anchoredPosition": [0, 40]}]})");
    FieldReadContext ctx("panel.json");
    GameObject* go = ObjectTree::Build(j, canvas->transform(), ctx);
    ASSERT_TRUE(go);
    EXPECT_TRUE(ctx.Ok());
    auto* r = dynamic_cast<RectTransform*>(go->transform());
    // The template must produce a RectTransform as the object's transform, not a plain one with
    // the values lost.
    ASSERT_TRUE(r);
    Vector3 w[4];
    r->GetWorldCorners(w);
    // The anchors span the canvas's width, so a size of 0 still gives 1080. With the pivot at the
    // bottom the panel rises from 40 to 340.
    EXPECT_TRUE(Near({w[0].x, w[0].y}, {0, 40}));
    EXPECT_TRUE(Near({w[2].x, w[2].y}, {1080, 340}));
}

struct ScaleCase {
    int width, height;
    float match;  // as the window manager picks it: 1 when the screen is wider than the design
    float factor;
};

TEST_F(RectTransformTest, CanvasScaleFactorsForPhoneAndTabletScreens) {
    const ScaleCase cases[] = {
        {1080, 1920, 0, 1.0f},
        {1080, 2400, 0, 1.0f},
        {1536, 2048, 1, 2048.0f / 1920.0f},
        {540, 960, 0, 0.5f},
    };
    for (const auto& c : cases) {
        Screen::width = c.width;
        Screen::height = c.height;
        // A match of 0 takes the width ratio and 1 the height ratio. At 1080 × 2400 the width
        // gives 1.0 however tall the screen is.
        scaler->matchWidthOrHeight = c.match;
        Settle();
        EXPECT_NEAR(canvas->scaleFactor(), c.factor, 1e-5) << c.width << "x" << c.height;
        auto* root = canvas->rectTransform();
        // The canvas is measured in design units: 540 × 960 pixels at a factor of 0.5 is 1080 ×
        // 1920.
        EXPECT_TRUE(Near(root->rect().size(), Vector2(c.width, c.height) / c.factor));
        Vector3 w[4];
        root->GetWorldCorners(w);
        EXPECT_TRUE(Near({w[2].x, w[2].y}, {static_cast<float>(c.width), static_cast<float>(c.height)}))
            << "the canvas covers the screen in pixels";
    }
    // A blend sits between the two in log space.
    Screen::width = 1536;
    Screen::height = 2048;
    scaler->matchWidthOrHeight = 0.5f;
    // Half way in log space is the geometric mean: the ratios 1.422 and 1.067 give about 1.232,
    // where a plain average would give 1.244.
    EXPECT_NEAR(scaler->ComputeScaleFactor({1536, 2048}, 96), std::sqrt((1536.0f / 1080) * (2048.0f / 1920)),
                1e-5);
    scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
    // Expand takes the smaller of the two ratios, so the match of 0.5 still set above has no
    // effect.
    EXPECT_NEAR(scaler->ComputeScaleFactor({1536, 2048}, 96), 2048.0f / 1920, 1e-5);
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 2;
    // At constant pixel size the screen is ignored: even a 1 × 1 screen gives the factor that was
    // set.
    EXPECT_EQ(scaler->ComputeScaleFactor({1, 1}, 96), 2);
}

}  // namespace
}  // namespace engine::uitest
