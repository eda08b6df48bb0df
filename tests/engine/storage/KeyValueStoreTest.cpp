/*
 * Runs KeyValueStore against real files in a temporary folder. A store takes its contents from the
 * file when it is built, handles Get, Set and Delete calls in memory, and writes the file when
 * Save is called; several tests therefore build a second store on the same path and ask it what
 * arrived. A CapturingLogSink created before the call under test shows what was logged. The last
 * tests use the process-wide Main store, which has to be closed around each of them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/engine/storage/FileSizeLimit.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {

using test::FileSizeLimit;
using test::ReadText;
using test::TempFolder;
using test::WriteText;
namespace fs = std::filesystem;

class KeyValueStoreTest : public ::testing::Test {
protected:
    fs::path File() const { return folder_ / "prefs.json"; }
    // Builds a new store from the disk on each call, so it sees the last Save and nothing that
    // another store still holds in memory.
    KeyValueStore Reopen() const { return KeyValueStore(File()); }

    TempFolder folder_;
};

TEST_F(KeyValueStoreTest, MissingKeysReadAsTheDefault) {
    KeyValueStore store(File());
    EXPECT_EQ(store.GetInt("Money"), 0);
    EXPECT_EQ(store.GetInt("Money", 7), 7);
    EXPECT_EQ(store.GetFloat("Volume"), 0.0f);
    EXPECT_EQ(store.GetFloat("Volume", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("Name"), "");
    EXPECT_EQ(store.GetString("Name", "Guest"), "Guest");
    // Reading with a default must not add the key: the GetInt calls above leave no entry behind.
    EXPECT_FALSE(store.HasKey("Money"));
}

TEST_F(KeyValueStoreTest, KeyHoldsOneTypeAndAnotherTypeReadsAsDefault) {
    KeyValueStore store(File());
    store.SetInt("Key", 10);
    EXPECT_EQ(store.GetInt("Key", -1), 10);
    EXPECT_EQ(store.GetFloat("Key", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("Key", "none"), "none");

    store.SetString("Key", "text");  // replaces the int
    EXPECT_EQ(store.GetInt("Key", -1), -1);
    EXPECT_EQ(store.GetString("Key"), "text");

    store.SetFloat("Key", 2.5f);
    EXPECT_EQ(store.GetString("Key", "none"), "none");
    EXPECT_EQ(store.GetFloat("Key"), 2.5f);
    EXPECT_TRUE(store.HasKey("Key"));

    ASSERT_TRUE(store.Save());
    KeyValueStore reopened = Reopen();
    EXPECT_EQ(reopened.GetFloat("Key"), 2.5f);
    EXPECT_EQ(reopened.GetInt("Key", -1), -1);
}

TEST_F(KeyValueStoreTest, ValuesRoundTripThroughTheFileExactly) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // The bytes ff and fe never occur in valid UTF-8, so each becomes its own U+FFFD when saved
    // and the reopened store reads two of them.
    const std::string invalidUtf8("bad \xff\xfe text");
    {
        KeyValueStore store(File());
        store.SetInt("IntMin", std::numeric_limits<int>::min());
        store.SetInt("IntMax", std::numeric_limits<int>::max());
        store.SetFloat("Tenth", 0.1f);
        store.SetFloat("Tiny", std::numeric_limits<float>::denorm_min());
        store.SetFloat("Largest", std::numeric_limits<float>::max());
        store.SetFloat("NegativeZero", -0.0f);
        // JSON has no number for infinity or NaN, so these three entries need a form that the
        // loader can turn back into the same kind of float.
        store.SetFloat("Inf", kInf);
        store.SetFloat("MinusInf", -kInf);
        store.SetFloat("NaN", std::numeric_limits<float>::quiet_NaN());
        store.SetString("Empty", "");
        store.SetString("Unicode", "Ünïcødé 駐車 \"quoted\" \\ {\"i\": 1}");
        store.SetString("", "empty key");
        store.SetString("Bad", invalidUtf8);
        ASSERT_TRUE(store.Save());
    }
    CapturingLogSink log;
    KeyValueStore store = Reopen();
    EXPECT_EQ(store.GetInt("IntMin"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetInt("IntMax"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.GetFloat("Tenth"), 0.1f);
    EXPECT_EQ(store.GetFloat("Tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store.GetFloat("Largest"), std::numeric_limits<float>::max());
    // -0.0f equals 0.0f, so EXPECT_EQ would miss a lost sign. The default 1.0f has no sign bit
    // either, which makes a missing key fail too.
    EXPECT_TRUE(std::signbit(store.GetFloat("NegativeZero", 1.0f)));
    EXPECT_EQ(store.GetFloat("Inf"), kInf);
    EXPECT_EQ(store.GetFloat("MinusInf"), -kInf);
    EXPECT_TRUE(std::isnan(store.GetFloat("NaN")));
    EXPECT_TRUE(store.HasKey("Empty"));
    EXPECT_EQ(store.GetString("Empty", "x"), "");
    EXPECT_EQ(store.GetString("Unicode"), "Ünïcødé 駐車 \"quoted\" \\ {\"i\": 1}");
    EXPECT_EQ(store.GetString(""), "empty key");
    // Invalid UTF-8 cannot be kept in JSON; it is replaced rather than failing the save.
    EXPECT_EQ(store.GetString("Bad"), "bad \uFFFD\uFFFD text");
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(KeyValueStoreTest, DiskChangesOnlyOnSave) {
    {
        // Leaves its scope with 2 and 3 unsaved; the reopened store below still reads 1, so
        // destruction must not save.
        KeyValueStore store(File());
        store.SetInt("Saved", 1);
        EXPECT_FALSE(fs::exists(File()));  // nothing written before Save
        ASSERT_TRUE(store.Save());
        store.SetInt("Unsaved", 2);
        store.SetInt("Saved", 3);
    }
    KeyValueStore store = Reopen();
    EXPECT_EQ(store.GetInt("Saved"), 1);
    EXPECT_FALSE(store.HasKey("Unsaved"));
}

TEST_F(KeyValueStoreTest, FileIsReadOnceWhenOpened) {
    WriteText(File(), R"({"Money": {"i": 10}})");
    KeyValueStore store(File());
    WriteText(File(), R"({"Money": {"i": 99}})");
    EXPECT_EQ(store.GetInt("Money"), 10);
}

TEST_F(KeyValueStoreTest, DeleteKeyAndDeleteAllReachTheDiskOnSave) {
    KeyValueStore store(File());
    store.SetInt("A", 1);
    store.SetString("B", "b");
    store.SetFloat("C", 3.0f);
    ASSERT_TRUE(store.Save());

    store.DeleteKey("A");
    store.DeleteKey("NeverSet");
    EXPECT_FALSE(store.HasKey("A"));
    EXPECT_TRUE(store.HasKey("B"));
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(Reopen().HasKey("A"));
    EXPECT_TRUE(Reopen().HasKey("B"));

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("B"));
    EXPECT_TRUE(Reopen().HasKey("B"));  // not saved yet
    ASSERT_TRUE(store.Save());
    KeyValueStore reopened = Reopen();
    EXPECT_FALSE(reopened.HasKey("B"));
    EXPECT_FALSE(reopened.HasKey("C"));
}

TEST_F(KeyValueStoreTest, WritesTheTypedEntryFormat) {
    KeyValueStore store(File());
    store.SetInt("Money", 10);
    store.SetString("Name", "x");
    ASSERT_TRUE(store.Save());
    // Pins the exact text: compact JSON in which the key inside each entry, i or s, records the
    // type, so a reopened store can tell an int from text.
    EXPECT_EQ(ReadText(File()), R"({"Money":{"i":10},"Name":{"s":"x"}})");
}

TEST_F(KeyValueStoreTest, DamagedFileIsMovedAsideAndReadAsEmpty) {
    // Each case spoils the file in one way, and a single bad entry is enough to reject the whole
    // file: in the truncated case the complete Money entry is dropped too. 4294967296 is 2^32 and
    // does not fit an int; 1e300 is a valid double but far above the largest float, about 3.4e38.
    const struct {
        const char* name;
        const char* content;
    } cases[] = {
        {"garbage", "\x01\x02 not json at all"},
        {"empty file", ""},
        {"truncated", R"({"Money": {"i": 10}, "Name": {"s": "Pla)"},
        {"root is an array", R"([1, 2, 3])"},
        {"entry is not an object", R"({"Money": 10})"},
        {"unknown tag", R"({"Money": {"x": 10}})"},
        {"two tags", R"({"Money": {"i": 10, "s": "ten"}})"},
        {"no tag", R"({"Money": {}})"},
        {"int holds text", R"({"Money": {"i": "10"}})"},
        {"int holds a fraction", R"({"Money": {"i": 1.5}})"},
        {"int out of range", R"({"Money": {"i": 4294967296}})"},
        {"float holds a bool", R"({"Volume": {"f": true}})"},
        {"float out of range", R"({"Volume": {"f": 1e300}})"},
        {"text holds a number", R"({"Name": {"s": 5}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = folder / "prefs.json";
        WriteText(file, c.content);
        CapturingLogSink log;

        KeyValueStore store(file);

        EXPECT_FALSE(store.HasKey("Money"));
        EXPECT_FALSE(store.HasKey("Volume"));
        EXPECT_FALSE(store.HasKey("Name"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, file.string()));
        const std::vector<std::string> entries = folder.Entries();
        // Has to be an ASSERT because entries[0] is read next; a failure ends the whole test, not
        // just this case.
        ASSERT_EQ(entries.size(), 1u);
        // rfind with position 0 can only match at the start, which makes this a prefix test that
        // leaves the rest of the name open.
        EXPECT_EQ(entries[0].rfind("prefs.json.damaged-", 0), 0u);
        EXPECT_EQ(ReadText(folder / entries[0]), c.content);  // kept aside as it was

        store.SetInt("Money", 5);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(KeyValueStore(file).GetInt("Money"), 5);
    }
}

TEST_F(KeyValueStoreTest, FailedSaveReturnsFalseAndKeepsTheOldFile) {
    KeyValueStore store(File());
    store.SetInt("Money", 10);
    ASSERT_TRUE(store.Save());
    const std::string before = ReadText(File());

    // A file size limit makes the write fail part way, as a full disk would.
    store.SetString("Big", std::string(8192, 'x'));
    CapturingLogSink log;
    bool saved = true;
    {
        // 8192 characters cannot fit in 1024 bytes, so the write has to stop part way. The block
        // ends the limit's life before the files are read and checked.
        FileSizeLimit limit(1024);
        saved = store.Save();
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(log.Contains(LogLevel::Error, File().string()));
    EXPECT_EQ(ReadText(File()), before);
    EXPECT_EQ(folder_.Entries(), std::vector<std::string>{"prefs.json"});
    EXPECT_EQ(store.GetString("Big").size(), 8192u);  // memory keeps the change for a later save
}

TEST_F(KeyValueStoreTest, SaveUnderARegularFileFails) {
    WriteText(folder_ / "blocker", "a file, not a folder");
    // The parent of this path is a regular file, so no folder can be made there. Opening and
    // SetInt still work, because only Save needs to write.
    KeyValueStore store(folder_ / "blocker" / "prefs.json");
    store.SetInt("Money", 10);
    CapturingLogSink log;
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs.json"));
}

// Main is shared by the whole process, so a store left open by one test would be seen by the next.
// TearDown runs before folder_ is destroyed, so Main is closed while its folder still exists.
class KeyValueStoreMainTest : public KeyValueStoreTest {
protected:
    void SetUp() override { KeyValueStore::CloseMain(); }
    void TearDown() override { KeyValueStore::CloseMain(); }
};

TEST_F(KeyValueStoreMainTest, MainBeforeOpenMainIsInMemoryAndWarnsOnce) {
    CapturingLogSink log;
    KeyValueStore::Main().SetInt("Money", 3);
    EXPECT_EQ(KeyValueStore::Main().GetInt("Money"), 3);
    // Without a file there is nothing to write, and Save counts that as success.
    EXPECT_TRUE(KeyValueStore::Main().Save());
    EXPECT_TRUE(KeyValueStore::Main().File().empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "OpenMain"));
}

TEST_F(KeyValueStoreMainTest, OpenMainUsesTheFileAndKeepsReferencesValid) {
    WriteText(File(), R"({"Money": {"i": 10}})");
    CapturingLogSink log;
    // OpenMain has to load into this same object, or the reference would no longer be Main. This
    // call also logs the in-memory warning, which is why the log is cleared before the last check.
    KeyValueStore& main = KeyValueStore::Main();  // taken before opening
    KeyValueStore::OpenMain(File());
    EXPECT_EQ(&KeyValueStore::Main(), &main);
    EXPECT_EQ(main.GetInt("Money"), 10);
    main.SetInt("Money", 11);
    ASSERT_TRUE(main.Save());
    EXPECT_EQ(Reopen().GetInt("Money"), 11);

    log.Clear();
    // Closing drops the loaded values and arms the warning again, so the next Main() logs one
    // more.
    KeyValueStore::CloseMain();
    EXPECT_FALSE(KeyValueStore::Main().HasKey("Money"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);  // in memory only again
}

}  // namespace
}  // namespace engine
