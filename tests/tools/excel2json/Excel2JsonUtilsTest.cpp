/*
 * Checks how the text of a spreadsheet cell becomes JSON according to its declared type.
 * ParseValue stores the result under a key in an object, or appends it when the target is an array
 * and the key is empty. Reference types copy a value out of a second tree by path. Unknown types
 * store nothing without an error, while text that does not fit a known type throws and leaves the
 * target as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/excel2json/Excel2JsonUtils.h"

namespace game {
namespace {

using Tree = Excel2JsonTree;

// The tree that reference cells look into: nested objects, an empty object, a list and a plain
// string, which is what "goes past" needs to fail on.
const Tree kRefs =
    Tree::parse(R"({"Config": {"Default": {"coins": 50, "list": [1, 2]}, "Empty": {}}, "Name": "x"})");

/// One keyed cell converted into a fresh object.
Tree Keyed(const char* type, const char* key, const char* value) {
    // Starts from an empty object each time, so an unchanged result means that nothing was stored.
    Tree target = Tree::object();
    Excel2JsonUtils::ParseValue(target, type, key, value, kRefs);
    return target;
}

struct CellCase {
    const char* type;
    const char* value;
    const char* expected;  ///< The JSON stored under "k".
};

// Numbers may have spaces around them, and true and false are read in any case. An empty cell is
// an empty list for the array types shown, while an empty item between commas becomes 0, false or
// "". Reference paths take a slash or a backslash, and a reference list splits its paths at
// commas.
TEST(Excel2JsonUtilsTest, CellsConvertByTheirDeclaredType) {
    const CellCase cases[] = {
        {"int", "5", "5"},
        {"int", " -12 ", "-12"},
        {"int", "2147483647", "2147483647"},
        {"float", "0.1", "0.1"},
        {"float", "2e3", "2000.0"},
        {"bool", "TRUE", "true"},
        {"bool", "false", "false"},
        {"string", "", "\"\""},
        {"string", "a, b", "\"a, b\""},
        {"int[]", "1,,3", "[1, 0, 3]"},
        {"int[]", "7", "[7]"},
        {"int[]", "", "[]"},
        {"bool[]", "true,,False", "[true, false, false]"},
        {"string[]", "a,,b", "[\"a\", \"\", \"b\"]"},
        {"string[]", "", "[]"},
        {"float[]", "", "[]"},
        {"ref", "Config/Default", R"({"coins": 50, "list": [1, 2]})"},
        {"ref", "Config\\Empty", "{}"},
        {"ref[]", "Name,Config/Default/coins", R"(["x", 50])"},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " '" + c.value + "'");
        EXPECT_EQ(Keyed(c.type, "k", c.value), Tree::parse(std::string(R"({"k": )") + c.expected + "}"));
    }
}

// A keyed float keeps double precision, but array items pass through single precision: 0.1 becomes
// 0.10000000149011612, even for a list of one.
TEST(Excel2JsonUtilsTest, KeyedFloatsAreDoublesAndArrayItemsSingles) {
    EXPECT_EQ(Keyed("float", "k", "0.1")["k"].get<double>(), 0.1);
    const Tree items = Keyed("float[]", "k", "0.1,,2.5")["k"];
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].get<double>(), static_cast<double>(0.1f));
    EXPECT_NE(items[0].get<double>(), 0.1);
    EXPECT_EQ(items[1].get<double>(), 0.0);
    EXPECT_EQ(Keyed("float[]", "k", "0.1")["k"][0].get<double>(), static_cast<double>(0.1f));

    // With an array as target and no key, a value is appended, and a float is then rounded to
    // single precision as well.
    Tree appended = Tree::array();
    Excel2JsonUtils::ParseValue(appended, "float", "", "0.1", kRefs);
    Excel2JsonUtils::ParseValue(appended, "int", "", "4", kRefs);
    EXPECT_EQ(appended, Tree::parse("[0.10000000149011612, 4]"));
}

// A marker needs a name between both brackets, so "items<>" and "a<b" have none. The first marker
// gives the class, and each copy of that same marker is cut from the key: "a<b>c<b>d<e>" loses
// "<b>" twice and keeps "<e>".
TEST(Excel2JsonUtilsTest, ChildClassMarkerIsTakenOutOfTheKey) {
    EXPECT_EQ(Keyed("int", "items<Reward>", "5"), Tree::parse(R"({"items": 5})"));
    EXPECT_TRUE(Excel2JsonUtils::isIncludeChildClass("items<Reward>"));
    EXPECT_FALSE(Excel2JsonUtils::isIncludeChildClass("items<>"));
    EXPECT_FALSE(Excel2JsonUtils::isIncludeChildClass("a<b"));
    EXPECT_EQ(Excel2JsonUtils::GetChildClass("items<Reward>"), "Reward");
    EXPECT_EQ(Excel2JsonUtils::GetChildClass("a<b>c<d>"), "b");
    EXPECT_EQ(Excel2JsonUtils::GetChildClass("plain"), "");
    EXPECT_EQ(Excel2JsonUtils::GetNameExcludeChildClass("a<b>c<b>d<e>"), "acd<e>");
    EXPECT_EQ(Excel2JsonUtils::GetNameExcludeChildClass("plain"), "plain");
}

// Type texts are matched exactly, including case and spaces, and a mismatch passes silently
// instead of throwing.
TEST(Excel2JsonUtilsTest, TypeTextsOtherThanTheTenStoreNothing) {
    for (const char* type : {"Int", "INT[]", "Float", "text", "", "int []"}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(Keyed(type, "k", "5"), Tree::object());
    }
}

// An empty text is an error for a single int, although an empty item in an int list is 0.
// 3000000000 is refused for passing the 32-bit limit of 2147483647. "Name," ends in a comma, so
// its second path is empty and names nothing.
TEST(Excel2JsonUtilsTest, TextsThatDoNotParseAreErrorsThatSayWhy) {
    struct Bad {
        const char* type;
        const char* value;
        const char* says;
    };
    const Bad cases[] = {
        {"int", "3000000000", "\"3000000000\" is not a 32-bit integer"},
        {"int", "", "\"\" is not a 32-bit integer"},
        {"int", "1.5", "is not a 32-bit integer"},
        {"float", "abc", "\"abc\" is not a number"},
        {"bool", "yes", "\"yes\" is not true or false"},
        {"int[]", "1,x,3", "the item \"x\" of \"1,x,3\""},
        {"float[]", "1,nope", "the item \"nope\""},
        {"bool[]", "true,1", "the item \"1\""},
        {"ref", "Config/Missing", "names \"Missing\", which \"Config\" does not hold"},
        {"ref", "Name/deeper", "goes past \"Name\""},
        {"ref[]", "Name,", "names \"\""},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " '" + c.value + "'");
        Tree target = Tree::object();
        // Caught by hand rather than with EXPECT_THROW so that the message can be searched for the
        // offending text.
        try {
            Excel2JsonUtils::ParseValue(target, c.type, "k", c.value, kRefs);
            ADD_FAILURE() << "no error";
        } catch (const Excel2JsonError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
        // In "1,x,3" the first item is good, yet the list must not be stored unless the rest
        // parses too.
        EXPECT_EQ(target, Tree::object());  // nothing half-stored
    }
}

// A project folder may be given with or without a closing slash, and the result has no doubled
// one. The folder itself is returned with a slash at its end.
TEST(Excel2JsonUtilsTest, CachePathsLieUnderTheProjectFolder) {
    EXPECT_EQ(Excel2JsonUtils::GetClassCacheFolder("/work/proj"), "/work/proj/Temp/Excel2Json/");
    EXPECT_EQ(Excel2JsonUtils::GetClassCachePath("/work/proj/"),
              "/work/proj/Temp/Excel2Json/ClassCache.json");
}

}  // namespace
}  // namespace game
