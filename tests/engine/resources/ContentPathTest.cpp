/*
 * Checks which content paths are accepted and that a refused one yields no asset. The first tests
 * call the path check directly; the last goes through the loader with a real file placed just
 * outside the root.
 */
#include <gtest/gtest.h>

#include "TestContent.h"
#include "engine/core/Log.h"
#include "engine/resources/ContentPath.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"

namespace engine::test {
namespace {

// A dot inside a name, as in "Pop.Up", is fine; only segments that consist of dots alone are
// refused below.
TEST(ContentPathTest, AcceptsRelativePathsWithoutExtension) {
    for (const char* path : {"UI/UIGameWin", "Data/_Index", "Texture/HeadTexture", "All_Level_Config",
                             "Data/CommpentText/English", "UI/Pop.Up"}) {
        std::string why;
        EXPECT_TRUE(ContentPath::Check(path, &why)) << path << ": " << why;
    }
}

// Covers empty paths and segments, absolute paths, dot segments, backslashes and control
// characters. "UI/.." is refused although it would resolve to the root itself, so the rule looks
// at segments and not at where the path ends up.
TEST(ContentPathTest, RefusesPathsThatCouldLeaveTheRoot) {
    for (const char* path :
         {"", "../x", "/etc/passwd", "a\\b", "UI/../../x", "UI/..", "..", "./x", "UI//X", "UI/", "a\nb"}) {
        std::string why;
        EXPECT_FALSE(ContentPath::Check(path, &why)) << "'" << path << "'";
        EXPECT_FALSE(why.empty()) << path;
    }
}

class RefusedPathTest : public ContentTest {};

TEST_F(RefusedPathTest, RefusedPathIsNeverOpenedAndLogsOneError) {
    // A file outside the root that "../" would reach.
    content.Write("Inner/Secret.txt", "hidden");
    // The root is the sibling directory "Root", so "../Secret" with .txt added would name the file
    // just written. A null result therefore comes from the refusal and not from a missing file.
    Resources::SetContentRoot(content.root() / "Inner" / "Root");
    for (const char* path : {"../Secret", "/etc/passwd", "a\\b", "UI/../../Secret"}) {
        // A new sink for each path starts the count at zero.
        CapturingLogSink log;
        EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr) << path;
        EXPECT_EQ(Resources::Load(path), nullptr) << path;
        // One error for the typed and one for the untyped load: a refusal is reported again on
        // each attempt.
        EXPECT_EQ(log.Count(LogLevel::Error), 2) << path;
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("'") + path + "'")) << path;
    }
}

}  // namespace
}  // namespace engine::test
