// tests/e2e/ToolkitWindowTest.cpp
// The whole game with a sample window of the tests' own: opened through the window manager,
// answered by a finger on its game button, and seen halfway through its open transition.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTree.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/foundation/VxLerpAnimation.h"
#include "game/framework/AudioManager.h"
#include "game/framework/UIAnimationRoot.h"
#include "game/framework/UIManager.h"
#include "game/ui/UIContentRecycleScrollViewList.h"
#include "game/ui/VxBaseButton.h"
#include "sdk/haptics/HapticFeedback.h"
#include "tests/e2e/GameBoot.h"

namespace game {

/// The sample window: a dimmed screen, a panel that scales from 0.8 and fades in over
/// 0.4 s, and a game button that closes it.
class UITapSample : public UIAnimationRoot {
    GP_OBJECT(UITapSample, UIAnimationRoot)
};
GP_REGISTER(UITapSample, "UITapSample", "Tests.UITapSample") {}

/// A sample list: 60 rows, every third a tall one, each labelled with its row.
class UISampleList : public UIContentRecycleScrollViewList {
    GP_OBJECT(UISampleList, UIContentRecycleScrollViewList)
public:
    // The rows are made here, not while the window loads, so a test has to run a frame after
    // opening the window before it reads Count or ItemList.
    void Start() override { Init(60); }
    // Rows 1, 4, 7 and so on up to 58 are tall, 20 of the 60; row 30, which the scroll test jumps
    // to, is a small one.
    static bool Tall(int row) { return row % 3 == 1; }

protected:
    // Fills in the row's key and size first, then passes the key on to OnCreateAfter. The row
    // keeps the Size it came with if no template answers to the key.
    VirtualListItem* _OnCreateItem(UIContentRecycleScrollViewList*, int row, VirtualListItem* item) override {
        // The key has to equal the name of a template object in kSampleList, because the template
        // is looked up by it and the last test compares view names with it.
        item->ItemKey = Tall(row) ? "Tall" : "Small";
        // The size is read from the template's own rect, so a height changed in the JSON (140 or
        // 380) needs no change here.
        if (UIContentScrollViewItem* t = GetItemOnly(item->ItemKey)) item->Size = t->rt()->rect().size();
        OnCreateAfter(item->ItemKey, row);
        return item;
    }
    // Index and label are both written on every call, so a view that showed another row before
    // keeps nothing of it.
    void _OnItemChange(UIContentScrollViewItem* view, int row) override {
        view->ItemIndex = row;
        if (auto* go = engine::ObjectTree::Resolve(view->gameObject(), "Label"))
            go->GetComponent<engine::Text>()->set_text("Row " + std::to_string(row));
    }
};
GP_REGISTER(UISampleList, "UISampleList", "Tests.UISampleList") {}

}  // namespace game

namespace gridpark::e2e {
namespace {

// Refs are paths below the window's root, such as "Panel/Btn_Close/Label", and the tests find
// objects by the same paths, so renaming a node means changing both. The root's name must stay
// equal to the type given to OpenSample, which recognises the window by it. The scale range 0.8 to
// 1 and the colours are repeated as numbers in the screenshot test.
const char* kSampleWindow = R"({
 "name": "UITapSample",
 "components": [
  {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  {"$type": "UITapSample", "uIAnimationRes": {"ref": "", "type": "UITweenRes_LerpSignle"}},
  {"$type": "UITweenRes_LerpSignle", "tween": {"ref": "Panel", "type": "VxLerpAnimation"}}
 ],
 "children": [
  {"name": "Dim", "components": [
    {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    {"$type": "Image", "color": {"r": 0, "g": 0, "b": 0, "a": 0.6}}]},
  {"name": "Panel", "components": [
    {"$type": "RectTransform", "sizeDelta": [860, 900]},
    {"$type": "Image", "color": "#FFF4DC"},
    {"$type": "CanvasGroup"},
    {"$type": "VxLerpTransform", "type": 4, "scaleData": [[0.8, 0.8, 1], [1, 1, 1]]},
    {"$type": "VxLerpCanvasGroup"},
    {"$type": "VxLerpAnimation", "autoPlay": false, "time": 0.4, "loop": 1,
     "groupNode": [{"lerp": {"ref": "Panel", "type": "VxLerpTransform"}},
                   {"lerp": {"ref": "Panel", "type": "VxLerpCanvasGroup"}}]}
   ],
   "children": [
    {"name": "Title", "components": [
      {"$type": "RectTransform", "anchoredPosition": [0, 330], "sizeDelta": [760, 110]},
      {"$type": "Text", "text": "Sample window", "fontSize": 80, "alignment": 4, "color": "#2B2F48",
       "raycastTarget": false}]},
    {"name": "Btn_Close", "components": [
      {"$type": "RectTransform", "anchoredPosition": [0, -300], "sizeDelta": [520, 170]},
      {"$type": "Image", "color": "#3CB371"},
      {"$type": "VxGameButton", "graphics": [{"ref": "Panel/Btn_Close/Label", "type": "Text"}],
       "colors": {"pressedColor": {"r": 0.6, "g": 0.6, "b": 0.6, "a": 1}},
       "onClick": [{"target": {"ref": ""}, "component": "UITapSample", "method": "Close"}]}
     ],
     "children": [
      {"name": "Label", "components": [
        {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"$type": "Text", "text": "Close", "fontSize": 64, "alignment": 4, "color": "#FFFFFF",
         "raycastTarget": false}]}]}]}]})";

/// A sample list window: 60 rows of two heights (140 and 380) in a scroll view of 1400.
const char* kSampleList = R"({
 "name": "UIListSample",
 "components": [
  {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  {"$type": "UIRoot"}
 ],
 "children": [
  {"name": "Scroll", "components": [
    {"$type": "RectTransform", "sizeDelta": [900, 1400]},
    {"$type": "Image", "color": "#1B1E33"},
    {"$type": "RectMask2D"},
    {"$type": "ScrollRect", "content": {"ref": "Scroll/Content"}, "horizontal": false, "movementType": 2},
    {"$type": "UISampleList", "scrollRect": {"ref": "Scroll"}, "Container": {"ref": "Scroll/Content"},
     "templates": [{"item": {"ref": "Scroll/Content/Small"}}, {"item": {"ref": "Scroll/Content/Tall"}}]}
   ],
   "children": [
    {"name": "Content", "components": [
      {"$type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]}],
     "children": [
      {"name": "Small", "components": [
        {"$type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [860, 140]},
        {"$type": "Image", "color": "#FFC83D"},
        {"$type": "UIContentScrollViewItem"}],
       "children": [{"name": "Label", "components": [
         {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, 0]},
         {"$type": "Text", "text": "", "fontSize": 56, "alignment": 3, "color": "#2B2F48", "raycastTarget": false}]}]},
      {"name": "Tall", "components": [
        {"$type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [860, 380]},
        {"$type": "Image", "color": "#56B4E9"},
        {"$type": "UIContentScrollViewItem"}],
       "children": [{"name": "Label", "components": [
         {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, 0]},
         {"$type": "Text", "text": "", "fontSize": 56, "alignment": 3, "color": "#FFFFFF", "raycastTarget": false}]}]}
     ]}]}]})";

/// The shipped content with the sample windows beside the game's own.
fs::path SampleContent() {
    // Works on a temporary copy, so the sample windows are never written into the shipped content
    // folder.
    fs::path root = TempFolder("content");
    // The copy comes before the writes: it brings the UI folder along, and an ofstream does not
    // create missing folders.
    fs::copy(GRIDPARK_CONTENT_DIR, root, fs::copy_options::recursive);
    // The unnamed stream closes at the end of the statement, so the file is complete on disk
    // before a game boots on it.
    std::ofstream(root / "UI" / "UITapSample.json") << kSampleWindow;
    std::ofstream(root / "UI" / "UIListSample.json") << kSampleList;
    return root;
}

/// One run of the game on the sample content: its folders, its options (offscreen frames when
/// `shots`), and at the end the frames kept where GRIDPARK_E2E_SHOTS says.
struct SampleRun {
    // With `shots` false, `frames` stays an empty path and the screenshot option keeps its
    // default; the destructor tells the two kinds of run apart by that empty path.
    explicit SampleRun(bool shots) : data(TempFolder("data")), content(SampleContent()) {
        options.dataDir = data.string();
        options.contentDir = content.string();
        if (!shots) return;
        frames = TempFolder("shots");
        options.screenshot = (frames / "unused.png").string();  // the offscreen GL path
        // "1080x2340" sets both sizes, "1080" alone changes just the width, and text that does not
        // start with a number leaves both as they were.
        if (const char* size = std::getenv("GRIDPARK_E2E_SIZE"))  // another phone size, to look at
            std::sscanf(size, "%dx%d", &options.width, &options.height);
    }
    // Runs on an early return from a failed ASSERT too, so frames taken up to then are still kept.
    // The tests hold their GameBoot in an inner block, which ends the game before its folders are
    // deleted here.
    ~SampleRun() {
        // Has to come before the removal below, which deletes the frames. Files of the same name
        // from an earlier run are overwritten.
        if (const char* keep = std::getenv("GRIDPARK_E2E_SHOTS"); keep && *keep && !frames.empty())
            fs::copy(frames, keep, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        for (const fs::path& p : {data, content, frames})
            if (!p.empty()) fs::remove_all(p);
    }
    // Members are initialised in this order, whatever the constructor's list says.
    fs::path data, content, frames;
    AppOptions options;
};

/// Boots into the game scene with its first level on the board.
bool BootToBoard(GameBoot& game) {
    // If Start fails the wait is skipped and the result is false; otherwise the result is whether
    // the board was ready within the limit of 1200.
    return game.Start() && game.RunUntil(
                               [] {
                                   // Fetched again on each check, since there may be no controller
                                   // yet in the first ones.
                                   game::GameController* flow = GameBoot::Controller();
                                   // Each pointer is tested before it is followed, so the order of
                                   // these terms matters. Waiting for touch to be enabled also
                                   // means that a cover seen after OpenSample comes from the
                                   // sample window and not from the boot.
                                   return flow && !flow->LevelLock && GameBoot::Board() &&
                                          GameBoot::Board()->levelData && game::UIManager::instance &&
                                          !game::UIManager::instance->DisableUITouch();
                               },
                               60 * 20);
}

// Opens a window by type and waits for it to turn up in the manager's list; returns null if it
// does not within the limit. It does not wait for the open animation, which the callers rely on to
// catch the window while it is still moving.
game::UIRoot* OpenSample(GameBoot& game, const std::string& type = "UITapSample") {
    game::UIManager::instance->OpenUI(type);
    game::UIRoot* window = nullptr;
    game.RunUntil(
        [&] {
            // Empty entries are skipped. There is no break, so of several windows with the same
            // name the last in the list is returned.
            for (const auto& w : game::UIManager::instance->uiList)
                if (w && w->gameObject()->name() == type) window = w.get();
            return window != nullptr;
        },
        60);
    // A plain pointer that does not own the window, so it must not be used once the window has
    // closed.
    return window;
}

TEST(ToolkitWindowTest, AGameButtonTappedThroughTheEventSystemClosesItsWindow) {
    SampleRun run(false);
    {
        GameBoot game(run.options);
        ASSERT_TRUE(BootToBoard(game));
        game::UIRoot* window = OpenSample(game);
        ASSERT_NE(window, nullptr) << "the sample window opened";
        EXPECT_TRUE(game::UIManager::instance->DisableUITouch()) << "covered while it animates";
        // The free TapButton is tried at once and is expected to fail under the cover; the member
        // function of the same name, used below, waits first.
        EXPECT_FALSE(TapButton("Panel/Btn_Close"))
            << "the cover takes the tap while the window opens";
        // Taken while the window is alive: the Ref turns false when the object is destroyed, which
        // the plain `window` pointer could not show.
        engine::Ref<engine::GameObject> windowObject(window->gameObject());

        // Pulses are cleared and the sounds in use counted just before the tap, so whatever the
        // boot and the opening left behind is not put down to the button.
        sdk::HapticFeedback::ClearPulses();
        const size_t soundsBefore = game::AudioManager::instance->usingNodes().size();
        ASSERT_TRUE(game.TapButton("Panel/Btn_Close"));  // waits for the open animation to end
        EXPECT_FALSE(game::UIManager::instance->DisableUITouch()) << "the cover released";
        // An ASSERT, because the next line reads the first element.
        ASSERT_EQ(sdk::HapticFeedback::pulses().size(), 1u);
        EXPECT_EQ(sdk::HapticFeedback::pulses()[0].pattern, sdk::HapticFeedback::Pattern::LightImpact);
        EXPECT_EQ(game::AudioManager::instance->usingNodes().size(), soundsBefore + 1) << "the press sound";
        ASSERT_TRUE(game.RunUntil([&] { return !windowObject; }, 60)) << "closed through its close animation";
        EXPECT_FALSE(game::UIManager::instance->isExist("UITapSample"));
    }
}

TEST(ToolkitWindowTest, ScreenshotsOfTheOpenTransitionHalfwayAndAPressedButton) {
    SampleRun run(true);
    const fs::path& shots = run.frames;
    const AppOptions& options = run.options;
    {
        GameBoot game(options);
        ASSERT_TRUE(BootToBoard(game));
        game::UIRoot* window = OpenSample(game);
        ASSERT_NE(window, nullptr);
        engine::GameObject* panel = engine::ObjectTree::Resolve(window->gameObject(), "Panel");
        auto* anim = panel->GetComponent<game::VxLerpAnimation>();
        // Stops at the first check at or past 0.5, so the value caught is usually a little above
        // it.
        ASSERT_TRUE(game.RunUntil([&] { return anim->percent >= 0.5f; }, 30));
        // The expected scale is worked out from the progress actually reached: 0.5 gives 0.8 + 0.2
        // * 0.5 = 0.9, and 0.55 gives 0.91.
        const float p = anim->percent;
        const float scale = panel->transform()->localScale().x;
        const float alpha = panel->GetComponent<engine::CanvasGroup>()->alpha();
        EXPECT_GT(scale, 0.8f);
        EXPECT_LT(scale, 1.0f);
        EXPECT_NEAR(scale, 0.8f + 0.2f * p, 1e-3f);
        EXPECT_GT(alpha, 0.0f);
        EXPECT_LT(alpha, 1.0f);
        game.Frame();  // the frame drawn with this state
        EXPECT_TRUE(game.Screenshot(shots / "window-open-halfway.png"));
        // The panel's middle shows its cream blended over the dimmed game: neither the
        // dimmed game alone nor the opaque panel.
        auto mid = GameBoot::Pixel(options.width / 2, options.height / 2 + 40);
        // The cream is #FFF4DC, or 255, 244, 220. At an alpha of 0.5 it alone adds about 127 to
        // red, well over 60, while blue reaches 220 only once the panel is opaque, as the dimmed
        // game behind it is darker.
        EXPECT_GT(mid[0], 60) << "the panel shows";
        EXPECT_LT(mid[2], 220) << "not yet opaque";

        // Until the cover is released it would take the press in place of the button.
        ASSERT_TRUE(game.RunUntil([] { return !game::UIManager::instance->DisableUITouch(); }, 60));
        TapResult press = TapPointOf(FindInOpenWindows("Panel/Btn_Close"), "Panel/Btn_Close");
        ASSERT_TRUE(press) << press.error;
        // Pressed without a release, so the button is still held down when its state and the
        // screenshot are taken.
        engine::ScriptedInput::Get().Press(press.point);
        game.Frame();
        game.Frame();
        auto* button = FindInOpenWindows("Panel/Btn_Close")->GetComponent<game::VxGameButton>();
        EXPECT_EQ(button->currentSelectionState(), engine::Selectable::SelectionState::Pressed);
        EXPECT_TRUE(game.Screenshot(shots / "button-pressed.png"));
        // The label, an extra graphic of the button, is tinted with it: white times 0.6.
        auto* label = FindInOpenWindows("Panel/Btn_Close/Label")->GetComponent<engine::Graphic>();
        EXPECT_NEAR(label->color().r, 0.6f, 1e-3f);
        // The scripted finger is reached through Get() and not owned by this game, so it is
        // lifted, and a frame run to handle it, before the block ends.
        engine::ScriptedInput::Get().Release(press.point);
        game.Frame();
    }
}

TEST(ToolkitWindowTest, AMixedHeightListScrolledToTheMiddleDrawsEveryRowBand) {
    SampleRun run(true);
    const fs::path& shots = run.frames;
    const AppOptions& options = run.options;
    {
        GameBoot game(options);
        ASSERT_TRUE(BootToBoard(game));
        game::UIRoot* window = OpenSample(game, "UIListSample");
        ASSERT_NE(window, nullptr);
        game.Frame();  // the list sets its rows up before its first frame
        auto* list = engine::ObjectTree::Resolve(window->gameObject(), "Scroll")->GetComponent<game::UISampleList>();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->Count, 60);
        // A finger drags the list up, then it jumps to the middle row.
        TapResult at = TapPointOf(FindInOpenWindows("Scroll"), "Scroll");
        ASSERT_TRUE(at) << at.error;
        // Screen points run upwards, so adding 300 to y moves the finger up and the content with
        // it, which raises the content's anchored y.
        engine::ScriptedInput::Get().Drag(at.point, {at.point.x, at.point.y + 300}, 12);
        // Waits until the scripted drag has been played out; the frame after it lets the list
        // settle before the position is read.
        game.RunUntil([] { return engine::ScriptedInput::Get().idle(); }, 30);
        game.Frame();
        EXPECT_GT(list->Container->anchoredPosition().y, 100) << "the content followed the finger";
        // Rows 0 to 29 are twenty small and ten tall ones, 20 * 140 + 10 * 380 = 6600 units of row
        // height above row 30, so a jump that took all rows as equally high would land elsewhere.
        list->MovePanelToIndex(30, 0);
        game.Frame();
        game.Frame();
        EXPECT_TRUE(game.Screenshot(shots / "list-middle.png"));

        // Down the middle of the viewport every pixel is a row (yellow or blue), never the
        // list's dark background: no band of the viewport is left blank.
        engine::Vector3 c[4];
        // Corner 0 is the bottom left and corner 2 the top right, which gives the middle column
        // and the vertical range below.
        list->scrollRect->viewRect()->GetWorldCorners(c);
        const int x = static_cast<int>((c[0].x + c[2].x) / 2) + 150;  // right of the labels
        int blank = 0, rows = 0;
        // Two pixels are left out at each end, so a partly covered edge does not count as blank.
        for (int y = static_cast<int>(c[0].y) + 2; y < static_cast<int>(c[2].y) - 2; ++y) {
            auto p = GameBoot::Pixel(x, y);
            // The background #1B1E33 is 27, 30, 51 and falls under all three limits; the yellow
            // (255, 200, 61) and the blue (86, 180, 233) both exceed the red and green ones.
            if (p[0] < 60 && p[1] < 60 && p[2] < 80) ++blank;
            ++rows;
        }
        // Guards the next check, which would also pass if the loop had looked at no pixels.
        EXPECT_GT(rows, 200);
        EXPECT_EQ(blank, 0) << "pixels of the background between the rows";
        // And each row that crosses the viewport holds a view of its own template.
        const float top = list->Container->anchoredPosition().y, h = list->scrollRect->viewRect()->rect().height;
        for (const auto& row : list->ItemList) {
            // Rows that only touch an edge are skipped too. With top at 6600 and h at 1400, a row
            // starting at 8000 or ending at 6600 is outside and needs no view.
            if (row->Pos.y >= top + h || row->Pos.y + row->Size.y <= top) continue;
            ASSERT_NE(row->BindItem(), nullptr) << "row " << row->Id;
            // rfind from position 0 is a prefix test: a view named "Tall" plus some suffix passes
            // for the key "Tall", and one whose name starts with "Small" fails.
            EXPECT_EQ(row->BindItem()->gameObject()->name().rfind(row->ItemKey, 0), 0u) << "row " << row->Id;
        }
    }
}

}  // namespace
}  // namespace gridpark::e2e
