// The consent dialog as a player meets it, answered by taps: at a first start it asks before
// any ad loads or any analytics line is written; Yes passes the consent on and a second start
// asks nothing; the refusal path runs through every page to the banner, which leaves the game
// visible and playable, and the privacy button of the settings reopens the settings page.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTree.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/UISetting.h"
#include "game/services/PrivacyPanel.h"
#include "game/services/SDKGlobalData.h"
#include "sdk/ads/SimulatedAdNetwork.h"
#include "tests/e2e/GameBoot.h"
#include "tests/e2e/Shot.h"

namespace gridpark::e2e {
namespace {

sdk::SimulatedAdNetwork& Network() {
    return dynamic_cast<sdk::SimulatedAdNetwork&>(sdk::AdMediation::Current());
}

game::PrivacyPanel* Dialog() {
    game::SDKGlobalData* data = game::SDKGlobalData::instance.get();
    return data ? data->privacyPanel.get() : nullptr;
}

bool DialogShown() {
    game::PrivacyPanel* dialog = Dialog();
    return dialog && dialog->gameObject()->activeInHierarchy();
}

/// The page the dialog shows, -1 when it is closed.
int Page() {
    return DialogShown() ? Dialog()->CurrentPage() : -1;
}

std::string Stored() {
    return engine::KeyValueStore::Main().GetString("GDPR_store", "<absent>");
}

/// The calls an analytics stand-in wrote to its file in the data folder, in order.
std::vector<std::string> Calls(const fs::path& data, const char* service) {
    std::vector<std::string> calls;
    std::ifstream in(data / "analytics" / (std::string(service) + ".jsonl"));
    for (std::string line; std::getline(in, line);) calls.push_back(nlohmann::json::parse(line).value("call", ""));
    return calls;
}

bool Has(const std::vector<std::string>& calls, const char* call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

engine::GameObject* InDialog(std::string_view path) {
    return Dialog() ? engine::ObjectTree::Resolve(Dialog()->gameObject(), path) : nullptr;
}

/// Taps a control of the dialog ("Page0/Btn_No") as a finger does, once it can be tapped.
bool TapDialog(GameBoot& game, std::string_view path) {
    TapResult tap{false, "the dialog has no such control", {}};
    for (int i = 0; i <= 60; ++i) {
        engine::GameObject* control = InDialog(path);
        if (control && engine::ScriptedInput::Get().idle() && (tap = TapObject(control, path))) break;
        game.Frame();
    }
    if (!tap) {
        ADD_FAILURE() << "TapDialog(\"" << path << "\"): " << tap.error;
        return false;
    }
    game.RunUntil([] { return engine::ScriptedInput::Get().idle(); }, 10);
    game.Frame();  // the release and the click land in this frame
    return true;
}

/// The box of an object on screen: x0, y0, x1, y1 in screen points, y up.
std::array<float, 4> Box(engine::GameObject* go) {
    engine::Vector3 c[4];
    go->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x, c[2].y};
}

/// Pixels of the box brighter than a 60 % black dim lets through (255 × 0.4 in some channel).
int Bright(const Shot& shot, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, shot.height); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, shot.width); ++x) {
            const std::uint8_t* p = shot.At(x, y);
            n += std::max({p[0], p[1], p[2]}) > 120;
        }
    return n;
}

TEST(ConsentTest, AFirstStartAsksBeforeAnythingLoadsAndASecondStartAsksNothing) {
    const fs::path data = TempFolder("data");
    AppOptions options;
    options.dataDir = data.string();
    {
        GameBoot game(options);
        game.answerConsent = false;
        ASSERT_TRUE(game.Start());
        ASSERT_TRUE(game.RunUntil([] { return Page() == 0; }, 5)) << "the dialog asks at once";
        game.RunUntil([] { return false; }, 180);  // three seconds of the dialog waiting
        EXPECT_EQ(Page(), 0);
        EXPECT_TRUE(Network().loads().empty()) << "no ad loads before the answer";
        EXPECT_FALSE(fs::exists(data / "analytics")) << "no analytics line before the answer";
        EXPECT_EQ(Stored(), "<absent>");

        ASSERT_TRUE(TapConsentYes());
        game.RunUntil([] { return engine::ScriptedInput::Get().idle(); }, 10);
        game.Frame();
        EXPECT_EQ(Page(), -1) << "Yes closes the dialog";
        EXPECT_EQ(Stored(), "True/True/True");
        ASSERT_TRUE(game.RunUntil([] { return !Network().loads().empty(); }, 120)) << "ads load after the answer";
        EXPECT_TRUE(Network().hasUserConsent());
        for (const auto& load : Network().loads()) EXPECT_TRUE(load.consent) << load.adUnitId;
        EXPECT_TRUE(Has(Calls(data, "tenjin"), "OptIn"));
        // The social back-end starts on the app's first resume, the others with the answer.
        for (const char* service : {"gameanalytics", "tenjin", "talkingdata"})
            EXPECT_FALSE(Calls(data, service).empty()) << service << " started";
        game.Quit();
        game.Frame();
    }
    GameBoot again(options);
    again.answerConsent = false;
    ASSERT_TRUE(again.Start());
    bool asked = false;
    ASSERT_TRUE(again.RunUntil([&] {
        asked = asked || DialogShown();
        return !Network().loads().empty();
    }, 120));
    again.RunUntil([&] { return (asked = asked || DialogShown()); }, 60);
    EXPECT_FALSE(asked) << "a stored agreement is not asked again";
    EXPECT_TRUE(Network().loads().front().consent);
}

// Every page of the refusal path is tapped through, pages 0 and 4 looked at on screen; then
// the settings window's privacy button reopens the settings page, where both choices turned
// on and "Back" agree.
TEST(ConsentTest, TheRefusalPathByTapsEndsInABannerAndSettingsReopenTheChoices) {
    const fs::path data = TempFolder("data"), shots = TempFolder("shots");
    std::ofstream(data / "prefs.json") << R"({"LevelIds":{"s":"4,0,0,0,0,0"}})";  // a player of the lobby
    GameBoot game(ShotOptions(data, shots));
    game.answerConsent = false;
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.RunUntil([] { return Page() == 0; }, 5));
    game.Frame();
    const Shot first = Shot::Take(shots / "page0.png");
    {
        // The title stands above its two buttons, which stand side by side inside the page.
        const auto title = Box(InDialog("Page0/Title")), yes = Box(InDialog("Page0/Btn_Yes")),
                   no = Box(InDialog("Page0/Btn_No")), page = Box(InDialog("Page0"));
        EXPECT_GT(title[1], yes[3]);
        EXPECT_GT(title[1], no[3]);
        EXPECT_LT(no[2], yes[0]) << "No left of Yes";
        EXPECT_GE(no[0], page[0]);
        EXPECT_LE(yes[2], page[2]);
        EXPECT_GE(std::min(no[1], yes[1]), page[1]);
        EXPECT_GT(Inspect(InDialog("Page0/Title")).dark, 0) << "the title is drawn";
        const RectPixels green = Inspect(InDialog("Page0/Btn_Yes"), {46, 158, 79});
        EXPECT_GT(green.near, green.all / 2) << "Yes is green";
        const RectPixels grey = Inspect(InDialog("Page0/Btn_No"), {92, 107, 130});
        EXPECT_GT(grey.near, grey.all / 2) << "No is blue-grey";
        // Around the page the game is dimmed.
        EXPECT_EQ(Bright(first, 0, 0, first.width, static_cast<int>(page[1]) - 2), 0);
    }

    const struct {
        const char* tap;
        int page;
    } steps[] = {{"Page0/Btn_No", 1},        {"Page1/Btn_No", 2},  {"Page2/Btn_Analytics", 2}, {"Page2/Btn_Yes", 3},
                 {"Page3/Btn_Yes", 2},       {"Page2/Btn_Yes", 3}, {"Page3/Btn_No", 4}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.tap);
        if (step.page == 4) {
            EXPECT_TRUE(Network().loads().empty()) << "nothing loads before the answer";
            EXPECT_FALSE(fs::exists(data / "analytics"));
        }
        ASSERT_TRUE(TapDialog(game, step.tap));
        EXPECT_EQ(Page(), step.page);
        game.Screenshot(shots / ("after_" + std::string(step.tap).replace(5, 1, "_") + ".png"));
    }
    EXPECT_EQ(Stored(), "False/False/True");
    EXPECT_TRUE(game::SDKGlobalData::instance->IsArriveGDPRBanner());
    ASSERT_TRUE(game.RunUntil([] { return !Network().loads().empty(); }, 120));
    EXPECT_FALSE(Network().hasUserConsent());
    EXPECT_FALSE(Network().loads().front().consent) << "a refusal loads only non-personalised ads";
    EXPECT_EQ(Calls(data, "tenjin"), std::vector<std::string>{"OptOut"}) << "analytics refused: only the opt-out";
    for (const char* service : {"facebook", "gameanalytics", "talkingdata"}) EXPECT_TRUE(Calls(data, service).empty()) << service;

    // The lobby comes up with the privacy chip over it, the game visible around the chip.
    ASSERT_TRUE(game.RunUntil(GameBoot::LobbyClear, 60 * 20));
    game.RunUntil([] { return false; }, 20);
    const Shot banner = Shot::Take(shots / "page4.png");
    {
        const auto box = Box(InDialog("Page4"));
        const RectPixels grey = Inspect(InDialog("Page4/Btn_Setting"), {92, 107, 130});
        EXPECT_GT(grey.near, grey.all / 3) << "the privacy chip is drawn";
        EXPECT_GT(Inspect(InDialog("Page4/Btn_Setting")).all - grey.near, 0) << "with its label";
        EXPECT_LT(box[2] - box[0], banner.width / 4.0f) << "a small chip";
        // No dim: the lobby's light sky shows around it, above it and beside it.
        const int above = Bright(banner, 0, static_cast<int>(box[3]) + 2, banner.width, banner.height);
        EXPECT_GT(above, banner.width * (banner.height - static_cast<int>(box[3])) / 2) << "the game is visible around it";
    }
    // The chip leaves the lobby's buttons to the player.
    engine::GameObject* play = GameBoot::Lobby()->transform()->FindDeep("Btn_Play")->gameObject();
    EXPECT_TRUE(TapPointOf(play, "Btn_Play")) << TapPointOf(play, "Btn_Play").error;
    // The chip opens the settings page; declining again leaves the chip.
    ASSERT_TRUE(TapDialog(game, "Page4/Btn_Setting"));
    EXPECT_EQ(Page(), 2);
    EXPECT_TRUE(InDialog("Bg")->activeSelf()) << "the settings page dims the game";
    ASSERT_TRUE(TapDialog(game, "Page2/Btn_Yes"));
    ASSERT_TRUE(TapDialog(game, "Page3/Btn_No"));
    EXPECT_EQ(Page(), 4);
    EXPECT_EQ(Stored(), "False/False/True");

    ASSERT_TRUE(game.TapLobby("Btn_Setting"));
    ASSERT_TRUE(game.RunUntil([] {
        for (const auto& w : game::UIManager::instance->uiList)
            if (auto* s = dynamic_cast<game::UISetting*>(w.get()); s && !s->isOpening()) return true;
        return false;
    }, 120));
    game.Frame();
    game.Screenshot(shots / "settings.png");
    engine::GameObject* privacy = FindInOpenWindows("Bg/Links/Btn_Privacy");
    ASSERT_TRUE(privacy && privacy->activeInHierarchy()) << "the settings carry the privacy button";
    {
        const RectPixels grey = Inspect(privacy, {92, 107, 130});
        EXPECT_GT(grey.near, grey.all / 3);
        EXPECT_GT(Inspect(privacy).all - grey.near, 0) << "its label is drawn";
    }
    ASSERT_TRUE(game.TapButton("Bg/Links/Btn_Privacy"));
    EXPECT_EQ(Page(), 2) << "after a refusal the settings page opens at once";
    game.Frame();
    game.Screenshot(shots / "page2_from_settings.png");
    ASSERT_TRUE(TapDialog(game, "Page2/Btn_Analytics"));
    ASSERT_TRUE(TapDialog(game, "Page2/Btn_No"));
    EXPECT_EQ(Page(), -1) << "both on and Back from the settings agree";
    EXPECT_EQ(Stored(), "True/True/True");
    EXPECT_TRUE(Network().hasUserConsent());
    EXPECT_TRUE(Has(Calls(data, "tenjin"), "OptIn"));
    EXPECT_TRUE(FindInOpenWindows("Bg/Links/Btn_Privacy")) << "the settings stay open under the dialog";
    KeepShots(shots);
}

}  // namespace
}  // namespace gridpark::e2e
