/*
 * Runs SaveFileStore against a temporary folder. The store handles several files by name and keeps
 * a copy of each in memory; Save, Load and KeyExists use that copy and read the file first when
 * there is none yet. CacheFile reads the disk again, and StoreCachedFile is the step that writes
 * the copy out, so a test that skips it checks memory alone. What reached the disk is judged by
 * its text or through a second store on the same folder.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Log.h"
#include "engine/storage/SaveFileStore.h"
#include "tests/engine/storage/FileSizeLimit.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {

using test::FileSizeLimit;
using test::ReadText;
using test::TempFolder;
using test::WriteText;
namespace fs = std::filesystem;

using IntVector = std::vector<int>;
using IntMap = std::map<int, int>;

constexpr const char* kFile = "Progress.es";

class SaveFileStoreTest : public ::testing::Test {
protected:
    SaveFileStore Reopen() const { return SaveFileStore(folder_.path()); }

    TempFolder folder_;
    // folder_ has to be declared above this member: members are built in declaration order, and
    // this initialiser reads its path.
    SaveFileStore store_{folder_.path()};
};

TEST_F(SaveFileStoreTest, EveryTypeRoundTripsThroughTheDisk) {
    const IntVector ints{3, 0, -12, INT_MIN, INT_MAX};
    const IntMap map{{-5, 1}, {0, -2}, {INT_MIN, INT_MAX}, {7, 0}};
    ASSERT_TRUE(store_.Save("Coins", -42, kFile));
    ASSERT_TRUE(store_.Save("Music", true, kFile));
    ASSERT_TRUE(store_.Save("Sound", false, kFile));
    ASSERT_TRUE(store_.Save<std::string>("Name", "Ünï \"x\"", kFile));
    ASSERT_TRUE(store_.Save<std::string>("Blank", "", kFile));
    ASSERT_TRUE(store_.Save("Slots", ints, kFile));
    // Empty containers must come back as stored values. The loads below pass non-empty defaults,
    // so a missing key would show.
    ASSERT_TRUE(store_.Save("NoSlots", IntVector{}, kFile));
    ASSERT_TRUE(store_.Save("Levels", map, kFile));
    ASSERT_TRUE(store_.Save("NoLevels", IntMap{}, kFile));
    ASSERT_TRUE(store_.StoreCachedFile(kFile));

    CapturingLogSink log;
    SaveFileStore reopened = Reopen();
    EXPECT_EQ(reopened.Load("Coins", 0, kFile), -42);
    EXPECT_EQ(reopened.Load("Music", false, kFile), true);
    EXPECT_EQ(reopened.Load("Sound", true, kFile), false);
    EXPECT_EQ(reopened.Load<std::string>("Name", "", kFile), "Ünï \"x\"");
    EXPECT_EQ(reopened.Load<std::string>("Blank", "default", kFile), "");
    EXPECT_EQ(reopened.Load("Slots", IntVector{}, kFile), ints);
    EXPECT_EQ(reopened.Load("NoSlots", IntVector{1}, kFile), IntVector{});
    EXPECT_EQ(reopened.Load("Levels", IntMap{}, kFile), map);
    EXPECT_EQ(reopened.Load("NoLevels", IntMap{{1, 1}}, kFile), IntMap{});
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SaveFileStoreTest, MissingKeyOrOtherTypeLoadsTheDefault) {
    store_.Save("Coins", 5, kFile);
    store_.Save("Flag", true, kFile);
    EXPECT_EQ(store_.Load("Missing", 9, kFile), 9);
    EXPECT_EQ(store_.Load("Coins", false, kFile), false);  // an int is not a bool
    EXPECT_EQ(store_.Load("Flag", 7, kFile), 7);           // nor a bool an int
    EXPECT_EQ(store_.Load<std::string>("Coins", "none", kFile), "none");
    // The extra parentheses keep the preprocessor from splitting the braces at their comma into
    // two macro arguments.
    EXPECT_EQ(store_.Load("Coins", IntVector{1, 2}, kFile), (IntVector{1, 2}));
    EXPECT_EQ(store_.Load("Coins", IntMap{{1, 2}}, kFile), (IntMap{{1, 2}}));

    store_.Save<std::string>("Coins", "five", kFile);  // another type replaces the value
    EXPECT_EQ(store_.Load("Coins", -1, kFile), -1);
    EXPECT_EQ(store_.Load<std::string>("Coins", "", kFile), "five");
}

TEST_F(SaveFileStoreTest, AbsentFileGivesAnEmptyCopyAndNoFileUntilStored) {
    EXPECT_FALSE(store_.IsFileCached(kFile));
    // An absent file is not a failure: the call returns true and makes an empty copy, without
    // creating anything on disk.
    EXPECT_TRUE(store_.CacheFile(kFile));
    EXPECT_TRUE(store_.IsFileCached(kFile));
    EXPECT_FALSE(store_.KeyExists("Coins", kFile));
    EXPECT_TRUE(folder_.Entries().empty());

    ASSERT_TRUE(store_.StoreCachedFile(kFile));
    EXPECT_EQ(ReadText(folder_ / kFile), "{}");
}

TEST_F(SaveFileStoreTest, SaveChangesTheCopyOnlyUntilStored) {
    store_.Save("Coins", 10, kFile);
    EXPECT_FALSE(Reopen().KeyExists("Coins", kFile));
    ASSERT_TRUE(store_.StoreCachedFile(kFile));
    store_.Save("Coins", 20, kFile);
    store_.Save("Unstored", 1, kFile);

    SaveFileStore reopened = Reopen();
    EXPECT_EQ(reopened.Load("Coins", 0, kFile), 10);
    EXPECT_FALSE(reopened.KeyExists("Unstored", kFile));
}

TEST_F(SaveFileStoreTest, LoadAndSaveCacheTheFileFirstSoStoredKeysSurvive) {
    // Written after store_ was built, and Load still finds it, because a file is read on first use
    // and not on construction.
    WriteText(folder_ / kFile, R"({"Coins": {"i": 10}, "Name": {"s": "Ann"}})");
    EXPECT_EQ(store_.Load("Coins", 0, kFile), 10);
    EXPECT_TRUE(store_.IsFileCached(kFile));

    // This store has no copy yet. If Save began from an empty one, storing it would overwrite the
    // file with Coins alone and lose Name.
    SaveFileStore fresh = Reopen();
    ASSERT_TRUE(fresh.Save("Coins", 11, kFile));  // into a file not cached yet
    ASSERT_TRUE(fresh.StoreCachedFile(kFile));
    SaveFileStore reopened = Reopen();
    EXPECT_EQ(reopened.Load("Coins", 0, kFile), 11);
    EXPECT_EQ(reopened.Load<std::string>("Name", "", kFile), "Ann");
}

TEST_F(SaveFileStoreTest, CacheFileRereadsTheDisk) {
    WriteText(folder_ / kFile, R"({"Coins": {"i": 10}})");
    store_.CacheFile(kFile);
    store_.Save("Coins", 99, kFile);
    WriteText(folder_ / kFile, R"({"Coins": {"i": 12}})");
    EXPECT_EQ(store_.Load("Coins", 0, kFile), 99);  // the copy, not the disk
    // An explicit CacheFile replaces the copy, so the unstored 99 is lost and 12 comes from the
    // disk.
    store_.CacheFile(kFile);
    EXPECT_EQ(store_.Load("Coins", 0, kFile), 12);
}

TEST_F(SaveFileStoreTest, FilesAreSeparateAndDeleteKeyRemovesFromOne) {
    store_.Save("Key", 1, "A.es");
    store_.Save("Key", 2, "B.es");
    EXPECT_TRUE(store_.DeleteKey("Key", "A.es"));
    // True even though the key was never there; false is what the refused file names further down
    // return.
    EXPECT_TRUE(store_.DeleteKey("NeverSet", "A.es"));
    EXPECT_FALSE(store_.KeyExists("Key", "A.es"));
    EXPECT_EQ(store_.Load("Key", 0, "B.es"), 2);

    ASSERT_TRUE(store_.StoreCachedFile("A.es"));
    ASSERT_TRUE(store_.StoreCachedFile("B.es"));
    SaveFileStore reopened = Reopen();
    EXPECT_FALSE(reopened.KeyExists("Key", "A.es"));
    EXPECT_TRUE(reopened.KeyExists("Key", "B.es"));
}

TEST_F(SaveFileStoreTest, WritesTheTaggedFormat) {
    store_.Save("b", true, kFile);
    store_.Save("i", 5, kFile);
    store_.Save("m", IntMap{{-1, 3}, {4, 0}}, kFile);
    store_.Save<std::string>("s", "x", kFile);
    store_.Save("v", IntVector{1, 2}, kFile);
    ASSERT_TRUE(store_.StoreCachedFile(kFile));
    // A map is written as a list of pairs, since the keys of a JSON object have to be strings and
    // these are ints. Each value sits under a tag for its type, so a bool and an int cannot be
    // mixed up on loading.
    EXPECT_EQ(ReadText(folder_ / kFile),
              R"({"b":{"b":true},"i":{"i":5},"m":{"im":[[-1,3],[4,0]]},"s":{"s":"x"},"v":{"iv":[1,2]}})");
}

TEST_F(SaveFileStoreTest, RejectsFileNamesThatLeaveTheFolder) {
    fs::create_directories(folder_ / "save");
    // The store gets a subfolder, so that a name such as ../x would land in folder_, where the
    // check after the loop would find it.
    SaveFileStore store(folder_ / "save");
    // Covers parent paths, an absolute path, separators of both kinds, the two dot names and the
    // empty name. A backslash is an ordinary character in a POSIX file name, yet a name holding
    // one is refused as well.
    for (const char* name : {"../x", "/etc/passwd", "a/b", "..", ".", "", "a\\b", "../save/x"}) {
        SCOPED_TRACE(name);
        CapturingLogSink log;
        EXPECT_FALSE(store.CacheFile(name));
        EXPECT_FALSE(store.Save("Key", 1, name));
        EXPECT_EQ(store.Load("Key", 7, name), 7);
        EXPECT_FALSE(store.KeyExists("Key", name));
        EXPECT_FALSE(store.DeleteKey("Key", name));
        EXPECT_FALSE(store.StoreCachedFile(name));
        EXPECT_FALSE(store.IsFileCached(name));
        EXPECT_GE(log.Count(LogLevel::Error), 6);
    }
    EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"save"});
    EXPECT_TRUE(fs::is_empty(folder_ / "save"));
}

TEST_F(SaveFileStoreTest, StoringAFileNeverCachedFails) {
    CapturingLogSink log;
    // Unlike Load and Save, this does not read the file first; with no copy there is nothing to
    // write, so it reports an error and creates no file.
    EXPECT_FALSE(store_.StoreCachedFile(kFile));
    EXPECT_TRUE(log.Contains(LogLevel::Error, kFile));
    EXPECT_TRUE(folder_.Entries().empty());
}

TEST_F(SaveFileStoreTest, DamagedFileIsMovedAsideAndReadAsEmpty) {
    // One bad entry spoils the whole file, so the good Coins entry in the truncated case is
    // dropped as well. The f tag is known to KeyValueStore but not here. 2147483648 is one above
    // INT_MAX, and a map with the key 1 twice is rejected rather than letting one pair win.
    const struct {
        const char* name;
        const char* content;
    } cases[] = {
        {"garbage", "\x7f\x45\x4c\x46 binary"},
        {"empty file", ""},
        {"truncated", R"({"Coins": {"i": 10}, "Slots": {"iv": [1, 2)"},
        {"root is a string", R"("Coins")"},
        {"entry without tag", R"({"Coins": 10})"},
        {"unknown tag", R"({"Coins": {"f": 1.5}})"},
        {"int holds a bool", R"({"Coins": {"i": true}})"},
        {"bool holds an int", R"({"Music": {"b": 1}})"},
        {"text holds null", R"({"Name": {"s": null}})"},
        {"vector holds text", R"({"Slots": {"iv": [1, "2"]}})"},
        {"vector is an object", R"({"Slots": {"iv": {"0": 1}}})"},
        {"map entry is not a pair", R"({"Levels": {"im": [[1, 2, 3]]}})"},
        {"map key out of range", R"({"Levels": {"im": [[2147483648, 1]]}})"},
        {"map key repeated", R"({"Levels": {"im": [[1, 2], [1, 3]]}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        WriteText(folder / kFile, c.content);
        CapturingLogSink log;

        SaveFileStore store(folder.path());
        // Damage counts as an empty file, so caching still returns true and later saves work.
        EXPECT_TRUE(store.CacheFile(kFile));

        EXPECT_FALSE(store.KeyExists("Coins", kFile));
        EXPECT_FALSE(store.KeyExists("Slots", kFile));
        EXPECT_EQ(store.Load("Coins", -1, kFile), -1);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, (folder / kFile).string()));
        const std::vector<std::string> entries = folder.Entries();
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].rfind(std::string(kFile) + ".damaged-", 0), 0u);
        EXPECT_EQ(ReadText(folder / entries[0]), c.content);

        store.Save("Coins", 3, kFile);
        ASSERT_TRUE(store.StoreCachedFile(kFile));
        EXPECT_EQ(SaveFileStore(folder.path()).Load("Coins", 0, kFile), 3);
    }
}

TEST_F(SaveFileStoreTest, FailedStoreReturnsFalseAndKeepsTheOldFile) {
    store_.Save("Coins", 10, kFile);
    ASSERT_TRUE(store_.StoreCachedFile(kFile));
    const std::string before = ReadText(folder_ / kFile);

    // 4096 sevens with their commas take some 8 KB, well past the 1024 bytes allowed below.
    store_.Save("Slots", IntVector(4096, 7), kFile);
    CapturingLogSink log;
    bool stored = true;
    {
        FileSizeLimit limit(1024);  // the write fails part way, as on a full disk
        stored = store_.StoreCachedFile(kFile);
    }
    EXPECT_FALSE(stored);
    EXPECT_TRUE(log.Contains(LogLevel::Error, kFile));
    EXPECT_EQ(ReadText(folder_ / kFile), before);
    EXPECT_EQ(folder_.Entries(), std::vector<std::string>{kFile});
    // The copy keeps the change, so storing can be tried again later.
    EXPECT_EQ(store_.Load("Slots", IntVector{}, kFile).size(), 4096u);
}

TEST_F(SaveFileStoreTest, StoreInAFolderUnderARegularFileFails) {
    WriteText(folder_ / "blocker", "a file, not a folder");
    SaveFileStore store(folder_ / "blocker");
    // Succeeds although the folder path is a regular file: the save file counts as absent and
    // gives an empty copy, and the error comes when storing.
    EXPECT_TRUE(store.Save("Coins", 1, kFile));
    CapturingLogSink log;
    EXPECT_FALSE(store.StoreCachedFile(kFile));
    EXPECT_TRUE(log.Contains(LogLevel::Error, kFile));
    EXPECT_EQ(ReadText(folder_ / "blocker"), "a file, not a folder");
}

// Main lives for the whole process, so it is closed on both sides of each test. The inherited
// store_ is a separate store and does not use it.
class SaveFileStoreMainTest : public SaveFileStoreTest {
protected:
    void SetUp() override { SaveFileStore::CloseMain(); }
    void TearDown() override { SaveFileStore::CloseMain(); }
};

TEST_F(SaveFileStoreMainTest, MainBeforeOpenMainIsInMemoryAndWarnsOnce) {
    CapturingLogSink log;
    SaveFileStore::Main().Save("Coins", 3, kFile);
    EXPECT_EQ(SaveFileStore::Main().Load("Coins", 0, kFile), 3);
    // With no folder set there is nowhere to write, and storing counts as success; the last check
    // shows that folder_ was left alone.
    EXPECT_TRUE(SaveFileStore::Main().StoreCachedFile(kFile));
    EXPECT_TRUE(SaveFileStore::Main().Folder().empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "OpenMain"));
    EXPECT_TRUE(folder_.Entries().empty());
}

TEST_F(SaveFileStoreMainTest, OpenMainUsesTheFolderAndKeepsReferencesValid) {
    WriteText(folder_ / kFile, R"({"Coins": {"i": 10}})");
    CapturingLogSink log;
    // Taken while Main is in memory only. OpenMain has to switch this same object to the folder,
    // or the reference would no longer be Main.
    SaveFileStore& main = SaveFileStore::Main();
    SaveFileStore::OpenMain(folder_.path());
    EXPECT_EQ(&SaveFileStore::Main(), &main);
    EXPECT_EQ(main.Load("Coins", 0, kFile), 10);
    main.Save("Coins", 11, kFile);
    ASSERT_TRUE(main.StoreCachedFile(kFile));
    EXPECT_EQ(Reopen().Load("Coins", 0, kFile), 11);

    SaveFileStore::CloseMain();
    EXPECT_FALSE(SaveFileStore::Main().IsFileCached(kFile));
}

}  // namespace
}  // namespace engine
