/*
 * Checks how text data becomes typed values and rows, and what lookups return when the text or the
 * request is bad. Single text and type pairs are parsed by GameDataNode; GameDataHelper parses a
 * JSON list of such pairs and reads it by position. ScriptDataManager turns JSON rows into a
 * BaseData object and keeps it in a named CacheManager group, where later lookups find it by key
 * and row type. Both fixtures need a live engine::Runtime before they create their game objects.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "game/data/GameDataHelper.h"
#include "game/data/GameDataNode.h"
#include "game/data/ScriptDataManager.h"
#include "game/framework/CacheManager.h"

namespace game {
namespace {

struct StoreRow : BaseDataNode {
    GP_RECORD(StoreRow)
    int id = 0;
    std::string name;
};

}  // namespace

// Stands outside the unnamed namespace, which is closed and reopened around it. The full name
// "Tests.StoreRow" doubles as the storage key when a caller passes an empty one.
GP_REGISTER(StoreRow, "StoreRow", "Tests.StoreRow") { t.Field("id", &StoreRow::id).Field("name", &StoreRow::name); }

namespace {

TEST(GameDataNode, ParsesByTypeAndKeepsTheRawText) {
    GameDataNode n;
    // Parse returns the node itself, so a result can be read in the same expression.
    EXPECT_EQ(n.Parse("42", "int").intValue, 42);
    EXPECT_TRUE(n.isInt && n.Ok());
    EXPECT_EQ(n.stringValue, "42");

    GameDataNode f;
    EXPECT_FLOAT_EQ(f.Parse("1.5", "float").floatValue, 1.5f);
    EXPECT_TRUE(f.isFloat);

    GameDataNode b;
    EXPECT_TRUE(b.Parse("True", "bool").boolValue);
    EXPECT_TRUE(b.isBool);

    GameDataNode s;
    // A comma splits the text only for types ending in "[]"; a plain string keeps it and has no
    // elements.
    s.Parse("hello, world", "string");
    EXPECT_TRUE(s.isString);
    EXPECT_EQ(s.stringValue, "hello, world");
    EXPECT_EQ(s.Count(), 0);
}

TEST(GameDataNode, ArraysSplitOnCommasIntoElementNodes) {
    GameDataNode a;
    a.Parse("3,5,8", "int[]");
    ASSERT_TRUE(a.isArray && a.Ok());
    ASSERT_EQ(a.Count(), 3);
    EXPECT_EQ(a[0].intValue, 3);
    EXPECT_EQ(a[2].intValue, 8);
    EXPECT_EQ(a.stringValue, "3,5,8");
    a[1].intValue = 9;  // the indexer writes too
    EXPECT_EQ(a.arrayValue[1].intValue, 9);

    GameDataNode words;
    // An empty part between two commas still counts as an element, so later positions do not
    // shift.
    words.Parse("a,,b", "string[]");
    ASSERT_EQ(words.Count(), 3);
    EXPECT_EQ(words[1].stringValue, "");
}

TEST(GameDataNode, BadTextsAndTypesAreErrorsNotValues) {
    // A single bad element such as the x in "1,x,3" fails the whole array. An unsupported element
    // type fails with or without brackets, and nested arrays are refused.
    struct Case {
        const char* data;
        const char* type;
    } cases[] = {
        {"abc", "int"}, {"1.5", "int"}, {"", "float"}, {"yes", "bool"},
        {"1,x,3", "int[]"}, {"1,2", "long"}, {"1,2", "long[]"}, {"1", "int[][]"},
    };
    for (const Case& c : cases) {
        GameDataNode n;
        n.Parse(c.data, c.type);
        EXPECT_FALSE(n.Ok()) << c.data << " as " << c.type;
        // A failed parse leaves the number at 0, even for "1.5" as an int, so Ok() is what tells
        // an error from a real zero.
        EXPECT_EQ(n.intValue, 0) << c.data << " as " << c.type;
        EXPECT_EQ(n.stringValue, c.data);
    }
}

struct GameDataHelperTest : ::testing::Test {
    // Must stay above `helper`: members are initialised in order, and creating the game object
    // needs the runtime.
    engine::Runtime rt;
    GameDataHelper* helper = engine::GameObject::Create("GameData")->AddComponent<GameDataHelper>();
};

TEST_F(GameDataHelperTest, IsTheSingleInstanceAndSurvivesSceneLoads) {
    EXPECT_EQ(GameDataHelper::I.get(), helper);
    EXPECT_EQ(helper->gameObject()->scene(), engine::SceneManager::Get().dontDestroyOnLoadScene());
}

TEST_F(GameDataHelperTest, GetValueInsideTheListOnly) {
    EXPECT_EQ(helper->GetValue(0), nullptr);  // nothing parsed yet
    ASSERT_TRUE(helper->Parse(R"([{"Data": "120", "Type": "int"}, {"Data": "2,4", "Type": "int[]"},
                                  {"Data": "0.5", "Type": "float"}])"));
    ASSERT_EQ(helper->Data.size(), 3u);
    // The GameDataPkgId names are positions in the list: this one reads entry 0 and
    // Number_Level_Get reads entry 1. Number_N2_Duration lies beyond the three entries given here.
    EXPECT_EQ(helper->GetValue(GameDataPkgId::Number_RemoveError_Consumption)->intValue, 120);
    EXPECT_EQ(helper->GetValue(GameDataPkgId::Number_Level_Get)->Count(), 2);
    EXPECT_EQ(helper->GetValue(-1), nullptr);
    EXPECT_EQ(helper->GetValue(3), nullptr);  // the length
    EXPECT_EQ(helper->GetValue(GameDataPkgId::Number_N2_Duration), nullptr);
}

TEST_F(GameDataHelperTest, ABrokenPackageLeavesTheListAsItWas) {
    ASSERT_TRUE(helper->Parse(R"([{"Data": "7", "Type": "int"}])"));
    // In order: no JSON, an object instead of a list, a number where text is needed, an entry
    // without a type, and an entry that is no object. Parse replaces the list only when the whole
    // package is good.
    for (const char* bad : {"not json", R"({"Data": "1", "Type": "int"})", R"([{"Data": 1, "Type": "int"}])",
                            R"([{"Data": "1"}])", "[3]"}) {
        EXPECT_FALSE(helper->Parse(bad)) << bad;
        ASSERT_EQ(helper->Data.size(), 1u) << bad;
        EXPECT_EQ(helper->GetValue(0)->intValue, 7);
    }
}

struct ScriptDataManagerTest : ::testing::Test {
    engine::Runtime rt;
    CacheManager* caches = engine::GameObject::Create("CacheManager")->AddComponent<CacheManager>();
    ScriptDataManagerTest() { CacheManager::instance = caches; }
    // The destructor body runs before the members are destroyed, so the static reference is
    // dropped while the runtime still exists.
    ~ScriptDataManagerTest() override { CacheManager::instance.reset(); }
};

TEST_F(ScriptDataManagerTest, StoresUnderTheTypeNameOrTheKeyAndWrapsRowIds) {
    BaseData<StoreRow>* data = ScriptDataManager::Prase<StoreRow>(
        R"([{"id": 10, "name": "a"}, {"id": 11, "name": "b"}, {"id": 12, "name": "c"}])", "", "GlobalData");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(ScriptDataManager::GetInstance<StoreRow>("Tests.StoreRow", "GlobalData"), data);
    EXPECT_EQ(ScriptDataManager::GetInstance<StoreRow>("", "GlobalData"), data);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_EQ((ScriptDataManager::GetInstance<StoreRow, BaseData<StoreRow>>("", "GlobalData")), data);
    EXPECT_EQ(ScriptDataManager::GetNode<StoreRow>(1, "")->name, "b");
    // With three rows, 4 % 3 = 1 gives the second row. Negative ids are not wrapped and give null.
    EXPECT_EQ(ScriptDataManager::GetNode<StoreRow>(4, "")->name, "b");  // modulo the length
    EXPECT_EQ(ScriptDataManager::GetNode<StoreRow>(-1, ""), nullptr);

    ASSERT_NE(ScriptDataManager::Prase<StoreRow>(R"([{"id": 1}])", "Other", "Mine"), nullptr);
    EXPECT_EQ(ScriptDataManager::GetInstance<StoreRow>("Other", "Mine")->dataList.size(), 1u);
    EXPECT_EQ(ScriptDataManager::GetInstance<StoreRow>("Other", "GlobalData"), nullptr);
    EXPECT_EQ(ScriptDataManager::GetNode<StoreRow>(0, "Missing"), nullptr);
}

TEST_F(ScriptDataManagerTest, AnotherTypeUnderTheKeyIsAbsentAndBadTextStoresNothing) {
    // Puts an int under the key StoreRow would use, so the lookup has to check the stored type as
    // well as the name.
    caches->GetGroup("GlobalData", true)->SetObject<int>("Tests.StoreRow", std::make_shared<int>(3));
    EXPECT_EQ(ScriptDataManager::GetInstance<StoreRow>("", "GlobalData"), nullptr);

    // Malformed text, a field of the wrong type and an object instead of a row list each give null
    // and leave the key unused.
    EXPECT_EQ(ScriptDataManager::Prase<StoreRow>("{broken", "Broken", "GlobalData"), nullptr);
    EXPECT_EQ(ScriptDataManager::Prase<StoreRow>(R"([{"id": "ten"}])", "Broken", "GlobalData"), nullptr);
    EXPECT_EQ(ScriptDataManager::Prase<StoreRow>(R"({"id": 1})", "Broken", "GlobalData"), nullptr);
    EXPECT_FALSE(caches->GetGroup("GlobalData")->HasObject("Broken"));
}

}  // namespace
}  // namespace game
