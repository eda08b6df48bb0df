/*
 * Checks the key-value cache groups and the manager that owns them, in memory and on disk. A group
 * holds one map per value type plus a map of objects that are cast on the way out. A file-backed
 * group has a folder under the persistent data path with one JSON file per type, read when the
 * group is initialised and written by `Dump`. The file tests point that path at a temporary folder
 * before they create the manager, and restore it afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/framework/CacheManager.h"

namespace game {
namespace {

namespace fs = std::filesystem;

TEST(CacheGroup, ValuesByKey) {
    CacheGroup g("Default", false);
    g.Init();
    g.SetInt("LevelReward", 2);
    g.AddInt("LevelReward", 3);
    g.AddInt("FailTimes", 7);  // absent: stored as given
    EXPECT_EQ(g.GetInt("LevelReward"), 5);
    EXPECT_EQ(g.GetInt("FailTimes"), 7);
    EXPECT_EQ(g.GetInt("Missing", -1), -1);

    // The same key goes into four maps, since each value type has a map of its own. `Remove` has
    // to clear it from all of them and leave other keys alone.
    g.SetBool("k", true);
    g.SetFloat("k", 1.5f);
    g.SetString("k", "text");
    g.SetInt("k", 1);
    g.SetString("other", "kept");
    g.Remove("k");  // from every map
    EXPECT_EQ(g.GetInt("k", -1), -1);
    EXPECT_FALSE(g.GetBool("k", false));
    EXPECT_EQ(g.GetFloat("k", -1), -1);
    EXPECT_EQ(g.GetString("k", "none"), "none");
    EXPECT_EQ(g.GetString("other"), "kept");
    g.Clear();
    EXPECT_EQ(g.GetString("other", "none"), "none");
}

// A plain struct outside the engine's object hierarchy, to show that shared pointers to any type
// can be stored beside engine objects.
struct LevelSet {
    int levels = 12;
};

TEST(CacheGroup, ObjectsComeBackAsTheirTypeOrFailTheCast) {
    engine::Runtime rt;
    CacheGroup g("ObjectCache", false);
    engine::GameObject* atlas = engine::GameObject::Create("Atlas");
    g.SetObject("Texture/HeadTexture", atlas);
    g.SetObject("Levels", std::make_shared<LevelSet>());
    g.SetObject("Nothing", static_cast<engine::Object*>(nullptr));

    EXPECT_EQ(g.GetObject<engine::GameObject>("Texture/HeadTexture"), atlas);
    ASSERT_NE(g.GetObject<LevelSet>("Levels"), nullptr);
    EXPECT_EQ(g.GetObject<LevelSet>("Levels")->levels, 12);
    // A key stored with null reads as null whatever type is asked for, and doesn't throw like a
    // value of the wrong type.
    EXPECT_EQ(g.GetObject<LevelSet>("Nothing"), nullptr);
    LevelSet fallback;
    // The caller's own pointer comes back for an absent key, not a copy, so the fallback must live
    // as long as the result is used.
    EXPECT_EQ(g.GetObject<LevelSet>("Absent", &fallback), &fallback);
    EXPECT_THROW(g.GetObject<engine::Component>("Texture/HeadTexture"), std::bad_cast);
    EXPECT_THROW(g.GetObject<int>("Levels"), std::bad_cast);
    // Destruction takes effect in the step. The group doesn't keep the object alive, and the
    // lookup then gives null instead of a dangling pointer.
    engine::Destroy(atlas);
    rt.Step(0.02f, 0.02);
    EXPECT_EQ(g.GetObject<engine::GameObject>("Texture/HeadTexture"), nullptr);
}

/// A persistent data folder of its own and a cache manager.
struct CacheFiles : ::testing::Test {
    engine::CapturingLogSink log;
    // The process id and the test name keep test processes that run side by side out of each
    // other's folders.
    fs::path root =
        fs::temp_directory_path() / ("gp-cache-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Initialised before the constructor body replaces the path, so the destructor has the former
    // value to put back.
    fs::path savedPath = engine::Application::persistentDataPath;
    std::unique_ptr<engine::Runtime> rt = std::make_unique<engine::Runtime>();
    CacheManager* manager = nullptr;

    CacheFiles() {
        fs::remove_all(root);
        fs::create_directories(root);
        engine::Application::persistentDataPath = root;
        manager = engine::GameObject::Create("CacheManager")->AddComponent<CacheManager>();
        CacheManager::instance = manager;
        manager->Create();
    }
    // The runtime is reset by hand because members are destroyed only after this body, when the
    // path has changed and the folder is gone.
    ~CacheFiles() override {
        rt.reset();
        engine::Application::persistentDataPath = savedPath;
        fs::remove_all(root);
    }
    // Has to be called before the group is created, because that is when the files are read.
    void Write(const std::string& group, const std::string& file, const std::string& text) {
        fs::create_directories(root / group);
        std::ofstream(root / group / file) << text;
    }
    // A file set aside keeps its place in the group's folder under a name containing ".damaged-",
    // which is what is counted here.
    int DamagedCopies(const std::string& group) {
        int n = 0;
        for (const auto& e : fs::directory_iterator(root / group))
            if (e.path().filename().string().find(".damaged-") != std::string::npos) ++n;
        return n;
    }
};

TEST_F(CacheFiles, StandardGroupsExistAndNamesAreUnique) {
    EXPECT_EQ(CacheManager::Texture()->name(), "TextureCache");
    EXPECT_EQ(CacheManager::Material()->name(), "MaterialCache");
    EXPECT_EQ(CacheManager::Object()->name(), "ObjectCache");
    EXPECT_EQ(manager->GetGroup("Default"), CacheManager::Default());
    CacheManager::Default()->SetInt("LevelHammer", 3);
    EXPECT_EQ(manager->CreateGroup("Default", false), nullptr);  // existing one untouched
    EXPECT_EQ(CacheManager::Default()->GetInt("LevelHammer"), 3);
    EXPECT_EQ(manager->GetGroup("Missing"), nullptr);
    // Groups made on demand by a lookup live in memory: nothing is created on disk for them.
    CacheGroup* made = manager->GetGroup("Made", /*_isAutoCreate=*/true);
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->isDump());
    EXPECT_FALSE(fs::exists(root / "Made"));
    // Removal takes the group out of the lookup by name, but the static accessor still returns it
    // with its values.
    manager->RemoveGroup("Default");
    EXPECT_EQ(manager->GetGroup("Default"), nullptr);
    EXPECT_EQ(CacheManager::Default()->GetInt("LevelHammer"), 3);
}

TEST_F(CacheFiles, AFirstFileBackedGroupCreatesItsFolderAndHoldsNothing) {
    CacheGroup* g = manager->CreateGroup("GlobalData");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->path(), root.string() + "/GlobalData/");
    EXPECT_TRUE(fs::is_directory(root / "GlobalData"));
    EXPECT_TRUE(g->intData().empty());
    EXPECT_TRUE(g->stringData().empty());
}

// One file to place in a group's folder, and whether reading it must count as damage. A null
// `file` places none.
struct FileCase {
    const char* name;
    const char* file;
    const char* text;
    bool damaged;
};

TEST_F(CacheFiles, EachFileIsReadOnItsOwnAndADamagedOneIsSetAside) {
    // intData is always good; the case's file sits beside it.
    const FileCase cases[] = {
        {"only int", nullptr, nullptr, false},
        {"bool malformed", "boolData", "{\"music\": tr", true},
        {"float wrong type", "floatData", "{\"speed\": \"fast\"}", true},
        {"string not an object", "stringData", "[\"a\"]", true},
        {"int out of range", "intData", "{\"n\": 4294967296}", true},
        {"bool empty file", "boolData", "", false},
        {"float null", "floatData", "null", false},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The pointer difference is the case's index, so each case gets its own folder, G_0 to
        // G_6, and its own count of set-aside copies.
        const std::string group = std::string("G_") + std::to_string(&c - cases);
        Write(group, "intData", R"({"coins": 4})");
        if (c.file) Write(group, c.file, c.text);
        // Drops the warnings of earlier cases, so the check at the end of the loop counts those of
        // this one.
        log.Clear();
        CacheGroup* g = manager->CreateGroup(group);
        ASSERT_NE(g, nullptr);
        // In this case the second write replaced the good file. 4294967296 is 2 to the power of
        // 32, too large for a 32-bit int, so the map stays empty and the default of -1 comes back.
        const bool intDamaged = c.file && std::string(c.file) == "intData";
        EXPECT_EQ(g->GetInt("coins", -1), intDamaged ? -1 : 4);
        EXPECT_TRUE(g->boolData().empty());
        EXPECT_TRUE(g->floatData().empty());
        EXPECT_TRUE(g->stringData().empty());
        // An empty file and a bare `null` count as no data: they are neither set aside nor warned
        // about.
        EXPECT_EQ(DamagedCopies(group), c.damaged ? 1 : 0);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) > 0, c.damaged);
    }
}

TEST_F(CacheFiles, DumpWritesWhatTheNextRunReads) {
    // This value is only in the file at first. It has to survive being loaded and dumped again
    // along with the values set in code.
    Write("GlobalData", "boolData", R"({"seen": true})");
    CacheGroup* g = manager->CreateGroup("GlobalData");
    g->SetInt("BossStep", 2);
    g->SetFloat("ratio", 0.25f);
    g->SetString("name", "Ann");
    ASSERT_TRUE(g->Dump());
    // Built directly, because the manager refuses a second group of the same name. `Init` reads
    // the files just written.
    CacheGroup again("GlobalData", true);
    again.Init();
    EXPECT_EQ(again.GetInt("BossStep"), 2);
    EXPECT_TRUE(again.GetBool("seen"));
    EXPECT_FLOAT_EQ(again.GetFloat("ratio"), 0.25f);
    EXPECT_EQ(again.GetString("name"), "Ann");
}

TEST_F(CacheFiles, ANameThatIsNotOneFolderStaysInMemory) {
    // Joined to the data folder, this name would lead to a sibling of it. The group is still
    // usable, but without file backing and with an error logged.
    CacheGroup* g = manager->CreateGroup("../outside");
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->isDump());
    EXPECT_FALSE(fs::exists(root.parent_path() / "outside"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "../outside"));
}

}  // namespace
}  // namespace game
