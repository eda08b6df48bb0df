/*
 * Sends scripted taps, drags and touches at small canvases and checks which object ends up
 * receiving them. A test places its rects, queues input at screen points worked out from them,
 * runs a few frames so the input is delivered, and then reads what was recorded. Button clicks go
 * by name into one list shared by the whole test, so it has to be cleared between steps that are
 * judged separately. Two small components record the rest: one counts drag callbacks and the other
 * offers a method that JSON content can call by name. The last test sends no input and checks the
 * positions that layout groups give their children.
 */
#include "UiTestSupport.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"

namespace engine::uitest {
namespace {

/// Records drags on its object.
class DragProbe : public UIBehaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    GP_OBJECT(DragProbe, UIBehaviour)
public:
    // Plain counters: the probe does nothing with the event data, and implementing the three
    // interfaces is what lets it receive a drag.
    int begins = 0, drags = 0, ends = 0;
    void OnBeginDrag(PointerEventData&) override { ++begins; }
    void OnDrag(PointerEventData&) override { ++drags; }
    void OnEndDrag(PointerEventData&) override { ++ends; }
};
GP_REGISTER(DragProbe, "DragProbe", "Test.DragProbe") {}

/// A method callable by name from a content-wired click.
class ClickTarget : public Component {
    GP_OBJECT(ClickTarget, Component)
public:
    std::string got;
    // Appends rather than assigns, so a call made twice would show up as "okok".
    void OnTapped(const std::string& s) { got += s; }
};
GP_REGISTER(ClickTarget, "ClickTarget", "Test.ClickTarget") {
    // Content finds a method by this string; the C++ member alone is not enough for a click to
    // reach it.
    t.Method("OnTapped", &ClickTarget::OnTapped);
}

class EventRoutingTest : public UiTest {
protected:
    // Makes a button whose clicks are logged under its name. The listener keeps the raw name
    // pointer, so pass a string literal or something else that outlives the button.
    Button* MakeButton(const char* name, Vector2 pos, Vector2 size, Transform* parent = nullptr) {
        auto* r = Rect(name, parent, {0, 0}, {0, 0}, pos, size, {0, 0});
        r->gameObject()->AddComponent<Image>();
        auto* b = r->gameObject()->AddComponent<Button>();
        b->onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) Frame();
    }
    // Names in the order the clicks arrived, with repeats kept, so tests can check both order and
    // count.
    std::vector<std::string> clicks;
};

TEST_F(EventRoutingTest, TopmostTargetWinsAndTheClickCarriesTheObject) {
    MakeButton("Btn_Under", {100, 100}, {200, 200});
    Button* over = MakeButton("Btn_Over", {150, 150}, {200, 200});
    std::string clickedName;
    // The current click is read inside the callback, while the click is being handled, and its
    // object's name is copied out for the check below.
    over->onClick.AddListener([&] { clickedName = over->currentClick()->pointerClick->name(); });
    // The buttons span 100..300 and 150..350 on both axes: (200, 200) lies in both, while (120,
    // 120) lies in the lower one alone.
    ScriptedInput::Get().Tap({200, 200});
    Run(3);
    EXPECT_EQ(clicks, std::vector<std::string>{"Btn_Over"}) << "the later sibling draws on top";
    EXPECT_EQ(clickedName, "Btn_Over");
    clicks.clear();
    ScriptedInput::Get().Tap({120, 120});
    Run(3);
    EXPECT_EQ(clicks, std::vector<std::string>{"Btn_Under"});
    clicks.clear();
    // Moving the upper button to the front of the sibling list puts it underneath, so the same tap
    // now reaches the other one.
    over->transform()->SetAsFirstSibling();
    ScriptedInput::Get().Tap({200, 200});
    Run(3);
    EXPECT_EQ(clicks, std::vector<std::string>{"Btn_Under"}) << "sibling order is draw order";
}

TEST_F(EventRoutingTest, BlockingCanvasGroupAndDisabledButtons) {
    Button* b = MakeButton("Btn_Play", {100, 100}, {200, 200});
    // A full-screen cover above the button.
    auto* cover = Rect("Cover", nullptr, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    cover->gameObject()->AddComponent<Image>();
    // A new group blocks raycasts until told otherwise, so the cover still takes the first tap.
    auto* group = cover->gameObject()->AddComponent<CanvasGroup>();
    ScriptedInput::Get().Tap({150, 150});
    Run(3);
    EXPECT_TRUE(clicks.empty()) << "the cover takes the tap";
    group->set_blocksRaycasts(false);
    ScriptedInput::Get().Tap({150, 150});
    Run(3);
    EXPECT_EQ(clicks.size(), 1u) << "a group that does not block lets the tap through";
    clicks.clear();
    b->set_interactable(false);
    // The state is checked with no frame in between: it changes as soon as the flag does.
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Disabled);
    ScriptedInput::Get().Tap({150, 150});
    Run(3);
    EXPECT_TRUE(clicks.empty()) << "a disabled button does not click";
    b->set_interactable(true);
    // This group sits on the canvas object itself, an ancestor of the button, whose own flag has
    // just been set back to true.
    auto* parentGroup = canvas->gameObject()->AddComponent<CanvasGroup>();
    parentGroup->set_interactable(false);
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Disabled)
        << "a group above disables too";
    ScriptedInput::Get().Tap({150, 150});
    Run(3);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(EventRoutingTest, AButtonScaledToNothingTakesNoTapAnywhere) {
    // A list keeps its spare rows active at a zero scale: their buttons must not catch the
    // taps meant for what is drawn, wherever the tap lands.
    MakeButton("Btn_Shown", {100, 100}, {200, 200});
    auto* spare = Rect("SpareRow", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1080, 400});
    // Fills the whole row and comes later in draw order than the shown button, so it would win
    // wherever it counted as hit.
    MakeButton("Btn_Spare", {0, 0}, {1080, 400}, spare->transform());
    // At zero scale all four corners fall on the row's pivot at (540, 960), and no inverse exists
    // to map a screen point back into the row.
    spare->transform()->set_localScale(Vector3::Zero());
    ScriptedInput::Get().Tap({150, 150});
    Run(3);
    EXPECT_EQ(clicks, std::vector<std::string>{"Btn_Shown"});
    clicks.clear();
    ScriptedInput::Get().Tap({540, 960});  // where the spare row collapsed
    Run(3);
    EXPECT_TRUE(clicks.empty());
    // Flat in depth only, a rect still shows on screen and takes its taps.
    spare->transform()->set_localScale({1, 1, 0});
    ScriptedInput::Get().Tap({540, 960});
    Run(3);
    EXPECT_EQ(clicks, std::vector<std::string>{"Btn_Spare"});
}

TEST_F(EventRoutingTest, DragVersusClick) {
    auto* area = Rect("Area", nullptr, {0, 0}, {0, 0}, {0, 0}, {600, 600}, {0, 0});
    area->gameObject()->AddComponent<Image>();
    auto* probe = area->gameObject()->AddComponent<DragProbe>();
    // The button does not handle drags itself, so a drag that starts on it goes to the probe on
    // its parent.
    MakeButton("Btn_Row", {100, 100}, {200, 200}, area);
    ScriptedInput::Get().Drag({150, 150}, {150, 155}, 2);  // 5 px: under the threshold
    Run(5);
    EXPECT_EQ(clicks.size(), 1u) << "a small wobble is still a click";
    EXPECT_EQ(probe->begins, 0);
    clicks.clear();
    // The path ends at y 250, still inside the button's 100..300, so the missing click is due to
    // the drag and not to leaving the button.
    ScriptedInput::Get().Drag({150, 150}, {150, 250}, 4);
    Run(7);
    EXPECT_TRUE(clicks.empty()) << "a drag of the parent cancels the click";
    EXPECT_EQ(probe->begins, 1);
    // A lower bound: of the four steps, one may be used up in starting the drag.
    EXPECT_GE(probe->drags, 3);
    EXPECT_EQ(probe->ends, 1);
}

TEST_F(EventRoutingTest, MultiTouchPointersAreIndependentAndPressTintsTheButton) {
    Button* a = MakeButton("A", {0, 0}, {100, 100});
    MakeButton("B", {500, 0}, {100, 100});
    a->colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    // With no fade the pressed tint applies at once, so it can be compared exactly two frames
    // after the press.
    a->colors.fadeDuration = 0;
    ScriptedInput::Get().Press({50, 50}, 1);
    ScriptedInput::Get().Press({550, 50}, 2);
    Run(2);
    EXPECT_EQ(a->currentSelectionState(), Selectable::SelectionState::Pressed);
    EXPECT_EQ(a->targetGraphic->tintColor(), Color(0.5f, 0.5f, 0.5f, 1));
    // Released in the opposite order to the presses, and the clicks follow the releases: B, then
    // A.
    ScriptedInput::Get().Release({550, 50}, 2);
    ScriptedInput::Get().Release({50, 50}, 1);
    Run(3);
    EXPECT_EQ(clicks, (std::vector<std::string>{"B", "A"}));
}

TEST_F(EventRoutingTest, ContentWiredClickCallsRegisteredMethodsOnly) {
    // The calls as a list, and as the editor writes an event.
    for (const char* onClick : {R"([{"target": {"ref": ""}, "method": "OnTapped", "argument": "ok"},
                                    {"target": {"ref": ""}, "method": "NotRegistered"}])",
                                R"({"persistentCalls": [{"target": {"ref": ""}, "method": "OnTapped", "argument": "ok"},
                                    {"target": {"ref": ""}, "method": "NotRegistered"}]})"}) {
        auto j = nlohmann::json::parse(
            R"({"name": "Win", "components": [{"$type": "RectTransform"}, {"$type": "ClickTarget"}],
          "children": [{"name": "Btn_Ok", "components": [
            {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [100, 100]},
            {"$type": "Image", "color": [1, 0, 0, 1]},
            {"$type": "Button"}]}]})");
        // Component 2 of the child is its Button, after the RectTransform and the Image. Both
        // forms of the event hold the same two calls, so both must give the same result.
        j["children"][0]["components"][2]["onClick"] = nlohmann::json::parse(onClick);
        FieldReadContext ctx("UI/Win.json");
        GameObject* win = ObjectTree::Build(j, canvas->transform(), ctx);
        ASSERT_TRUE(win);
        // The unregistered method name is not a load error: the window still builds, and the call
        // beside it still runs.
        EXPECT_TRUE(ctx.Ok()) << (ctx.Errors().empty() ? "" : ctx.Errors()[0]);
        // Puts the window's bottom-left corner at the canvas's, so the 100 × 100 button lies under
        // the tap at (50, 50).
        win->GetComponent<RectTransform>()->Set({0, 0}, {0, 0}, {0, 0}, {1000, 1000}, {0, 0});
        ScriptedInput::Get().Tap({50, 50});
        Run(3);
        EXPECT_EQ(win->GetComponent<ClickTarget>()->got, "ok") << onClick;
        // The window is destroyed and a frame run before the next form is built, since the next
        // window goes in the same place.
        Destroy(win);
        Run(1);
    }
}

TEST_F(EventRoutingTest, RectMaskClipsPointersAndGivesTheClipRect) {
    auto* mask = Rect("Viewport", nullptr, {0, 0}, {0, 0}, {100, 100}, {200, 200}, {0, 0});
    mask->gameObject()->AddComponent<RectMask2D>();
    Button* b = MakeButton("Btn_Half", {150, 0}, {200, 200}, mask);  // half outside the mask
    ::engine::Rect clip;
    ASSERT_TRUE(b->targetGraphic->GetClipRect(clip));
    // The clip is the mask's full rect, not its overlap with the button, which is x 150..300 and y
    // 100..200. The type is written with its namespace because the tests' Rect helper hides the
    // short name.
    EXPECT_EQ(clip, ::engine::Rect(100, 100, 200, 200));
    ScriptedInput::Get().Tap({350, 150});  // on the button, outside the mask
    Run(3);
    EXPECT_TRUE(clicks.empty());
    ScriptedInput::Get().Tap({270, 150});
    Run(3);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(EventRoutingTest, LayoutGroupsPlaceTheirChildren) {
    auto* col = Rect("Column", nullptr, {0, 0}, {0, 0}, {0, 0}, {300, 500}, {0, 0});
    auto* v = col->gameObject()->AddComponent<VerticalLayoutGroup>();
    // Left, right, top, bottom: the rows run from x 10 to 290, and the first one starts 20 below
    // the top.
    v->padding = {10, 10, 20, 0};
    v->spacing = 5;
    // Without this the rows would share out the spare height instead of keeping their preferred
    // 100.
    v->childForceExpandHeight = false;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i) {
        // The rows start at 10 × 10, so the sizes checked below can only come from the layout.
        auto* r = Rect("row", col, {0, 0}, {0, 0}, {0, 0}, {10, 10});
        auto* le = r->gameObject()->AddComponent<LayoutElement>();
        le->preferredHeight_ = 100;
        rows.push_back(r);
    }
    Settle();
    Vector3 w[4];
    for (int i = 0; i < 3; ++i) {
        rows[i]->GetWorldCorners(w);
        // Each row takes 100 plus 5 of spacing, which puts the tops at 480, 375 and 270.
        EXPECT_NEAR(w[1].y, 500 - 20 - i * 105, 1e-3) << "row " << i << " top";
        EXPECT_NEAR(w[0].x, 10, 1e-3);
        EXPECT_NEAR(w[2].x, 290, 1e-3) << "width is controlled and expanded";
    }
    // With the middle row gone, the third moves up into its slot, from 270 to 375.
    rows[1]->gameObject()->SetActive(false);
    Settle();
    rows[2]->GetWorldCorners(w);
    EXPECT_NEAR(w[1].y, 500 - 20 - 105, 1e-3) << "an inactive child leaves the layout";

    auto* grid = Rect("Grid", nullptr, {0, 0}, {0, 0}, {0, 0}, {250, 400}, {0, 0});
    auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
    // Two cells and a gap take 210 of the 250 width; a third would need 320. Cell 3 therefore
    // starts at x 100 + 10, with its top 50 + 10 below the grid's top.
    g->cellSize = {100, 50};
    g->spacing = {10, 10};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Rect("cell", grid, {0, 0}, {0, 0}, {0, 0}, {1, 1}));
    Settle();
    cells[3]->GetWorldCorners(w);  // two columns fit: cell 3 is row 1, column 1
    EXPECT_NEAR(w[0].x, 110, 1e-3);
    EXPECT_NEAR(w[1].y, 400 - 60, 1e-3);
}

}  // namespace
}  // namespace engine::uitest
