// The developer tools: the level keypad, the overlay's slide, the cheats that change live
// state without saving, the drop-downs filled at the end of the boot, the text wireframe,
// and that a release build has none of these types.
#include <gtest/gtest.h>

#include "engine/core/TypeInfo.h"

#ifdef GRIDPARK_DEVELOPMENT_BUILD

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "game/data/CarAssets.h"
#include "game/data/DataTables.h"
#include "game/data/LevelSetting.h"
#include "game/foundation/VxLerpBase.h"
#include "game/framework/NotifacitionManager.h"
#include "game/meta/devtools/GameDebug.h"
#include "game/meta/devtools/GameDebugUI.h"
#include "game/meta/devtools/GameDebugUI_LevelChoose.h"
#include "game/meta/devtools/TextMaterialTest.h"
#include "game/meta/devtools/TextMeshWireframe.h"
#include "tests/game/UiWorld.h"

namespace game::uitest {
namespace {

// Filled by the observer below and kept at namespace scope because the observer is a plain
// function with no fixture to write to. It outlives each test, so SetUp has to empty it.
std::vector<std::string> gameCmds;
void OnGameCmd(NotifyEvent& e) { gameCmds.push_back(e.Cmd); }

class DevToolsTest : public UiWorld {
protected:
    // The observer is registered before the overlay exists, so a command posted while the overlay
    // wakes would be recorded too. The ASSERT lines stop the setup early, because later lines
    // dereference what they check.
    void SetUp() override {
        UiWorld::SetUp();
        gameCmds.clear();
        NotifacitionManager::AddObserver(NotifyType::Msg_GameCmd, EventListenerDelegate(&OnGameCmd));
        // Dropping the singleton before asking for it again gives each test fresh level data, so a
        // type or index chosen by one test cannot reach the next.
        LevelSetting::I.reset();
        LevelSetting::GetInstance()->Init();
        auto overlay = engine::Resources::Load<engine::Template>("UI/GameDebug");
        ASSERT_TRUE(overlay);
        root = overlay->Instantiate(nullptr);
        ASSERT_TRUE(root);
        debug = root->GetComponent<GameDebug>();
        ASSERT_TRUE(debug && debug->debugUI && debug->uiAnimation);
        keypad = debug->debugUI->LevelChoose.get();
        ASSERT_TRUE(keypad);
        // The tester opens the cheat panel, then its keypad (each wakes when first shown).
        Child("Debug")->SetActive(true);
        EXPECT_FALSE(keypad->gameObject()->activeSelf()) << "the keypad starts hidden";
        keypad->gameObject()->SetActive(true);
    }
    void TearDown() override {
        // Built from the same function as in SetUp, so that it names the registration made there.
        // Without this, the next SetUp would register the function again and one post could be
        // recorded twice.
        NotifacitionManager::RemoveObserver(NotifyType::Msg_GameCmd, EventListenerDelegate(&OnGameCmd));
        LevelSetting::I.reset();
        UiWorld::TearDown();
    }
    // Feeds every key through the one entry point that digits, Back and Clear share, so a case can
    // mix them in one list, as {1, 2, kBack} does.
    void Type(std::initializer_list<int> keys) {
        for (int k : keys) keypad->InputNumber(k);
    }
    // The path is relative to the overlay's root and has to exist: the result of Find is
    // dereferenced at once.
    engine::GameObject* Child(const char* path) { return root->transform()->Find(path)->gameObject(); }

    engine::GameObject* root = nullptr;
    GameDebug* debug = nullptr;
    GameDebugUI_LevelChoose* keypad = nullptr;
};

constexpr int kBack = GameDebugUI_LevelChoose::kBack, kClear = GameDebugUI_LevelChoose::kClear;

TEST_F(DevToolsTest, TheKeypadTypesDigitsAndItsKeysAreLabelledInOrder) {
    struct Case {
        std::initializer_list<int> keys;
        const char* text;
    };
    const Case cases[] = {
        {{1, 2}, "12"},
        {{kBack}, ""},             // Back on an empty text does nothing
        {{1, 2, kBack}, "1"},
        {{4, 0, kClear}, ""},
        {{kClear, 0, 7}, "07"},
    };
    for (const Case& c : cases) {
        // The keypad is shared by all cases, so its text is emptied first; otherwise "12" from the
        // first case would still stand when Back is tried on an empty text.
        keypad->OnClear();
        Type(c.keys);
        EXPECT_EQ(keypad->text(), c.text);
        EXPECT_EQ(keypad->levelText->text(), c.text) << "the label shows the typed text";
    }
    engine::Transform* keys = keypad->ButtonRoot->transform();
    // Child order under ButtonRoot, which is also the order on screen: 1 to 9, then Clear, 0 and
    // Back, so 0 sits at index 10 and not at index 0.
    const char* labels[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "Clear", "0", "Back"};
    ASSERT_EQ(keys->childCount(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(keys->GetChild(i)->gameObject()->GetComponentInChildren<engine::Text>(true)->text(), labels[i]);
    // The Enter test picks an option by casting a LevelType to its index, so the options have to
    // stay in the order of the enum. A swapped pair would make the tester's choice select another
    // type.
    const auto& types = keypad->levelType->options;
    ASSERT_EQ(types.size(), 6u);
    EXPECT_EQ(types[2].text, "Challenge");
    EXPECT_EQ(types[4].text, "Mutistory");
}

TEST_F(DevToolsTest, EnterSetsTheTypeAndTheNormalIndexSavesAndResetsTheBoard) {
    // Without this the menu could rest at 0 from the start, and the check at the end that it slid
    // away would pass without any slide.
    debug->uiAnimation->Lerp(1, false, true);  // the menu shown, as a tester has it
    Type({1, 2});
    // The type is set to something other than Normal so that the two effects of Enter can be told
    // apart: the type follows the drop-down, while the typed 12 still goes to the Normal index.
    keypad->levelType->set_value(static_cast<int>(LevelType::Challenge));
    keypad->OnEnter();
    LevelSetting* levels = LevelSetting::GetInstance();
    EXPECT_EQ(levels->type, LevelType::Challenge);
    EXPECT_EQ(levels->GetLevelId(LevelType::Normal), 12) << "the number is the normal index whatever the type";
    EXPECT_EQ(levels->GetLevelId(LevelType::Challenge), 0);
    // One index for each of the six level types, joined by commas with Normal first. The typed 12
    // therefore changes the first field and leaves the other five at 0.
    EXPECT_EQ(engine::KeyValueStore::Main().GetString("LevelIds"), "12,0,0,0,0,0") << "saved";
    EXPECT_EQ(gameCmds, std::vector<std::string>{"GameReset"});
    EXPECT_FALSE(keypad->gameObject()->activeSelf());
    EXPECT_FALSE(Child("Debug")->activeSelf()) << "the keypad's grandparent hides";
    // Half a second is longer than a full slide, which the toggle test sees finished within 0.4 s.
    Seconds(0.5f);
    EXPECT_EQ(debug->uiAnimation->percent, 0) << "the menu slid away";
}

TEST_F(DevToolsTest, TextThatIsNoLevelNumberIsLoggedAndChangesNothing) {
    // Two ways for the text to fail as a number: nothing typed at all, and eleven nines,
    // 99999999999, which is far above the 2147483647 that a 32-bit int can hold.
    for (std::initializer_list<int> keys : {std::initializer_list<int>{}, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}}) {
        keypad->OnClear();
        Type(keys);
        // Emptied just before Enter so that the message found afterwards belongs to this pass and
        // not to the previous text.
        log.Clear();
        keypad->OnEnter();
        EXPECT_TRUE(log.Contains("is not a level number")) << keypad->text();
        EXPECT_EQ(LevelSetting::GetInstance()->GetLevelId(LevelType::Normal), 0);
        EXPECT_EQ(LevelSetting::GetInstance()->type, LevelType::Normal);
        EXPECT_TRUE(gameCmds.empty());
    }
}

// The slide is sampled at 0.1 s, where it has to be strictly between its ends, and again at 0.4 s
// in total, where it has to be complete. A second toggle in between must not turn it round.
TEST_F(DevToolsTest, TheMenuSlidesOnTogglesAndIgnoresThemWhileSliding) {
    engine::Transform* tab = Child("Menu/Acitve")->transform();
    debug->ToggleMenu();
    Seconds(0.1f);
    const float midway = debug->uiAnimation->percent;
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1);
    // The tab's arrow is mirrored by a negative x scale as soon as the slide begins, not when it
    // ends, and goes back to 1 for the hidden menu.
    EXPECT_EQ(tab->localScale().x, -1);
    debug->ToggleMenu();  // ignored: still sliding in
    Seconds(0.3f);
    // Had the second toggle been obeyed, the menu would be on its way back to 0 by now instead of
    // resting at 1.
    EXPECT_EQ(debug->uiAnimation->percent, 1);
    EXPECT_EQ(tab->localScale().x, -1);
    // The Tab key toggles too.
    engine::Input::FeedKey(engine::KeyCode::Tab, true);
    // The key has to be down while a frame runs for the overlay to see it. It is released before
    // the slide is waited out, so one press stands for one toggle.
    Frames(1);
    engine::Input::FeedKey(engine::KeyCode::Tab, false);
    Seconds(0.4f);
    EXPECT_EQ(debug->uiAnimation->percent, 0);
    EXPECT_EQ(tab->localScale().x, 1);
}

TEST_F(DevToolsTest, CheatsChangeLiveStateWithoutSaving) {
    GameDefine::PlayerPower = 5;  // at the cap of 5
    GameDefine::money = 10;
    GameDefine::PlayerTicket = 1;
    GameDebugUI* cheats = debug->debugUI.get();
    for (const char* button : {"AddPower", "AddMoney", "AddVideoTicket", "RemoveAds", "MaxCmp", "Nothing"})
        cheats->OnClick(button);
    EXPECT_EQ(GameDefine::PlayerPower, 5) << "clamped to the cap";
    EXPECT_EQ(GameDefine::money, 10 + 9999);
    // The live counters moved, yet the loop below finds no key for them in the store. A cheat that
    // saved would leave the tester's altered values in place after a restart.
    EXPECT_EQ(GameDefine::PlayerTicket, 1 + 999);
    EXPECT_TRUE(player.isRemoveAds);
    for (const char* key : {"PlayerPower", "Money", "PlayerTicket"})
        EXPECT_FALSE(engine::KeyValueStore::Main().HasKey(key)) << key << " is not saved";
    // Checked before the jump so that the single "GameReset" at the end can come from nothing but
    // JumpLevel.
    EXPECT_TRUE(gameCmds.empty());

    cheats->levelDropDown->set_value(3);
    // Boss is set first to make the change visible: the jump has to switch back to Normal, then
    // store the drop-down's 3 as the Normal index.
    LevelSetting::GetInstance()->type = LevelType::Boss;
    cheats->OnClick("JumpLevel");
    EXPECT_EQ(LevelSetting::GetInstance()->type, LevelType::Normal);
    EXPECT_EQ(engine::KeyValueStore::Main().GetString("LevelIds"), "3,0,0,0,0,0");
    EXPECT_EQ(gameCmds, std::vector<std::string>{"GameReset"});
}

TEST_F(DevToolsTest, TheEndOfTheBootFillsTheDropDowns) {
    GameDebugUI* cheats = debug->debugUI.get();
    // Placed in a scene loaded after the boot, the panel fills them when it is made.
    EXPECT_FALSE(cheats->skinDropDown->options.empty());
    EXPECT_EQ(cheats->gameModeDropDown->options.size(), 2u);
    // Emptied so that the cars found after the post must come from the message. The game mode list
    // is left full on purpose: it held two entries before and must hold the same two after, so a
    // refill replaces and does not append.
    cheats->skinDropDown->ClearOptions();
    NotifacitionManager::Post(NotifyType::Msg_System, "InitLoadOver");
    std::vector<std::string> cars;
    // The expected names are read from the same table the game uses, in row order, so adding a car
    // needs no change here but the drop-down must keep the table's order.
    for (const data::CarAssets& row : data::DataTables::I->GetArray<data::CarAssets>()) cars.push_back(row.car);
    // Two empty lists would compare equal below, so a table without rows has to fail here.
    ASSERT_FALSE(cars.empty());
    auto texts = [](const engine::Dropdown& d) {
        std::vector<std::string> out;
        for (const auto& o : d.options) out.push_back(o.text);
        return out;
    };
    EXPECT_EQ(texts(*cheats->skinDropDown), cars);
    EXPECT_EQ(texts(*cheats->gameModeDropDown), (std::vector<std::string>{"MoveCount", "Timer"}));
    EXPECT_EQ(texts(*cheats->GroundMatDropDown), (std::vector<std::string>{"Default", "New Material 1", "New Material 2"}));
}

// The edges lie over the text on screen: positions in 0..1 across the screen.
TEST_F(DevToolsTest, TheWireframeLiesOverTheTextOnScreen) {
    auto* holder = engine::GameObject::Create("Wireframe");
    auto* wireframe = holder->AddComponent<TextMeshWireframe>();
    auto* label = engine::GameObject::Create("Label", canvas->transform());
    auto* rt = label->AddComponent<engine::RectTransform>();
    rt->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 100}, {0.5f, 0.5f});
    auto* text = label->AddComponent<engine::Text>();
    text->set_text("AB");
    text->set_fontSize(60);
    wireframe->AddText(text);
    Frames(2);
    wireframe->Render();
    const auto& lines = wireframe->lineVertices();
    // The loop below would check nothing on an empty list and pass.
    ASSERT_FALSE(lines.empty());
    engine::Vector3 c[4];
    rt->GetWorldCorners(c);
    const float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    // Twelve pixels as a share of the width, then used on both axes. On a screen 1000 wide and
    // 2000 high it is 0.012, which is 12 pixels across but 24 down.
    const float slack = 12.0f / w;  // the glyphs' padding and the line's own width
    for (const auto& v : lines) {
        // Corners 0 and 2 are opposite, the lowest and the highest x and y of the label. Dividing
        // by the screen's size brings them to the same 0..1 range as the line vertices.
        EXPECT_GE(v.position.x, c[0].x / w - slack);
        EXPECT_LE(v.position.x, c[2].x / w + slack);
        EXPECT_GE(v.position.y, c[0].y / h - slack);
        EXPECT_LE(v.position.y, c[2].y / h + slack);
        EXPECT_EQ(v.color.r, 255);
    }
    const size_t redOnly = lines.size();
    // Index 0 is the text added above. Its UV edges need as many vertices as its outline, hence
    // exactly double; lines left over from the previous Render would make the count larger.
    wireframe->DrawUIId = 0;
    wireframe->Render();
    EXPECT_EQ(wireframe->lineVertices().size(), 2 * redOnly) << "the chosen text adds its UV edges";
}

TEST(TextMaterialTestName, DropsTheInstanceSuffixAndTrims) {
    EXPECT_EQ(TextMaterialTest::DisplayName("Text/Default (Instance)"), "Text/Default");
    // Repeated suffixes all go, not just the last, and the spaces left around the name go with
    // them. A name of nothing but spaces ends up empty.
    EXPECT_EQ(TextMaterialTest::DisplayName("  Outline (Instance) (Instance)"), "Outline");
    EXPECT_EQ(TextMaterialTest::DisplayName("   "), "");
}

}  // namespace
}  // namespace game::uitest

#endif  // GRIDPARK_DEVELOPMENT_BUILD

// A development build has the developer tools' types; a release build has none of them, so
// no template or gesture can bring them up.
TEST(DevToolsBuild, TheToolsExistInDevelopmentBuildsOnly) {
#ifdef GRIDPARK_DEVELOPMENT_BUILD
    // Worked out by the preprocessor, so one test body serves both builds and expects opposite
    // results from the lookups below.
    constexpr bool development = true;
#else
    constexpr bool development = false;
#endif
    // The types are looked up by their names as text because a release build does not include
    // their headers, so naming them as C++ types would not compile there.
    for (const char* type : {"UIGameDebuger", "UISth_Panel", "GameDebug", "GameDebugUI", "TextMeshWireframe"})
        EXPECT_EQ(engine::TypeRegistry::Instance().Find(type) != nullptr, development) << type;
    EXPECT_TRUE(engine::TypeRegistry::Instance().Find("DevelopmentOverlay")) << "the placement is in every build";
}
