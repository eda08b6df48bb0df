// The file layer against what a hostile disk or a hostile user puts in its way: failing
// system calls, files that are not regular files, huge files, leftovers of killed writes.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SaveFileStore.h"
#include "tests/engine/storage/FaultyFileCalls.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {

using test::FaultyFileCalls;
using test::ReadText;
using test::TempFolder;
using test::WriteText;
namespace fs = std::filesystem;

// Applies AtomicFile's own rule for temporary names to each entry the folder lists.
bool HasTemporaryFile(const TempFolder& folder) {
    for (const std::string& name : folder.Entries())
        if (AtomicFile::IsTemporaryName(name)) return true;
    return false;
}

TEST(DurableWrite, ContentIsSyncedBeforeTheRenameAndTheFolderAfterIt) {
    TempFolder folder;
    FaultyFileCalls calls;
    ASSERT_TRUE(AtomicFile::WriteFileAtomic(folder / "save.json", "new"));
    // The recorder shortens temporary names: the leading dot and the random ending are dropped, so
    // ".save.json.tmp-Ab3dE9" is recorded as "save.json.tmp".
    const int write = calls.Find("write save.json.tmp");
    const int fileSync = calls.Find("fsync save.json.tmp");
    const int rename = calls.Find("rename save.json.tmp save.json");
    // The folder is recorded under the last part of its path, as any other opened path is.
    const int folderSync = calls.Find("fsync " + folder.path().filename().string());
    // Find gives -1 for a line that was not recorded. With the write known to be at 0 or later,
    // each strict comparison below also proves that the next step took place.
    ASSERT_GE(write, 0);
    EXPECT_LT(write, fileSync);
    EXPECT_LT(fileSync, rename);
    EXPECT_LT(rename, folderSync);
}

struct InjectedWriteFailure {
    const char* call;
    int error;
    const char* onPath;
    bool oldContentKept;  ///< false: the failure came after the rename
};

TEST(DurableWrite, AFailingSystemCallFailsTheSaveKeepsTheOldFileAndLeavesNoTemporary) {
    const InjectedWriteFailure cases[] = {
        {"open", EACCES, ".tmp-", true},    {"write", ENOSPC, ".tmp-", true}, {"fsync", EIO, ".tmp-", true},
        {"close", EIO, ".tmp-", true},      {"rename", EIO, ".tmp-", true},   {"fsync", EIO, "gp-storage", false},
    };
    for (const InjectedWriteFailure& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " on " + c.onPath + ": " + std::strerror(c.error));
        TempFolder folder;
        WriteText(folder / "save.json", "old content");
        // A folder sync fault must hit the folder itself, not the temporary file inside it.
        const std::string onPath = std::string(c.onPath) == "gp-storage" ? "=" + folder.path().string() : c.onPath;
        CapturingLogSink log;
        bool written = true;
        {
            // The 10 matters only to the write case: ten of the content's 34 bytes land and the
            // next write fails with ENOSPC, as on a disk that fills part way. The faults end with
            // this block, so the checks below use the normal file calls.
            FaultyFileCalls calls(c.call, c.error, onPath, 10);
            written = AtomicFile::WriteFileAtomic(folder / "save.json", "new content, longer than ten bytes");
        }
        EXPECT_FALSE(written);
        // The message must carry the system's own text for the error, not just say that the save
        // failed.
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::strerror(c.error)));
        EXPECT_FALSE(HasTemporaryFile(folder));
        // When the folder sync fails, the rename has already put the new content in place, so the
        // old text cannot be expected there.
        if (c.oldContentKept) {
            EXPECT_EQ(ReadText(folder / "save.json"), "old content");
        }
    }
}

/// Makes a FIFO, a socket, a link to a device or a huge file in a store file's place.
struct OddFile {
    const char* name;
    void (*make)(const fs::path& path);
    // The status that AtomicFile::Read must give for this kind of file.
    AtomicFile::ReadStatus status;
};

void MakeFifo(const fs::path& path) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
}
void MakeSocket(const fs::path& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address holds the path in a fixed array; strictly less leaves room for the terminating
    // zero that strcpy writes.
    ASSERT_LT(path.native().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, path.c_str());
    // Binding creates the socket's entry in the folder, and it stays there after the descriptor is
    // closed.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}
void LinkToZero(const fs::path& path) {
    // The device yields zero bytes without end, so a reader waiting for the end of the file would
    // never finish.
    fs::create_symlink("/dev/zero", path);
}
void MakeHuge(const fs::path& path) {
    WriteText(path, "{}");
    fs::resize_file(path, AtomicFile::kMaxReadBytes + 1);  // sparse: costs no disk
}
void MakeFolder(const fs::path& path) {
    fs::create_directories(path);
}

// All but the folder count as damaged, which is what lets the stores move them aside; the folder
// is only unreadable.
const OddFile kOddFiles[] = {
    {"FIFO", MakeFifo, AtomicFile::ReadStatus::Damaged},
    {"socket", MakeSocket, AtomicFile::ReadStatus::Damaged},
    {"link to /dev/zero", LinkToZero, AtomicFile::ReadStatus::Damaged},
    {"file past the size limit", MakeHuge, AtomicFile::ReadStatus::Damaged},
    {"folder", MakeFolder, AtomicFile::ReadStatus::Unreadable},
};

TEST(HostileRead, WhatIsNotARegularFileOrTooLargeIsRefusedAtOnce) {
    for (const OddFile& odd : kOddFiles) {
        SCOPED_TRACE(odd.name);
        TempFolder folder;
        odd.make(folder / "prefs.json");
        const auto start = std::chrono::steady_clock::now();
        // A plain blocking open of a FIFO waits for a writer, and none comes here, so a reader
        // that did that would hang on this line instead of failing a check.
        const AtomicFile::ReadResult read = AtomicFile::Read(folder / "prefs.json");
        EXPECT_EQ(read.status, odd.status) << read.problem;
        EXPECT_TRUE(read.bytes.empty());
        EXPECT_FALSE(read.problem.empty());
        // A generous bound that still catches a reader working through endless or huge content
        // before refusing it.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    }
}

TEST(HostileRead, StoresMoveDamagedOddFilesAsideAndSaveARegularFile) {
    for (const OddFile& odd : kOddFiles) {
        // The folder entry is skipped, since only damaged files are moved aside.
        if (odd.status != AtomicFile::ReadStatus::Damaged) continue;
        SCOPED_TRACE(odd.name);
        TempFolder folder;
        odd.make(folder / "prefs.json");
        odd.make(folder / "GlobalSetting.es");
        CapturingLogSink log;
        KeyValueStore prefs(folder / "prefs.json");
        SaveFileStore saves(folder.path());
        // Nothing can be loaded from the odd file, so the caller's default of -1 comes back.
        EXPECT_EQ(saves.Load<int>("Coins", -1, "GlobalSetting.es"), -1);
        prefs.SetInt("Money", 5);
        saves.Save("Coins", 7, "GlobalSetting.es");
        EXPECT_TRUE(prefs.Save());
        EXPECT_TRUE(saves.StoreCachedFile("GlobalSetting.es"));
        // symlink_status looks at the entry itself, so a link left in place would not pass as the
        // file it points to.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "prefs.json")));
        // New store objects read the values back from disk, so memory held by the first ones
        // cannot hide a failed save.
        EXPECT_EQ(KeyValueStore(folder / "prefs.json").GetInt("Money"), 5);
        EXPECT_EQ(SaveFileStore(folder.path()).Load<int>("Coins", 0, "GlobalSetting.es"), 7);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "aside"));
        EXPECT_EQ(folder.Entries().size(), 4u);  // the two files and the two moved aside
    }
}

TEST(HostileRead, AFileTheSystemRefusesIsReportedLeftInPlaceAndNeverOverwritten) {
    const std::pair<const char*, int> refusals[] = {{"open", EACCES}, {"read", EIO}};
    for (const auto& [call, error] : refusals) {
        SCOPED_TRACE(call);
        TempFolder folder;
        WriteText(folder / "prefs.json", R"({"Money": {"i": 900}})");
        WriteText(folder / "GlobalSetting.es", R"({"Coins": {"i": 40}})");
        CapturingLogSink log;
        // Optionals let the stores be built while the faults are in force and go on living after
        // them.
        std::optional<KeyValueStore> prefs;
        std::optional<SaveFileStore> saves;
        {
            FaultyFileCalls calls(call, error, "");
            prefs.emplace(folder / "prefs.json");
            saves.emplace(folder.path());
            // Makes the store load the file now, while reading it still fails.
            saves->CacheFile("GlobalSetting.es");
        }
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be read"));
        EXPECT_EQ(prefs->GetInt("Money"), 0);
        prefs->SetInt("Money", 1);
        saves->Save("Coins", 1, "GlobalSetting.es");
        // The file calls work again by now, so the refusal must come from the stores remembering
        // the failed load. Saving would replace the 900 on disk with a 1 based on nothing.
        EXPECT_FALSE(prefs->Save());
        EXPECT_FALSE(saves->StoreCachedFile("GlobalSetting.es"));
        EXPECT_EQ(ReadText(folder / "prefs.json"), R"({"Money": {"i": 900}})");
        EXPECT_EQ(ReadText(folder / "GlobalSetting.es"), R"({"Coins": {"i": 40}})");
        // The same two names show that nothing was moved aside either: a refused read does not
        // prove damage.
        EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"GlobalSetting.es", "prefs.json"}));
    }
}

TEST(AppendLine, AFailedAppendIsCutBackAndAnUnfinishedLineIsEndedFirst) {
    TempFolder folder;
    const fs::path log = folder / "analytics/tenjin.jsonl";
    // The limit of 1 << 20 bytes is far above these few lines, so rotation plays no part here.
    ASSERT_TRUE(AtomicFile::AppendLine(log, "{\"n\":1}", 1 << 20));
    {
        FaultyFileCalls full("write", ENOSPC, "tenjin", 3);  // three bytes land, then the disk is full
        CapturingLogSink sink;
        EXPECT_FALSE(AtomicFile::AppendLine(log, "{\"n\":2}", 1 << 20));
        EXPECT_TRUE(sink.Contains(LogLevel::Error, std::strerror(ENOSPC)));
    }
    // The first line takes 8 bytes; the three bytes of the failed append had made it 11, and the
    // file must be back at 8.
    EXPECT_EQ(ReadText(log), "{\"n\":1}\n");
    // A run killed in the middle of a line: the next line starts on a line of its own.
    WriteText(log, "{\"n\":1}\n{\"n\":");
    ASSERT_TRUE(AtomicFile::AppendLine(log, "{\"n\":3}", 1 << 20));
    // The half line stays but is closed by a line break, so it spoils only itself and not the
    // record after it.
    EXPECT_EQ(ReadText(log), "{\"n\":1}\n{\"n\":\n{\"n\":3}\n");
}

TEST(AppendLine, AFullLogIsRotatedKeepingOneOlderFile) {
    TempFolder folder;
    const fs::path log = folder / "events.jsonl";
    const std::string line(100, 'x');
    // Each append adds 101 bytes, so fifty come to 5050 and pass the limit of 1000 several times.
    for (int i = 0; i < 50; ++i) ASSERT_TRUE(AtomicFile::AppendLine(log, line, 1000));
    // A file may exceed the limit by at most one line and its line break: 1000 + 100 + 1 bytes.
    EXPECT_LE(fs::file_size(log), 1000u + line.size() + 1);
    EXPECT_LE(fs::file_size(log.native() + ".1"), 1000u + line.size() + 1);
    // Later rotations replace the one older file, so no second one piles up.
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"events.jsonl", "events.jsonl.1"}));
}

TEST(AppendLine, AFifoInTheLogsPlaceIsMovedAsideNotWrittenInto) {
    TempFolder folder;
    MakeFifo(folder / "events.jsonl");
    CapturingLogSink sink;
    ASSERT_TRUE(AtomicFile::AppendLine(folder / "events.jsonl", "one", 1000));
    EXPECT_EQ(ReadText(folder / "events.jsonl"), "one\n");
    // The new regular log and the FIFO under its new name.
    EXPECT_EQ(folder.Entries().size(), 2u);
}

TEST(StaleTemporaries, LeftoversOfKilledWritesAreRemovedAndNothingElse) {
    TempFolder folder;
    // A stale name has a leading dot, the target's name, ".tmp-" and six characters; one lies in
    // the root and one in a folder directly below it.
    const char* stale[] = {".prefs.json.tmp-Ab3dE9", "GlobalData/.intData.tmp-000000"};
    // Each near miss differs in one way: no temporary mark at all, five characters at the end
    // instead of six, no leading dot, or a place two folders down.
    const char* kept[] = {"prefs.json", ".prefs.json.tmp-short", "notes.tmp-ABCDEF", "a/b/.x.tmp-ABCDEF"};
    fs::create_directories(folder / "GlobalData");
    fs::create_directories(folder / "a/b");
    for (const char* name : stale) WriteText(folder / name, "half");
    for (const char* name : kept) WriteText(folder / name, "keep");
    EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(folder.path()), 2);
    for (const char* name : stale) EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const char* name : kept) EXPECT_TRUE(fs::exists(folder / name)) << name;
}

}  // namespace
}  // namespace engine
