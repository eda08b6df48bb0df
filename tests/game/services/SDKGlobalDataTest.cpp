// tests/game/services/SDKGlobalDataTest.cpp
#include "game/services/SDKGlobalData.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/storage/KeyValueStore.h"
#include "game/services/LinkItem.h"
#include "game/services/PrivacyPanel.h"
#include "game/services/PrivacyViewSetting.h"
#include "game/services/SdkHelper.h"
#include "sdk/ads/SimulatedAdNetwork.h"
#include "sdk/analytics/AnalyticsService.h"
#include "sdk/browser/UrlOpener.h"

namespace game::test {
namespace {

using Record = SDKGlobalData::Record;

// Three parts are needed to read a record. Two or four parts keep the given fields, while one
// part, an empty text or a word other than true or false gives the defaults, so the player is
// asked again.
TEST(SDKGlobalDataRecord, StoredTextsReadAsTheirAnswer) {
    const Record defaults{};
    // Differs from the defaults and from the other expected results, so a row that keeps the
    // fields cannot pass by chance.
    const Record keep{true, false, true};  // what the fields held before the read
    struct Case {
        const char* text;
        Record read;
    };
    const Case cases[] = {
        {"", defaults},                            // absent or empty: not yet asked
        {"True", defaults},                        // one part
        {"True/True/True", {true, true, true}},
        {"false/TRUE/False", {false, true, false}},  // any letter case
        {"False/True/False", {false, true, false}},
        {"True/False", keep},                      // two parts keep the fields
        {"a/b/c/d", keep},                         // four parts too
        {"1/0/1", defaults},                       // damaged words: asked again
        {"True/x/True", defaults},
    };
    for (const Case& c : cases) EXPECT_EQ(SDKGlobalData::ParseRecord(c.text, keep), c.read) << '"' << c.text << '"';
}

// The two flags at the end of an entry act separately: the first makes the partner active, the
// second shows its name. AdHidden is active but not shown, so it gives a link and no name; AdOff
// is not active and gives neither. Links follow the order of the list across both types.
TEST(PrivacyViewSettingTest, PartnerListsAndLinks) {
    using Type = PrivacyViewSetting::SettingNodeType;
    PrivacyViewSetting::Setting setting;
    setting.dataList = {{"AdA", "https://a.example.com", Type::Ad, true, true},
                        {"AdHidden", "https://h.example.com", Type::Ad, true, false},
                        {"AdOff", "https://off.example.com", Type::Ad, false, true},
                        {"AnaB", "https://b.example.com", Type::Analysis, true, true},
                        {"AdC", "https://c.example.com", Type::Ad, true, true}};
    EXPECT_EQ(setting.PartnerNames(Type::Ad), "AdA,AdC");
    EXPECT_EQ(setting.PartnerNames(Type::Analysis), "AnaB");
    // An active partner whose name is not shown still gives its link.
    EXPECT_EQ(setting.Links(), (std::vector<std::string>{"https://a.example.com", "https://h.example.com",
                                                         "https://b.example.com", "https://c.example.com"}));
    PrivacyViewSetting::Setting empty;
    EXPECT_EQ(empty.PartnerNames(Type::Ad), "") << "no partner: empty text, nothing trimmed";
}

/// The services host, the consent state and a small dialog of five pages, on a fresh store.
struct Consent : ::testing::Test {
    engine::Runtime runtime;
    sdk::SimulatedAdNetwork net;
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("gp_consent-" + std::to_string(::getpid()));
    SDKGlobalData* data = nullptr;
    PrivacyPanel* panel = nullptr;
    double realtime = 0;

    void SetUp() override {
        std::filesystem::remove_all(dir);
        engine::Application::persistentDataPath = dir;
        engine::KeyValueStore::OpenMain(dir / "prefs.json");
        engine::Resources::SetContentRoot(GRIDPARK_CONTENT_DIR);
        sdk::AdMediation::Install(&net);
        // A tenth of a second per load, so the waits of half a second or more in the tests are
        // long enough to see a load that was started.
        net.script.loadDelaySeconds = 0.1f;
        // The analytics services outlive a single test, and the tests judge them by what they
        // wrote; calls from an earlier test would spoil the checks.
        for (auto name : {"facebook", "gameanalytics", "tenjin", "talkingdata"}) sdk::AnalyticsService::Get(name).Reset();
        sdk::UrlOpener::Get().Reset();
        engine::GameObject::Create("Sdk")->AddComponent<SdkHelper>();
    }
    void TearDown() override {
        SdkHelper::Shutdown();
        SDKGlobalData::instance = nullptr;
        sdk::AdMediation::Install(nullptr);
        engine::KeyValueStore::CloseMain();
        std::filesystem::remove_all(dir);
    }
    /// The consent object as the launch scene has it; `stored` is the record before the start.
    void Boot(const char* stored = nullptr, bool checkOnStart = true) {
        // Must be stored before the component starts, because the consent check runs in Start. A
        // null pointer leaves the key absent, which is the state of a first launch.
        if (stored) engine::KeyValueStore::Main().SetString("GDPR_store", stored);
        engine::GameObject* root = engine::GameObject::Create("SDKGlobalData");
        engine::GameObject* dialog = engine::GameObject::Create("PrivacyPanel", root->transform());
        // Switched off before the panel component is added, so the dialog begins hidden and only
        // the consent check brings it up.
        dialog->SetActive(false);
        panel = dialog->AddComponent<PrivacyPanel>();
        panel->bg_trans = engine::GameObject::Create("Bg", dialog->transform());
        for (int i = 0; i < PrivacyPanel::kPageCount; ++i)
            panel->allPanelTransList.emplace_back(engine::GameObject::Create("Page" + std::to_string(i), dialog->transform()));
        engine::GameObject* links = engine::GameObject::Create("Links", dialog->transform());
        engine::GameObject* row = engine::GameObject::Create("Link0", links->transform());
        row->AddComponent<LinkItem>();
        panel->itemLinkPrefab = row;
        data = root->AddComponent<SDKGlobalData>();
        // The settings and the links in both directions must be in place before the first frame,
        // since Start already uses them to open the dialog.
        data->checkOnStart = checkOnStart;
        data->privacyPanel = panel;
        panel->gameDataInstance = data;
        Frames(0.3);  // Start runs the consent check; the ad SDK starts
    }
    void Frames(double seconds) {
        // The small margin absorbs the rounding that builds up when 0.05 is added again and again,
        // so it cannot cause one more step: 0.3 seconds gives six steps.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) {
            realtime += 0.05;
            runtime.Step(0.05f, realtime);
        }
    }
    // The default text tells a record never written from one that was written empty.
    std::string Stored() const { return engine::KeyValueStore::Main().GetString("GDPR_store", "<absent>"); }
    // Each line of a service's file is one JSON object, of which only the "call" name is kept, in
    // the order written. A file that does not exist gives an empty list.
    std::vector<std::string> Calls(const char* service) const {
        std::vector<std::string> out;
        std::ifstream in(sdk::AnalyticsService::Get(service).file());
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line)["call"]);
        return out;
    }
    // The existence of a file is enough: before an answer not even an empty one may appear.
    bool AnyAnalyticsWritten() const {
        for (auto name : {"facebook", "gameanalytics", "tenjin", "talkingdata"})
            if (std::filesystem::exists(sdk::AnalyticsService::Get(name).file())) return true;
        return false;
    }
};

TEST_F(Consent, FirstStartAsksAndNothingLoadsOrIsWrittenBeforeAnAnswer) {
    Boot();
    EXPECT_TRUE(data->IsGDPRUser());
    EXPECT_EQ(panel->CurrentPage(), 0);
    EXPECT_TRUE(panel->bg_trans->activeSelf());
    EXPECT_TRUE(data->IsAleadyPrivacyPanelShow());
    // Two seconds is many times the load delay, so a load started too early would have shown up.
    Frames(2);
    EXPECT_TRUE(net.loads().empty());
    EXPECT_FALSE(AnyAnalyticsWritten());
    EXPECT_EQ(Stored(), "<absent>");
}

// Button 1 on the first page is a full yes: all three parts are stored as True, the dialog closes,
// and the ads and analytics that were held back start with the answer.
TEST_F(Consent, YesOnTheFirstPageAgreesLoadsOnceWithConsentAndOptsIn) {
    Boot();
    panel->OnClickBtn(1);
    EXPECT_EQ(Stored(), "True/True/True");
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(data->IsAleadyPrivacyPanelShow());
    Frames(0.5);
    ASSERT_FALSE(net.loads().empty());
    for (const auto& load : net.loads()) EXPECT_TRUE(load.consent) << load.adUnitId;
    // Taken after the first loads, because the second agreement is judged by this count staying
    // the same.
    const size_t loads = net.loads().size();
    data->set_IsAleadyAgree(true);  // agreeing again starts no second load
    Frames(0.5);
    EXPECT_EQ(net.loads().size(), loads);
    const auto tenjin = Calls("tenjin");
    EXPECT_NE(std::find(tenjin.begin(), tenjin.end(), "OptIn"), tenjin.end());
    EXPECT_FALSE(Calls("talkingdata").empty()) << "analytics started with the answer";
}

// Walks through the dialog by button number. Button 5 flips the analytics choice without leaving
// page 2, 7 and 9 go to page 3 and back, and 10 stores the refusal and shows page 4 as a banner.
// The record becomes False/False/True: not agreed, analytics off, and the ad choice still on
// because nobody touched it.
TEST_F(Consent, RefusalPathThroughEveryPage) {
    Boot();
    const struct {
        int button;
        int page;
    } steps[] = {{2, 1}, {4, 2}, {5, 2}, {7, 3}, {9, 2}, {7, 3}, {10, 4}};
    for (const auto& step : steps) {
        // Checked just before the refusal is given, after all the page changes, so that merely
        // moving through the dialog is shown to load nothing.
        if (step.button == 10) {
            EXPECT_TRUE(net.loads().empty()) << "nothing loads before the answer";
        }
        panel->OnClickBtn(step.button);
        EXPECT_EQ(panel->CurrentPage(), step.page) << "after button " << step.button;
    }
    EXPECT_EQ(Stored(), "False/False/True");
    EXPECT_TRUE(data->IsArriveGDPRBanner());
    EXPECT_FALSE(panel->bg_trans->activeSelf()) << "the banner shows the game around it";
    Frames(0.5);
    ASSERT_FALSE(net.loads().empty());
    // The third part of the record is True, yet the loads carry no consent: without the agreement
    // in the first part, the ad choice does not count.
    EXPECT_FALSE(net.loads().front().consent) << "a refusal loads only non-personalised ads";
    EXPECT_EQ(Calls("tenjin"), std::vector<std::string>{"OptOut"}) << "analytics refused: only the opt-out";
    EXPECT_TRUE(Calls("talkingdata").empty());

    // The settings entry after a refusal opens the settings page at once.
    PrivacyViewSetting::SettingLinkButton* entry =
        engine::GameObject::Create("Privacy")->AddComponent<PrivacyViewSetting::SettingLinkButton>();
    entry->OnCall();
    EXPECT_EQ(panel->CurrentPage(), 2);
    EXPECT_TRUE(panel->bg_trans->activeSelf());
    // Both toggles on and No: from settings that agrees.
    panel->OnClickBtn(5);
    // The second press of button 5 turned analytics on again, so both choices are on when button 8
    // is pressed and the record turns to True/True/True.
    panel->OnClickBtn(8);
    EXPECT_EQ(Stored(), "True/True/True");
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(data->IsFromSetPanel());
}

// The same button 8 with both choices on agrees when the dialog was opened from the settings. At a
// first start it leads back to page 1 and stores nothing, so the question stays open.
TEST_F(Consent, NoWithBothTogglesOnAtAFirstStartGoesBackToTheExplanation) {
    Boot();
    panel->OnClickBtn(2);
    panel->OnClickBtn(4);
    panel->OnClickBtn(8);
    EXPECT_EQ(panel->CurrentPage(), 1);
    EXPECT_EQ(Stored(), "<absent>");
    panel->OnClickBtn(12);  // no such button
    panel->OnClickBtn(0);
    EXPECT_EQ(panel->CurrentPage(), 1);
}

TEST_F(Consent, AStoredAgreementLoadsAtOnceAndAStoredRefusalAsksAgain) {
    // The parts act one by one: the first True means no dialog, the second lets analytics start,
    // and the third, False, makes the ads load without consent.
    Boot("True/True/False");
    EXPECT_EQ(panel->CurrentPage(), -1) << "nothing to ask";
    Frames(0.5);
    ASSERT_FALSE(net.loads().empty());
    EXPECT_FALSE(net.loads().front().consent) << "ads not allowed: no personalised ads";
    EXPECT_FALSE(Calls("talkingdata").empty());
}

TEST_F(Consent, AStoredRefusalAsksAgainAndLoadsNothing) {
    // The first part decides. The two choices after it are True, but without an agreement the
    // dialog opens on page 0 and no ad is loaded.
    Boot("False/True/True");
    EXPECT_EQ(panel->CurrentPage(), 0);
    Frames(0.5);
    EXPECT_TRUE(net.loads().empty());
}

// The settings window's privacy button, as each opening of the window creates it.
TEST_F(Consent, ThePrivacyButtonShowsOnlyToPlayersUnderTheConsentRule) {
    using LinkButton = PrivacyViewSetting::SettingLinkButton;
    auto openSettings = [this] {
        LinkButton* button = engine::GameObject::Create("Btn_Privacy")->AddComponent<LinkButton>();
        // One frame lets the new button start, which is when it decides whether to stay visible.
        Frames(0.05);
        return button;
    };
    // With checkOnStart off, it is not yet known whether the player falls under the consent rule.
    // The button stays hidden then, even though an agreement is already stored.
    Boot("True/True/True", false);  // before the consent check
    LinkButton* before = openSettings();
    EXPECT_FALSE(before->gameObject()->activeSelf());
    data->OnCheck();
    // A new button is made because each one decides for itself at its start; the earlier one is
    // not asked again.
    LinkButton* after = openSettings();
    EXPECT_TRUE(after->gameObject()->activeSelf());
    after->OnCall();
    EXPECT_EQ(panel->CurrentPage(), 2) << "from the settings: the settings page";
    EXPECT_TRUE(panel->bg_trans->activeSelf());
    EXPECT_TRUE(data->IsFromSetPanel());
    panel->OnClickBtn(8);  // both on, from the settings: agree and close
    EXPECT_EQ(panel->CurrentPage(), -1);
    EXPECT_FALSE(data->IsFromSetPanel());

    SDKGlobalData::instance = nullptr;  // no consent state at all: hidden, and a call does nothing
    LinkButton* orphan = openSettings();
    EXPECT_FALSE(orphan->gameObject()->activeSelf());
    orphan->OnCall();
}

// A row opens the link at its own index in realPrivacyArray. An index past the end, a negative one
// or a null item must open nothing, so the number of requests stays at the one from the valid
// click.
TEST_F(Consent, LinkRowsOpenOnlyTheirOwnWebLink) {
    Boot();
    // Buttons 2 and 4 lead to the settings page, where the links and their rows are expected to be
    // filled in.
    panel->OnClickBtn(2);
    panel->OnClickBtn(4);
    ASSERT_FALSE(panel->realPrivacyArray.empty());
    engine::GameObject* links = panel->itemLinkPrefab->transform()->parent()->gameObject();
    // The prefab row is itself a child of this parent and takes part in the count, so it serves as
    // one of the rows rather than as a hidden extra.
    EXPECT_EQ(links->transform()->childCount(), static_cast<int>(panel->realPrivacyArray.size()));
    auto* second = links->transform()->GetChild(1)->gameObject()->GetComponent<LinkItem>();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->ItemIndex(), 1);
    second->OnClick();
    EXPECT_EQ(sdk::UrlOpener::Get().opened(), std::vector<std::string>{panel->realPrivacyArray[1]});
    // Moves the same row that has just worked, so the index is the only thing that changed.
    second->set_ItemIndex(99);  // out of range: nothing
    second->OnClick();
    second->set_ItemIndex(-1);
    second->OnClick();
    panel->OnClickLinkItem(nullptr);
    EXPECT_EQ(sdk::UrlOpener::Get().requested().size(), 1u);
}

}  // namespace
}  // namespace game::test
