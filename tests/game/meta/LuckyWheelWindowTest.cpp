// The lucky wheel: the turn's arithmetic, the labels, the weighted pick, the buttons and
// the order of grant, save and turn, on a wheel built in code with the slots a case needs.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/ObjectTree.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SaveFileStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/SettingNode_LuckyWheel.h"
#include "game/data/SettingNode_Shop.h"
#include "game/foundation/VxLerpBase.h"
#include "game/framework/AudioManager.h"
#include "game/framework/SoundHelper.h"
#include "game/framework/VibrationController.h"
#include "game/meta/UILuckyWheel.h"
#include "game/services/ServiceGameData.h"
#include "game/ui/UIStatusImage.h"
#include "game/ui/VxTextNumber.h"
#include "sdk/haptics/HapticFeedback.h"
#include "tests/game/UiWorld.h"

namespace game::uitest {
namespace {

/// Tickets and toasts as the ad policy sees them.
struct Tickets : NeutralServiceGameData {
    // Both start at 0, so a test that sets nothing has no ticket to spend, and the toast count
    // shows that the refusal was answered.
    int tickets = 0, toasts = 0;
    // The comma expression takes one ticket and yields true. With none left it yields false and
    // changes nothing, so the count cannot drop below 0.
    bool UseTicket(bool) override { return tickets > 0 ? (--tickets, true) : false; }
    void ShowToast(std::string_view) override { ++toasts; }
};

// One slice of the wheel as a case describes it. The window keeps the same data in three parallel
// lists, which Wheel fills from these.
struct Slot {
    PropItemID type;
    int count;
    int weight;
};

class LuckyWheelWindowTest : public UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        // The process id and the test's name make the folder unique, so tests run side by side do
        // not read each other's saves.
        saves_ = std::filesystem::temp_directory_path() /
                 ("gp-wheel-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(saves_);
        engine::SaveFileStore::OpenMain(saves_);
        // Install hands back the service that was in place. TearDown puts it back, because this
        // one is a member of the fixture and dies with it.
        previous_ = ServiceGameData::Install(&tickets);
        RegisterNodes();
        sound = engine::GameObject::Create("SoundHelper")->AddComponent<SoundHelper>();
        engine::GameObject::Create("Vibration")->AddComponent<VibrationController>();
        // The pulses are recorded in static storage, so those of an earlier test would spoil the
        // check for exactly one.
        sdk::HapticFeedback::ClearPulses();
    }
    void TearDown() override {
        ServiceGameData::Install(previous_);
        GlobalSetting::I.reset();
        UiWorld::TearDown();
        // The store is closed before its folder is removed, and the removal reports through an
        // error code so that a file that cannot be deleted does not throw out of the teardown.
        engine::SaveFileStore::CloseMain();
        std::error_code ec;
        std::filesystem::remove_all(saves_, ec);
    }
    // Resetting the setting destroys the old nodes, so PlayerSetting and wheelNode must both be
    // assigned again here; a pointer kept from before the reset would dangle.
    void RegisterNodes() {
        GlobalSetting::I.reset();
        GlobalSetting::GetInstance()->Init();
        GlobalSetting::PlayerSetting = GlobalSetting::I->Add<SettingNode_PlayerSetting>(true);
        GlobalSetting::I->Add<SettingNode_Shop>(false);
        wheelNode = GlobalSetting::I->Add<SettingNode_LuckyWheel>(true);
    }

    /// A wheel window of the slots, each an image with its label, the video button at
    /// "Bg/Btn_Start_Ad", the result, the tip and the two animators; opened.
    UILuckyWheel* Wheel(const std::vector<Slot>& slots, int labels = -1) {
        // Gives every object a RectTransform, which the disc's own field is read from later.
        auto child = [](engine::GameObject* parent, const char* name) {
            auto* go = engine::GameObject::Create(name, parent->transform());
            go->AddComponent<engine::RectTransform>();
            return go;
        };
        engine::GameObject* root = child(canvas, "UILuckyWheel");
        auto* wheel = root->AddComponent<UILuckyWheel>();
        // The two names form the path "Bg/Btn_Start_Ad", which the Button helper resolves as well.
        // Renaming either part means changing both places.
        engine::GameObject* button = child(child(root, "Bg"), "Btn_Start_Ad");
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>();
        engine::GameObject* disc = child(root, "Wheel");
        wheel->Wheel = disc->GetComponent<engine::RectTransform>();
        // A negative count means one label for each slot. Passing another number builds a wheel
        // whose labels and lists disagree, as the broken-content cases need.
        const int n = labels < 0 ? static_cast<int>(slots.size()) : labels;
        for (int i = 0; i < n; ++i) {
            engine::GameObject* slot = child(disc, "Slot");
            slot->AddComponent<engine::Image>();
            child(slot, "Count")->AddComponent<VxTextNumber>();
        }
        // The lists share one index: entry i of each describes slot i, and label i shows it.
        for (const Slot& s : slots) {
            wheel->ItemTypes.push_back(s.type);
            wheel->ItemCounts.push_back(s.count);
            wheel->ItemWeights.push_back(s.weight);
        }
        engine::GameObject* result = child(root, "Result");
        wheel->ResultIco = child(result, "Ico")->AddComponent<UIStatusImage>();
        wheel->ResultText = child(result, "Text")->AddComponent<VxTextNumber>();
        // Hidden from the start, so that its being visible later proves the window showed it.
        result->SetActive(false);
        wheel->Text_Tip = child(root, "Tip")->AddComponent<engine::Text>();
        wheel->RotateAnimation = child(root, "Spinning")->AddComponent<VxLerpBase>();
        wheel->Pointer = child(root, "Pointer")->AddComponent<VxLerpBase>();
        // Called by hand and last. The slice angle, the labels, the validity and the weighted pick
        // are all worked out here from the fields set above, so a field set afterwards comes too
        // late.
        wheel->OnOpen();
        return wheel;
    }
    /// Eight slots; slot `win` takes every weight.
    UILuckyWheel* EightSlots(int win) {
        std::vector<Slot> slots;
        // The amounts differ, 100 to 800, so the text of the result tells which slot was won: slot
        // 3 pays 400. The winner's weight of 100 leaves the others no chance.
        for (int i = 0; i < 8; ++i) slots.push_back({PropItemID::Money, 100 * (i + 1), i == win ? 100 : 0});
        return Wheel(slots);
    }
    static engine::Button* Button(UILuckyWheel* w) {
        return engine::ObjectTree::Resolve(w->gameObject(), "Bg/Btn_Start_Ad")->GetComponent<engine::Button>();
    }
    static float WheelZ(UILuckyWheel* w) { return w->Wheel->localEulerAngles().z; }
    // Counts the audio nodes in use at this moment, so a test compares it before and after and
    // does not rely on the number itself.
    size_t Sounds() const { return AudioManager::instance->usingNodes().size(); }
    /// Runs frames until the wheel rests; false when it still turns after `seconds`.
    bool UntilRest(UILuckyWheel* w, float seconds = 5) {
        // Counts at 60 frames a second, 300 for the default of 5 s. The longest turn planned in
        // the table below takes 1.3125 s.
        for (int i = 0; i < static_cast<int>(seconds * 60) && w->isRotate; ++i) Frames(1);
        return !w->isRotate;
    }
    /// The save files and the key-value store as a restarted game reads them from disk.
    void ReadBackFromDisk() {
        // Reopening both stores drops what they hold in memory. A value that was changed but not
        // written would come back as its old one.
        engine::SaveFileStore::OpenMain(saves_);
        engine::KeyValueStore::CloseMain();
        engine::KeyValueStore::OpenMain(storeFile());
    }
    // Has to give the same path that the fixture's store writes to. A different name would open an
    // empty store, and the coin test would find no money.
    std::filesystem::path storeFile() const {
        return std::filesystem::temp_directory_path() /
               ("gp-ui-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
    }
    // The fallback is a number no test expects, so a missing key cannot be mistaken for a saved 0.
    static int OnDisk(const char* key, int fallback = -999) {
        return engine::SaveFileStore::Main().Load<int>(key, fallback, "GlobalSetting.es");
    }

    Tickets tickets;
    SettingNode_LuckyWheel* wheelNode = nullptr;
    SoundHelper* sound = nullptr;

private:
    std::filesystem::path saves_;
    ServiceGameData* previous_ = nullptr;
};

// --- The turn ---

TEST(LuckyWheelRotate, PlansTheTurnOntoTheSliceCentre) {
    // After the start angle and the target come the expected size of the start, the travel, the
    // two ends of the turn and its length in seconds.
    struct Case {
        const char* name;
        float wheelZ, target;
        float c, T, from, E, seconds;
    };
    const std::array<Case, 3> cases{{
        {"8 slots, slot 3, first spin", 0, 157.5f, 0, 877.5f, -360, -922.5f, 1.21875f},
        {"then slot 0, the wheel read back at 157.5", 157.5f, 22.5f, 157.5f, 1102.5f, -202.5f, -1417.5f, 1.3125f},
        {"a negative angle counts by its size", -202.5f, 22.5f, 202.5f, 1102.5f, -157.5f, -1417.5f, 1.25f},
    }};
    for (const Case& k : cases) {
        // Two full turns at half a second each. For slot 3 the travel is 157.5 + 720 = 877.5, and
        // 877.5 / 360 * 0.5 = 1.21875 s. From 157.5 to 22.5 another 360 is added, giving 1102.5;
        // the time counts what is left after the start, (1102.5 - 157.5) / 360 * 0.5 = 1.3125 s.
        const UILuckyWheel::RotatePlan p = UILuckyWheel::PlanRotate(k.wheelZ, k.target, 2, 0.5f);
        EXPECT_FLOAT_EQ(p.current, k.c) << k.name;
        EXPECT_FLOAT_EQ(p.travel, k.T) << k.name;
        EXPECT_FLOAT_EQ(p.from, k.from) << k.name;
        EXPECT_FLOAT_EQ(p.to, k.E) << k.name;
        EXPECT_FLOAT_EQ(p.seconds, k.seconds) << k.name;
    }
    // The end keeps the residue modulo 360 on the negative side.
    for (float x : {0.0f, 45.0f, 359.0f, 360.0f, 877.5f, -100.0f, -800.0f})
        EXPECT_NEAR(std::fmod(UILuckyWheel::ReserveAngle(x) - x, 360.0f), 0.0f, 1e-3f) << x;
    // 877.5 becomes -922.5, five turns lower. Both lie 157.5 past a whole number of turns, so the
    // wheel rests on the same slice while it turns the negative way.
    EXPECT_LT(UILuckyWheel::ReserveAngle(877.5f), 0);
}

TEST_F(LuckyWheelWindowTest, ASpinRestsOnTheGrantedSliceInThePlannedTimeWithTheResultSoundAndBuzz) {
    UILuckyWheel* w = EightSlots(3);
    w->SpinFree();
    ASSERT_TRUE(w->isRotate);
    EXPECT_FALSE(w->ResultText->transform()->parent()->gameObject()->activeSelf()) << "hidden until the wheel rests";
    int frames = 0;
    while (w->isRotate && frames < 600) {
        Frames(1);
        ++frames;
    }
    // 1.21875 s is a little over 73 frames; two frames either way are allowed for the start and
    // the end.
    EXPECT_NEAR(frames / 60.0f, 1.21875f, 2.0f / 60);
    // The angle is read back between 0 and 360: -922.5 + 3 * 360 = 157.5, the centre of slot 3 at
    // 3.5 slices of 45 degrees.
    EXPECT_NEAR(WheelZ(w), 157.5f, 1e-2f) << "-922.5 degrees";
    EXPECT_TRUE(w->ResultText->transform()->parent()->gameObject()->activeSelf());
    EXPECT_EQ(w->ResultText->text(), "400");
    EXPECT_FLOAT_EQ(w->Pointer->Interpolation(), 0) << "the pointer straight at rest";
    // An ASSERT, because the next line reads the first pulse.
    ASSERT_EQ(sdk::HapticFeedback::pulses().size(), 1u);
    EXPECT_EQ(sdk::HapticFeedback::pulses()[0].pattern, sdk::HapticFeedback::Pattern::LightImpact);
    // The spinning animator eases back after the wheel has stopped, so it needs a moment before it
    // reads 0.
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(w->RotateAnimation->Interpolation(), 0);

    // The next spin starts where this one rests and goes on to slot 0.
    w->ItemWeights = {100, 0, 0, 0, 0, 0, 0, 0};
    // The pick was built from the weights when the window opened, so changing the list alone would
    // leave slot 3 as the winner. It has to be built again.
    w->SpinRandom.emplace(w->ItemWeights, UILuckyWheel::kWeightCells);
    w->SpinFree();
    // A third of a second: enough for the spinning animator to reach 1 and well short of the
    // turn's 1.3125 s.
    Frames(20);
    EXPECT_NEAR(w->RotateAnimation->Interpolation(), 1, 1e-3f) << "spinning";
    ASSERT_TRUE(UntilRest(w));
    EXPECT_NEAR(WheelZ(w), 22.5f, 1e-2f);
}

TEST_F(LuckyWheelWindowTest, ThePointerFlicksOncePerNewSliceAndSpringsBack) {
    UILuckyWheel* w = EightSlots(0);
    ASSERT_FLOAT_EQ(w->AngleSlice, 45);
    // Taken before the sweep, so that only sounds started by the updates below are counted. The
    // sweep makes 39 updates and yields four sounds, so a flick belongs to a change of slice and
    // not to an update.
    const size_t before = Sounds();
    // Four slices passed, several steps in each (slices run from -45 s to -45 (s + 1)).
    for (float a = -360; a <= -170; a += 5) w->UpdateWheelRotate(a);
    EXPECT_EQ(Sounds() - before, 4u) << "slices -7, -6, -5 and -4";
    // The last angle was -170, read back as -170 + 360.
    EXPECT_NEAR(WheelZ(w), 190, 1e-3f);
    // Inside the first 9 degrees of a slice the pointer bends with the wheel.
    w->PointerStatus = 0;
    w->UpdateWheelRotate(-4.5f * 45 + 0.25f);  // not in the bend
    w->UpdateWheelRotate(-45 * 4 - 4.5f);      // 4.5 into slice -4
    // The bend is the depth into the slice over half a slice: 4.5 / 22.5 = 0.2.
    EXPECT_FLOAT_EQ(w->Pointer->Interpolation(), 4.5f / 22.5f);
    // A flick springs back at frame time x 6.
    w->PointerStatus = 1;
    w->Pointer->SetInterpolation(0.5f);
    // Set by hand, since no frame runs here. One step is then 0.05 * 6 = 0.3, so the pointer goes
    // from 0.5 to 0.8. The next step would pass 1, and there the flick ends: the pointer returns
    // to 0 and so does its status.
    engine::Time::deltaTime = 0.05f;
    // 15 degrees past -180, beyond the first 9, so the bend does not interfere with the spring.
    w->UpdateWheelRotate(-45 * 4 - 15);
    EXPECT_NEAR(w->Pointer->Interpolation(), 0.8f, 1e-5f);
    w->UpdateWheelRotate(-45 * 4 - 15);
    EXPECT_FLOAT_EQ(w->Pointer->Interpolation(), 0);
    EXPECT_EQ(w->PointerStatus, 0);
}

// --- Open ---

TEST_F(LuckyWheelWindowTest, TheSliceIsAWholeNumberOfDegreesAndAnEmptyWheelIsRefused) {
    struct Case {
        int slots;
        float slice;
        bool valid;
    };
    // 360 / 7 is about 51.4 and is cut to 51; 360 / 8 is 45. With no slots there is nothing to
    // divide by, so the slice stays 0 and the wheel is not valid.
    for (const Case& k : std::array<Case, 3>{{{7, 51, true}, {8, 45, true}, {0, 0, false}}}) {
        std::vector<Slot> slots(static_cast<size_t>(k.slots), Slot{PropItemID::Money, 10, 1});
        UILuckyWheel* w = Wheel(slots);
        EXPECT_FLOAT_EQ(w->AngleSlice, k.slice) << k.slots;
        EXPECT_FLOAT_EQ(w->PointerAngleRangeMax, k.slice / 2) << k.slots;
        EXPECT_EQ(w->isValid(), k.valid) << k.slots;
    }
    EXPECT_TRUE(log.Contains("UI/UILuckyWheel: the wheel has no slot labels"));
}

TEST_F(LuckyWheelWindowTest, LabelsTakeTheSlotFormatAndIcon) {
    // One slot for each format: a count with "x", a time in minutes and a plain number.
    UILuckyWheel* w = Wheel({{PropItemID::Prop_UAV, 2, 10},
                             {PropItemID::Prop_Random, 1, 10},
                             {PropItemID::Power_InfinityInTime, 1800, 10},
                             {PropItemID::Money, 500, 10}});
    ASSERT_EQ(w->CountTexts.size(), 4u);
    const std::array<const char*, 4> texts{"x2", "x1", "30m", "500"};
    const std::array<const char*, 4> formats{"x{0}", "x{0}", "{0}m", "{0}"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(w->CountTexts[i]->text(), texts[i]) << i;
        EXPECT_EQ(w->CountTexts[i]->format, formats[i]) << i;
    }
    // The label holds the converted number, 1800 / 60 = 30, and the format adds only the "m".
    EXPECT_EQ(w->CountTexts[2]->number(), 30);
    // The icon sits on the slot's image, which is the parent of the label. A missing sprite
    // becomes a name of its own, so the check fails with a readable text instead of a null access.
    auto icon = [&](size_t i) {
        const auto& sprite = w->CountTexts[i]->transform()->parent()->gameObject()->GetComponent<engine::Image>()->sprite();
        return sprite ? sprite->name : std::string("<none>");
    };
    EXPECT_EQ(icon(0), "Prop_UAV");
    EXPECT_EQ(icon(3), "Coin3") << "coins show the icon of 1600";
}

TEST_F(LuckyWheelWindowTest, TheWeightedPickFollowsTheWeights) {
    // The weights sum to 100, the size of the pick's table, so each weight equals the number of
    // cells its slot holds.
    UILuckyWheel* w = Wheel({{PropItemID::Money, 10, 10}, {PropItemID::Money, 20, 0}, {PropItemID::Money, 30, 90}});
    ASSERT_TRUE(w->SpinRandom);
    ASSERT_EQ(w->SpinRandom->len, 100);
    std::array<int, 3> got{};
    // Walks the whole table once in place of drawing at random, so the counts are exact. The slot
    // of weight 0 must not appear at all.
    for (int draw = 0; draw < 100; ++draw) ++got[static_cast<size_t>(w->SpinRandom->ProbabilityData[draw])];
    EXPECT_EQ(got, (std::array<int, 3>{10, 0, 90}));
}

TEST_F(LuckyWheelWindowTest, BrokenContentIsRefusedAndNeverSpins) {
    struct Case {
        const char* name;
        std::vector<Slot> slots;
        int labels;
        const char* message;
    };
    const std::vector<Case> cases{
        {"weights over 100", {{PropItemID::Money, 1, 60}, {PropItemID::Money, 2, 50}}, -1, "the weights sum to 110, over 100"},
        {"more labels than slots", {{PropItemID::Money, 1, 50}, {PropItemID::Money, 2, 50}}, 3,
         "3 slot labels but 2 ItemTypes, 2 ItemCounts and 2 ItemWeights"},
        {"fewer labels than slots", {{PropItemID::Money, 1, 50}, {PropItemID::Money, 2, 50}}, 1,
         "1 slot labels but 2 ItemTypes"},
    };
    for (const Case& k : cases) {
        // Set to 3 for every case, so that the refusal is due to the content and not to a day
        // without spins left.
        wheelNode->SpinTimes = 3;
        const int money = GameDefine::money;
        UILuckyWheel* w = Wheel(k.slots, k.labels);
        EXPECT_FALSE(w->isValid()) << k.name;
        EXPECT_TRUE(log.Contains(std::string("UI/UILuckyWheel: ") + k.message)) << k.name;
        EXPECT_FALSE(Button(w)->interactable()) << k.name;
        w->SpinFree();
        // With a ticket at hand the video spin has all it needs, so a wheel that skipped the
        // validity check would start and spend it.
        tickets.tickets = 1;
        w->Spin();
        EXPECT_FALSE(w->isRotate) << k.name;
        EXPECT_EQ(wheelNode->SpinTimes, 3) << k.name;
        EXPECT_EQ(GameDefine::money, money) << k.name;
        EXPECT_EQ(tickets.tickets, 1) << k.name << ": no ticket spent";
        engine::Destroy(w->gameObject());
    }
}

// --- Buttons ---

TEST_F(LuckyWheelWindowTest, WithoutSpinsTheVideoButtonIsGreyedAndTheTipShowsZero) {
    // A stored -1 is treated like 0: the tip shows 0 and the button is grey. The stored value is
    // left as it is and not corrected.
    for (int left : {0, -1}) {
        wheelNode->SpinTimes = left;
        UILuckyWheel* w = EightSlots(0);
        EXPECT_FALSE(Button(w)->interactable()) << left;
        EXPECT_EQ(w->Text_Tip->text(), "Daily spin count:0/3") << left;
        w->SpinFree();
        // Handed out so that the missing spin is the sole reason for the refusal.
        tickets.tickets = 1;
        w->Spin();
        EXPECT_FALSE(w->isRotate) << left << ": a spin needs a spin left, free or by video";
        EXPECT_EQ(wheelNode->SpinTimes, left);
        EXPECT_EQ(tickets.tickets, 1);
        engine::Destroy(w->gameObject());
    }
    // The counterpart: the same wheel with spins left has a live button, so the grey one above is
    // not its fixed state.
    wheelNode->SpinTimes = 3;
    UILuckyWheel* w = EightSlots(0);
    EXPECT_TRUE(Button(w)->interactable());
    EXPECT_EQ(w->Text_Tip->text(), "Daily spin count:3/3");
}

TEST_F(LuckyWheelWindowTest, PressesWhileTurningAreIgnoredAndTheLastSpinGreysTheButton) {
    // Fewer spins than tickets, so the spins run out first and the tickets cannot be what stops
    // the last press.
    wheelNode->SpinTimes = 2;
    UILuckyWheel* w = EightSlots(1);
    tickets.tickets = 5;
    w->Spin();  // the ticket stands in for the video: the spin starts at once
    ASSERT_TRUE(w->isRotate);
    EXPECT_EQ(tickets.tickets, 4);
    EXPECT_EQ(wheelNode->SpinTimes, 1);
    EXPECT_EQ(w->Text_Tip->text(), "Daily spin count:1/3");
    Frames(5);
    // Both entry points are tried in the middle of the turn. Each would take another spin if it
    // checked the count alone, as one is still left.
    w->Spin();
    w->SpinFree();
    EXPECT_EQ(tickets.tickets, 4) << "no ticket spent while turning";
    EXPECT_EQ(wheelNode->SpinTimes, 1);
    ASSERT_TRUE(UntilRest(w));
    w->SpinFree();
    // The spin is taken at the press and not at rest, so the button turns grey while the wheel is
    // still moving.
    EXPECT_EQ(wheelNode->SpinTimes, 0);
    EXPECT_FALSE(Button(w)->interactable());
    ASSERT_TRUE(UntilRest(w));
    w->SpinFree();
    EXPECT_FALSE(w->isRotate);
    EXPECT_EQ(wheelNode->SpinTimes, 0) << "never below 0";
}

TEST_F(LuckyWheelWindowTest, WithoutAVideoOrATicketOnlyTheToastAnswers) {
    UILuckyWheel* w = EightSlots(0);
    // Kept for comparison, so the test does not depend on the values a fresh setup starts with.
    const int spins = wheelNode->SpinTimes, money = GameDefine::money;
    w->Spin();
    EXPECT_EQ(tickets.toasts, 1);
    EXPECT_FALSE(w->isRotate);
    EXPECT_EQ(wheelNode->SpinTimes, spins);
    EXPECT_EQ(GameDefine::money, money);
}

// --- Grant first ---

TEST_F(LuckyWheelWindowTest, ThePrizeAndTheSpentSpinAreOnDiskBeforeTheWheelTurns) {
    wheelNode->SpinTimes = 3;
    GlobalSetting::PlayerSetting->PlayerProp_UAV = 1;
    GameDefine::money = 50;
    // All the weight is on the second slot, so the prize is known: 2 on top of the 1 owned gives
    // 3, and one of three spins is used.
    UILuckyWheel* w = Wheel({{PropItemID::Money, 700, 0}, {PropItemID::Prop_UAV, 2, 100}});
    w->SpinFree();
    ASSERT_TRUE(w->isRotate);
    // No frame has run since the press, yet the prize text is already set: the grant happens
    // inside SpinFree and the turn only displays it.
    EXPECT_FLOAT_EQ(WheelZ(w), 0) << "not turned yet";
    EXPECT_EQ(w->ResultText->text(), "x2");
    // Closed in the middle of the turn: nothing is lost.
    Frames(20);
    // Twenty frames are a third of a second, less than the two full turns need, so the window goes
    // away with the wheel still turning.
    engine::Destroy(w->gameObject());
    Frames(2);
    ReadBackFromDisk();
    // Read from the reopened files. The key is the node's name and the field's name joined by an
    // underscore.
    EXPECT_EQ(OnDisk("SettingNode_LuckyWheel_SpinTimes"), 2);
    EXPECT_EQ(OnDisk("SettingNode_PlayerSetting_PlayerProp_UAV"), 3);
}

TEST_F(LuckyWheelWindowTest, CoinsWonAreInTheStoreOnDisk) {
    GameDefine::money = 50;
    UILuckyWheel* w = Wheel({{PropItemID::Money, 700, 100}, {PropItemID::Prop_UAV, 2, 0}});
    w->SpinFree();
    // Checked with no frame in between, as the coins are added in the call itself: 50 + 700.
    EXPECT_EQ(GameDefine::money, 750);
    ReadBackFromDisk();
    // Coins are kept in the key-value store under "Money", not in the save file that holds the
    // spins and props, so both stores have to be written when a prize is granted.
    EXPECT_EQ(engine::KeyValueStore::Main().GetInt("Money"), 750);
}

}  // namespace
}  // namespace game::uitest
