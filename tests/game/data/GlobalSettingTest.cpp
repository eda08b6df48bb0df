// tests/game/data/GlobalSettingTest.cpp
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SaveFileTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/data/GlobalSetting.h"
#include "game/framework/FrameworkMain.h"

namespace game {
namespace {

// Shared by all tests in the program, so Reset clears it before each one.
std::vector<std::string> g_resumed;  // OnResume calls, in order

/// A shared-file node with one key of every value type.
struct SettingNode_TestA : GlobalSettingNode {
    GP_RECORD(SettingNode_TestA)
    int Coins = 0;
    bool isRemoveAds = false;
    std::string Name;
    std::vector<int> Slots;
    std::map<int, int> Claims;

    // The second argument of Load is the value for a key that is not stored, so a new player gets
    // 3 coins, not the member's initial 0. GetOrResize also fixes the length: Slots comes back
    // with three items.
    void Read() override {
        Coins = Load("Coins", 3);
        isRemoveAds = Load("isRemoveAds", false);
        Name = Load<std::string>("Name", "Player");
        Slots = GetOrResize("Slots", {}, 3);
        Claims = Load<std::map<int, int>>("Claims", {});
    }
    void Save() override {
        GlobalSettingNode::Save();
        Store("Coins", Coins);
        Store("isRemoveAds", isRemoveAds);
        Store("Name", Name);
        Store("Slots", Slots);
        Store("Claims", Claims);
    }
    void OnResume() override { g_resumed.push_back("A"); }
};

struct SettingNode_TestB : GlobalSettingNode {
    GP_RECORD(SettingNode_TestB)
    int Level = 0;
    void Read() override { Level = Load("Level", 0); }
    void Save() override {
        GlobalSettingNode::Save();
        Store("Level", Level);
    }
    void OnResume() override { g_resumed.push_back("B"); }
};

/// A node with a file of its own.
struct SettingNode_TestOwn : GlobalSettingNode {
    GP_RECORD(SettingNode_TestOwn)
    int Count = 0;
    void Read() override { Count = Load("Count", 0); }
    void Save() override {
        GlobalSettingNode::Save();
        Store("Count", Count);
    }
    void OnResume() override { g_resumed.push_back("Own"); }
};

}  // namespace

// Claims is not registered but is still saved, because Save stores each value by its key name.
// Registration is what the path lookups read.
GP_REGISTER(SettingNode_TestA, "SettingNode_TestA", "SettingNode_TestA") {
    t.Field("Coins", &SettingNode_TestA::Coins);
    t.Field("isRemoveAds", &SettingNode_TestA::isRemoveAds);
    t.Field("Name", &SettingNode_TestA::Name);
    t.Field("Slots", &SettingNode_TestA::Slots);
}
GP_REGISTER(SettingNode_TestB, "SettingNode_TestB", "SettingNode_TestB") { t.Field("Level", &SettingNode_TestB::Level); }
GP_REGISTER(SettingNode_TestOwn, "SettingNode_TestOwn", "SettingNode_TestOwn") {
    t.Field("Count", &SettingNode_TestOwn::Count);
}

namespace {

struct GlobalSettingTest : ::testing::Test {
    engine::CapturingLogSink log;
    data::test::SaveFolder save;
    GlobalSetting* registry = nullptr;

    void SetUp() override { Reset(); }
    void TearDown() override { GlobalSetting::I.reset(); }

    /// A new registry over whatever the store holds, as at boot.
    void Reset() {
        // The old registry goes first, then Init runs on the new one before a test adds nodes.
        // Nodes have to be added again after each Reset, which is when they read the store.
        GlobalSetting::I.reset();
        registry = GlobalSetting::Create();
        registry->Init();
        g_resumed.clear();
    }
    std::string SharedOnDisk(const std::string& prefix = {}) const {
        return data::test::ListSaveFileKeys(save.root() / "GlobalSetting.es", prefix);
    }
};

TEST_F(GlobalSettingTest, KeysAreTypeNameAndKeyNameInTheSharedFileAndKeyNameInAnOwnFile) {
    auto* a = registry->Add<SettingNode_TestA>(true);
    auto* own = registry->Add<SettingNode_TestOwn>(false);
    // In the shared file the type name keeps equal key names of different nodes apart. A node with
    // its own file has no such prefix but keeps the underscore, giving "_Count".
    EXPECT_EQ(a->Key("Coins"), "SettingNode_TestA_Coins");
    EXPECT_EQ(own->Key("Count"), "_Count");
    EXPECT_EQ(a->fileName(), "GlobalSetting.es");
    EXPECT_EQ(own->fileName(), "SettingNode_TestOwn.es");

    a->Coins = 7;
    a->isRemoveAds = true;
    a->Name = "Ann";
    a->Slots = {1, 0, 2};
    a->Claims = {{2, 1}, {-1, 3}};
    // Each value is stored under a short tag for its type, such as "i" for an int and "iv" for a
    // list of ints. Keys are in byte order, so isRemoveAds follows the capitalised names, and the
    // map's entries are sorted by key, with -1 before 2.
    EXPECT_EQ(data::test::DumpNodeKeys(*a),
              "SettingNode_TestA_Claims = {\"im\":[[-1,3],[2,1]]}\n"
              "SettingNode_TestA_Coins = {\"i\":7}\n"
              "SettingNode_TestA_Name = {\"s\":\"Ann\"}\n"
              "SettingNode_TestA_Slots = {\"iv\":[1,0,2]}\n"
              "SettingNode_TestA_isRemoveAds = {\"b\":true}\n");
    own->Count = 4;
    EXPECT_EQ(data::test::DumpNodeKeys(*own), "_Count = {\"i\":4}\n");
}

TEST_F(GlobalSettingTest, SaveChangesMemoryOnlyUntilDump) {
    auto* a = registry->Add<SettingNode_TestA>(true);
    // Adding a node reads its values but does not count as a change.
    EXPECT_FALSE(registry->dirty());
    a->Coins = 11;
    a->Save();
    EXPECT_TRUE(registry->dirty());
    EXPECT_FALSE(save.Exists("GlobalSetting.es"));

    // Killed without going to the background: the change is lost.
    save.SimulateKill();
    Reset();
    a = registry->Add<SettingNode_TestA>(true);
    EXPECT_EQ(a->Coins, 3);  // the default

    // Saved, then the app goes to the background: it is on disk.
    a->Coins = 12;
    a->Save();
    // Going to the background is what writes the file here; the test makes no Dump call of its
    // own.
    registry->OnPause(true);
    EXPECT_FALSE(registry->dirty());
    save.SimulateKill();
    Reset();
    a = registry->Add<SettingNode_TestA>(true);
    EXPECT_EQ(a->Coins, 12);
    EXPECT_EQ(a->Slots, (std::vector<int>{0, 0, 0}));  // none stored: zeros of the asked length
}

TEST_F(GlobalSettingTest, OneDumpOfASharedNodeWritesEveryNodeOfTheSharedFile) {
    auto* a = registry->Add<SettingNode_TestA>(true);
    auto* b = registry->Add<SettingNode_TestB>(true);
    auto* own = registry->Add<SettingNode_TestOwn>(false);
    a->Coins = 5;
    a->Save();
    b->Level = 9;
    b->Save();
    EXPECT_FALSE(own->dirty());  // the own-file node keeps its own flag

    // Dumping one shared node writes the whole shared file, so b's level is stored too and the
    // registry's dirty flag is cleared for both.
    a->Dump();
    EXPECT_FALSE(registry->dirty());
    EXPECT_EQ(SharedOnDisk("SettingNode_TestB"), "SettingNode_TestB_Level = {\"i\":9}\n");
    EXPECT_NE(SharedOnDisk().find("SettingNode_TestA_Coins = {\"i\":5}"), std::string::npos);
    EXPECT_FALSE(save.Exists("SettingNode_TestOwn.es"));  // never saved, never written

    own->Count = 2;
    own->Save();
    EXPECT_TRUE(own->dirty());
    // The registry's flag covers the shared file alone, so an own-file change does not set it.
    // Registry Dump still has to visit such nodes, as the checks below show.
    EXPECT_FALSE(registry->dirty());
    registry->Dump();
    EXPECT_FALSE(own->dirty());
    EXPECT_EQ(data::test::ListSaveFileKeys(save.root() / "SettingNode_TestOwn.es"), "_Count = {\"i\":2}\n");
}

TEST_F(GlobalSettingTest, ResumeRunsEveryNodeInRegistrationOrder) {
    // The order B, Own, A is neither alphabetical nor grouped by file, so it can only come from
    // the order of the Add calls.
    registry->Add<SettingNode_TestB>(true);
    registry->Add<SettingNode_TestOwn>(false);
    registry->Add<SettingNode_TestA>(true);
    registry->OnPause(false);
    EXPECT_EQ(g_resumed, (std::vector<std::string>{"B", "Own", "A"}));
}

TEST_F(GlobalSettingTest, RegistrationMistakesAreLoggedNotFatal) {
    auto* first = registry->Add<SettingNode_TestA>(true);
    first->Coins = 8;
    // A second Add logs an error and returns the existing node without reading it again: Coins
    // stays 8 instead of going back to the default 3.
    auto* second = registry->Add<SettingNode_TestA>(true);
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->Coins, 8);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SettingNode_TestA is already registered"));
    EXPECT_EQ(registry->SettingsMap.size(), 1u);

    // Get does not create a missing node; it logs the type name and returns null.
    EXPECT_EQ(registry->Get<SettingNode_TestB>(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SettingNode_TestB is not registered"));
    EXPECT_EQ(registry->Get<SettingNode_TestA>(), first);
}

TEST_F(GlobalSettingTest, AFailedWriteStaysDirty) {
    auto* a = registry->Add<SettingNode_TestA>(true);
    // A store whose folder lies under a plain file cannot write.
    save.Write("blocker", "x");
    // Swaps the main store after the node was added, so just the later write meets the unusable
    // folder.
    engine::SaveFileStore::OpenMain(save.root() / "blocker" / "inner");
    a->Coins = 1;
    a->Save();
    log.Clear();
    registry->Dump();
    // The flag stays set after a failed write, so the change is still marked as unsaved for a
    // later Dump.
    EXPECT_TRUE(registry->dirty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GlobalSetting.es was not written"));
}

TEST_F(GlobalSettingTest, PathLookupsReadRegisteredFields) {
    auto* a = registry->Add<SettingNode_TestA>(true);
    a->Coins = 42;
    a->isRemoveAds = true;
    a->Slots = {4, 5};
    EXPECT_EQ(registry->GetFieldByPath("SettingNode_TestA/Coins"), "42");
    // Booleans are written "True" with a capital, unlike the lowercase form in the save file.
    EXPECT_EQ(registry->GetFieldByPath("SettingNode_TestA/isRemoveAds"), "True");
    EXPECT_EQ(registry->GetFieldByPath("SettingNode_TestA/Slots"), "[4,5]");
    EXPECT_EQ(registry->GetFieldByPath("SettingNode_TestA"), "");
    // A field that does not exist, a node type that was not added to this registry, and a step
    // past a plain value. Each error must quote the full path.
    for (const char* bad : {"SettingNode_TestA/Nope", "SettingNode_TestB/Level", "SettingNode_TestA/Coins/x"}) {
        log.Clear();
        EXPECT_EQ(registry->GetFieldByPath(bad), "") << bad;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, bad)) << bad;
    }
}

TEST(GlobalSettingFramework, PauseAndQuitOfTheFrameworkWriteTheSaveFile) {
    engine::CapturingLogSink log;
    data::test::SaveFolder save;
    {
        // The inner block ends the runtime before the save folder and the log sink are destroyed.
        engine::Runtime rt;
        engine::GameObject* object = engine::GameObject::Create("Framework");
        auto* main = object->AddComponent<FrameworkMain>();
        GlobalSetting::I.reset();
        GlobalSetting* registry = GlobalSetting::Create();
        registry->Init();
        auto* a = registry->Add<SettingNode_TestA>(true);
        a->Coins = 21;
        a->Save();
        // The call goes to the framework component, not the registry, so the file is written only
        // if Init connected the registry to the framework's events.
        main->OnApplicationPause(true);
        EXPECT_NE(data::test::ListSaveFileKeys(save.root() / "GlobalSetting.es").find("{\"i\":21}"), std::string::npos);

        // A different number from the one written on pause, so the file left by that step cannot
        // satisfy the check after quitting.
        a->Coins = 22;
        a->Save();
        main->OnApplicationQuit();
        EXPECT_NE(data::test::ListSaveFileKeys(save.root() / "GlobalSetting.es").find("{\"i\":22}"), std::string::npos);
        GlobalSetting::I.reset();  // unsubscribes while the framework object still lives
    }
}

}  // namespace
}  // namespace game
