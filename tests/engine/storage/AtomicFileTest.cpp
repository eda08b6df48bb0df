/*
 * Exercises AtomicFile on a real file system: plain writes and reads, writes that fail, moving
 * damaged files aside, and writers killed part way. Each test builds its own temporary folder, and
 * those that care about reporting hold a capturing log sink while the call runs. Failures come
 * from the folder's layout or a lowered file size limit, and the last test forks real writer
 * processes and kills them.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "tests/engine/storage/FileSizeLimit.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {

using test::FileSizeLimit;
using test::ReadText;
using test::TempFolder;
using test::WriteText;
namespace fs = std::filesystem;

bool HasTemporaryFile(const TempFolder& folder) {
    for (const std::string& name : folder.Entries())
        if (name.find(".tmp-") != std::string::npos) return true;
    return false;
}

TEST(AtomicFile, WritesAndReadsBackAnyContent) {
    // The explicit length of 5 keeps the zero byte and what follows it; built from the literal
    // alone, the string would end after the first letter.
    const std::string binary("a\0b\n\xff", 5);
    const std::string large(300 * 1024, 'x');
    for (const std::string& content : {std::string(), std::string("hello"), binary, large}) {
        TempFolder folder;
        const fs::path path = folder / "nested/deeper/file.bin";  // parents are created
        // Writing twice makes the second write replace an existing file, so bytes left over from
        // the old content would show, above all in the empty case.
        ASSERT_TRUE(AtomicFile::WriteFileAtomic(path, "old content"));
        ASSERT_TRUE(AtomicFile::WriteFileAtomic(path, content));
        // ReadFile returns an optional, so the empty case also checks that an empty file reads as
        // an empty string and not as nullopt.
        EXPECT_EQ(AtomicFile::ReadFile(path), content);
        EXPECT_FALSE(HasTemporaryFile(folder));
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"nested"});
    }
}

TEST(AtomicFile, AbsentFileReadsAsNothingWithoutComplaint) {
    TempFolder folder;
    CapturingLogSink log;
    EXPECT_EQ(AtomicFile::ReadFile(folder / "missing.json"), std::nullopt);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(AtomicFile, UnreadablePathIsReportedAsError) {
    TempFolder folder;
    fs::create_directories(folder / "a-folder");
    CapturingLogSink log;
    // The result is the same nullopt as for an absent file; only the logged error tells the two
    // apart.
    EXPECT_EQ(AtomicFile::ReadFile(folder / "a-folder"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "a-folder"));
}

struct WriteFailureCase {
    const char* name;
    const char* target;
    std::function<void(const TempFolder&)> arrange;  ///< Runs before the write.
    // Cases that leave this out ask for no size limit, so only their folder layout makes the write
    // fail.
    rlim_t fileSizeLimit = RLIM_INFINITY;
};

TEST(AtomicFile, FailedWriteReturnsFalseKeepsOldContentAndLeavesNoTemporary) {
    // 65536 bytes, well past the 4096 byte limit of the disk full case, so that write is cut off
    // part way.
    const std::string newContent(64 * 1024, 'n');
    const WriteFailureCase cases[] = {
        // Tests run as root, so permissions cannot make a folder unwritable; a regular
        // file standing where the parent folder should be can.
        {"parent is a regular file", "blocker/save.json",
         [](const TempFolder& f) { WriteText(f / "blocker", "old content"); }},
        {"target is a folder", "save.json",
         [](const TempFolder& f) {
             fs::create_directories(f / "save.json");
             WriteText(f / "save.json/keep", "old content");
         }},
        {"disk full while writing", "save.json",
         [](const TempFolder& f) { WriteText(f / "save.json", "old content"); }, 4096},
    };
    for (const WriteFailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        c.arrange(folder);
        // Taken after the case is arranged, so the later comparison catches both a leftover
        // temporary and a lost entry.
        const std::vector<std::string> before = folder.Entries();
        CapturingLogSink log;
        bool written = true;
        {
            // The limit applies to the whole process, so it is confined to this block and lifted
            // before the checks.
            FileSizeLimit limit(c.fileSizeLimit);
            written = AtomicFile::WriteFileAtomic(folder / c.target, newContent);
        }
        EXPECT_FALSE(written);
        EXPECT_TRUE(log.Contains(LogLevel::Error, (folder / c.target).string()));
        EXPECT_EQ(folder.Entries(), before);
        // Finds the file that held the old content in each case: "keep" inside the folder target,
        // "blocker" where the parent is a file, otherwise the target itself.
        const fs::path old = fs::is_directory(folder / c.target) ? folder / c.target / "keep"
                             : fs::exists(folder / "blocker")    ? folder / "blocker"
                                                                 : folder / c.target;
        EXPECT_EQ(ReadText(old), "old content");
    }
}

TEST(AtomicFile, QuarantineMovesFileAsideUnderAFreeName) {
    TempFolder folder;
    const fs::path path = folder / "store.json";
    CapturingLogSink log;

    WriteText(path, "first damage");
    std::optional<fs::path> first = AtomicFile::QuarantineDamagedFile(path);
    // Puts a new file under the original name, so the second quarantine has to find a name the
    // first has not taken.
    WriteText(path, "second damage");
    std::optional<fs::path> second = AtomicFile::QuarantineDamagedFile(path);

    ASSERT_TRUE(first && second);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_NE(*first, *second);
    EXPECT_EQ(ReadText(*first), "first damage");
    EXPECT_EQ(ReadText(*second), "second damage");
    // Searching backwards from position 0 can only match at the start, so this is a prefix check.
    EXPECT_EQ(first->filename().string().rfind("store.json.damaged-", 0), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, path.string()));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, second->string()));
}

TEST(AtomicFile, QuarantineOfAbsentFileIsReportedAsError) {
    TempFolder folder;
    CapturingLogSink log;
    // Unlike reading, where absence is silent, moving aside a file that does not exist is logged
    // as an error.
    EXPECT_EQ(AtomicFile::QuarantineDamagedFile(folder / "missing.json"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "missing.json"));
}

// A writer killed at any moment leaves the old or the new content, never a mix and never
// no file. The two contents differ in byte and in length, so any torn state shows.
TEST(AtomicFile, KilledWriterLeavesEitherOldOrNewContent) {
    TempFolder folder;
    const fs::path path = folder / "progress.json";
    const std::string contentA(384 * 1024, 'a');
    const std::string contentB(256 * 1024, 'b');

    const auto start = std::chrono::steady_clock::now();
    // This write serves twice: it measures the disk's speed, and it puts a complete file in place
    // before the first child starts, so a missing file in a later round is a failure.
    ASSERT_TRUE(AtomicFile::WriteFileAtomic(path, contentA));
    const auto oneWrite =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);

    // Kill moments spread over about three writes, whatever this disk's speed.
    std::mt19937 random(20240611);
    // The upper bound is three writes, held between 2000 and 15000 microseconds: a 1000
    // microsecond write gives 3000, a 200 one is raised to 2000, a 10000 one is lowered to 15000.
    std::uniform_int_distribution<long> killAfter(0, std::clamp<long>(3 * oneWrite.count(), 2000, 15000));
    int sawA = 0, sawB = 0;
    constexpr int kRounds = 200;
    for (int round = 0; round < kRounds; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop, so it cannot return into the test runner; only the
            // kill ends it. Counting from 1 makes odd writes B and even ones A, so the first write
            // of a fresh child is B.
            for (unsigned i = 1;; ++i) AtomicFile::WriteFileAtomic(path, i % 2 ? contentB : contentA);
        }
        ::usleep(static_cast<useconds_t>(killAfter(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waiting reaps the child and makes sure it is gone before the file is read and the folder
        // cleared.
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        std::optional<std::string> content = AtomicFile::ReadFile(path);
        ASSERT_TRUE(content.has_value()) << "round " << round << ": the file is missing";
        ASSERT_TRUE(*content == contentA || *content == contentB)
            << "round " << round << ": torn content of " << content->size() << " bytes";
        (*content == contentA ? sawA : sawB)++;

        // A killed writer may leave its temporary file; clear it so the folder stays small.
        for (const std::string& name : folder.Entries())
            if (name != "progress.json") fs::remove(folder / name);
    }
    // Both contents were seen, so the kills landed both before and after completed writes.
    EXPECT_GT(sawA, 0);
    EXPECT_GT(sawB, 0);
}

}  // namespace
}  // namespace engine
