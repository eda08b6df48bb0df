/*
 * Checks wildcard matching, file and folder access, folder cleaning and deletion, and text
 * decoding against real files on disk. The fixture tests share one FileHandle and a temp folder
 * that is also set as the persistent data folder, because cleaning and deleting are refused for
 * folders not inside it. That path is a process-wide value, so the fixture swaps it in before the
 * test body and puts the old one back afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/framework/FileHandle.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// The process id in root keeps parallel test processes apart. Within one process the path repeats
// for each test, so the folder is emptied on the way in and removed on the way out. previousData
// is a member initializer and so reads the old path before the constructor body overwrites it.
struct FileHandleTest : ::testing::Test {
    FileHandle& files = FileHandle::instance();
    fs::path root = fs::temp_directory_path() / ("gp-files-" + std::to_string(::getpid()));
    fs::path previousData = engine::Application::persistentDataPath;
    FileHandleTest() {
        fs::remove_all(root);
        fs::create_directories(root);
        engine::Application::persistentDataPath = root;
    }
    ~FileHandleTest() override {
        engine::Application::persistentDataPath = previousData;
        fs::remove_all(root);
    }
    std::string At(const std::string& rel) const { return (root / rel).string(); }
};

// A question mark stands for exactly one character, so "Level?.json" takes "Level1.json" but not
// "Level10.json". A star may stand for nothing: in "a*c*" against "abc" the first star takes "b"
// and the last takes the empty rest, and a lone star accepts an empty name.
TEST(FileHandlePattern, Wildcards) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    } cases[] = {
        {"Level1.json", "*.json", true},
        {"Level1.json", "Level?.json", true},
        {"Level10.json", "Level?.json", false},
        {"a.png", "*", true},
        {"", "*", true},
        {"abc", "a*c*", true},
        {"abd", "a*c", false},
        {"photo.png", "*.jpg", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileHandle::MatchPattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}

TEST_F(FileHandleTest, TextFilesFoldersAndLines) {
    EXPECT_TRUE(files.CreateDirectory(At("ScreenShot/sub")));
    EXPECT_TRUE(files.IsExistDirectory(At("ScreenShot")));
    EXPECT_FALSE(files.isExistFile(At("ScreenShot")));
    EXPECT_TRUE(files.WriteText(At("ScreenShot/a.txt"), "one\r\ntwo\nthree"));
    // Ends the last line, "three", and still gives a count of 3: a final line break does not begin
    // a fourth line.
    EXPECT_TRUE(files.AppendText(At("ScreenShot/a.txt"), "\n"));
    EXPECT_EQ(files.ReadAllString(At("ScreenShot/a.txt")), "one\r\ntwo\nthree\n");
    EXPECT_EQ(files.GetLineCount(At("ScreenShot/a.txt")), 3);
    EXPECT_EQ(files.ReadAllString(At("missing.txt")), "");
    EXPECT_FALSE(files.ReadAllByte(At("missing.txt")).has_value());
    EXPECT_TRUE(files.WriteAllBytes(At("ScreenShot/sub/b.png"), {0x89, 'P', 'N', 'G'}));
    EXPECT_EQ(files.ReadAllByte(At("ScreenShot/sub/b.png"))->size(), 4u);

    EXPECT_TRUE(files.Contains(At("ScreenShot"), "*.txt"));
    EXPECT_FALSE(files.Contains(At("ScreenShot"), "*.png"));  // top level only
    EXPECT_FALSE(files.Contains(At("nowhere"), "*"));
    // Folders are not listed. The top level holds a.txt and the folder sub, yet gives 1; the
    // recursive call adds sub/b.png and gives 2.
    auto top = files.GetFilenNames(At("ScreenShot"), "*", false);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->size(), 1u);
    auto all = files.GetFilenNames(At("ScreenShot"), "*", true);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), 2u);
    // Listing a missing folder throws, whereas Contains answers false for the same path, so
    // callers of the two need different handling.
    EXPECT_THROW(files.GetFilenNames(At("nowhere"), "*", false), fs::filesystem_error);

    EXPECT_TRUE(files.ClearFile(At("ScreenShot/a.txt")));
    EXPECT_EQ(files.ReadAllString(At("ScreenShot/a.txt")), "");
    EXPECT_TRUE(files.CreateFile(At("ScreenShot/a.txt")));
    EXPECT_TRUE(files.DeleteFile(At("ScreenShot/a.txt")));
    EXPECT_FALSE(files.isExistFile(At("ScreenShot/a.txt")));
    // Works on the path text alone, as no such file was written. Both ".png" endings go, not just
    // the last.
    EXPECT_EQ(files.GetFileName(At("ScreenShot/Head_1.png.png"), ".png"), "Head_1");
}

TEST_F(FileHandleTest, CleanFolderDeletesFilesAndFoldersThatHoldFiles) {
    engine::CapturingLogSink log;
    files.CreateDirectory(At("c/full"));
    files.CreateDirectory(At("c/hollow/deeper"));
    files.WriteText(At("c/full/x"), "x");
    files.WriteText(At("c/hollow/deeper/y"), "y");
    files.WriteText(At("c/locked"), "z");
    // Takes away write permission to show that a read-only file is still deleted by CleanFolder.
    fs::permissions(At("c/locked"), fs::perms::owner_write, fs::perm_options::remove);
    // c/full goes because x lies directly in it. c/hollow has only a folder in it, so it stays
    // along with everything below.
    files.CleanFolder(At("c"));
    EXPECT_FALSE(fs::exists(At("c/locked")));
    EXPECT_FALSE(fs::exists(At("c/full")));
    EXPECT_TRUE(fs::exists(At("c/hollow/deeper/y")));  // holds no file directly: kept
    EXPECT_TRUE(log.Contains("delete: " + At("c/locked")));
    EXPECT_TRUE(files.DeleteFolder(At("c")));
    EXPECT_FALSE(fs::exists(At("c")));
}

TEST_F(FileHandleTest, FoldersOutsideTheDataFolderAreNeitherCleanedNorDeleted) {
    // A sibling whose name starts like the data folder's, reached in several ways.
    const fs::path outside = root.string() + "-outside";
    fs::create_directories(outside / "sub");
    files.WriteText((outside / "keep").string(), "k");
    files.WriteText((outside / "sub" / "keep").string(), "k");
    fs::create_directory_symlink(outside, root / "link");
    files.WriteText(At("progress.json"), "{}");
    // Covers the sibling itself, the sibling through "..", through a link and below that link,
    // then the data folder itself, plain and as ".", and the file system root. The sibling's path
    // begins with the data folder's full text, so comparing plain string prefixes would wrongly
    // accept it.
    for (const std::string& path : {outside.string(), At("../" + outside.filename().string()), At("link"),
                                    At("link/sub"), root.string(), At("."), std::string("/")}) {
        // A new sink for each path, so a message logged for an earlier path can't satisfy this
        // check.
        engine::CapturingLogSink log;
        files.CleanFolder(path);
        EXPECT_FALSE(files.DeleteFolder(path)) << path;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not inside the data folder")) << path;
    }
    EXPECT_TRUE(fs::exists(outside / "keep") && fs::exists(outside / "sub" / "keep"));
    EXPECT_TRUE(fs::exists(At("progress.json")));

    // At still builds on root, so x is created as usual; only the notion of a data folder is gone,
    // and an empty path must not count as a parent of everything.
    engine::Application::persistentDataPath.clear();  // no data folder: nothing is inside it
    files.CreateDirectory(At("x"));
    EXPECT_FALSE(files.DeleteFolder(At("x")));
    // This folder lies beside root, so the fixture's destructor would leave it behind.
    fs::remove_all(outside);
}

TEST_F(FileHandleTest, TextIsReadInItsEncoding) {
    // The literal is split before "5" because a hex escape takes in every hex digit that follows
    // it and would swallow the 5.
    files.WriteText(At("latin1.txt"), "caf\xE9 \xA3" "5");
    EXPECT_EQ(files.ReadAllString(At("latin1.txt"), TextEncoding::Latin1), "caf\u00e9 \u00a3" "5");
    EXPECT_EQ(files.ReadAllString(At("latin1.txt"), TextEncoding::UTF8), "caf\xE9 \xA3" "5");  // bytes as they are
    files.WriteText(At("utf8.txt"), "caf\u00e9");
    EXPECT_EQ(files.ReadAllString(At("utf8.txt")), "caf\u00e9");
    EXPECT_EQ(files.ReadAllString(At("missing.txt"), TextEncoding::Latin1), "");
}

}  // namespace
}  // namespace game
