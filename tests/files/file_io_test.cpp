/*
 * Checks file reading and writing against real files in a scratch folder that the fixture makes
 * before a test and removes after it. The write tests prepare a target, call writeFileAtomic, then
 * look at its contents, mode, owner or type and at the hidden entries a forgotten temporary file
 * would add. Tests that need a deadly signal or a lowered size limit fork first, since both act on
 * the whole process, and judge the child by its wait status. The read tests pass readRegularFile a
 * callback that supplies the buffer, and one also passes a check of the file's start. Shift-JIS
 * conversion comes last.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "files/atomic_file_writer.h"
#include "files/file_io.h"
#include "files/shift_jis.h"
#include "files/temporary_files.h"
#include "files/write_faults.h"
#include "support/test_paths.h"

namespace {

class FileIoTest : public ::testing::Test {
protected:
    void SetUp() override { dir = makeScratchDir("fileio"); }
    void TearDown() override { removeTree(dir); }
    // Every entry of the folder, to see that no temporary file stays behind.
    int entryCount() const
    {
        int n = 0;
        // Just these three names are looked up. access() follows links, so link.txt counts only
        // while the file it names exists.
        for (const std::string& name : {std::string("a.txt"), std::string("link.txt"), std::string("real.txt")})
            n += ::access((dir + "/" + name).c_str(), F_OK) == 0 ? 1 : 0;
        return n;
    }
    int hiddenCount() const { return hiddenEntryCount(dir); }
    bool isLink(const std::string& path) const
    {
        struct stat st {};
        // lstat() looks at the link itself; stat() would follow it and report the type of its
        // target.
        return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    }
    std::string dir;
};

TEST_F(FileIoTest, ReplacesTheWholeFileAndKeepsItsMode)
{
    const std::string path = dir + "/a.txt";
    // The old text is longer than the new one, so a write that reused the file without shortening
    // it would leave a visible tail.
    writeWholeFile(path, "old contents that are longer");
    // The mode has to be read from the old file and put on its replacement; a freshly created file
    // would take its mode from the creating call and the umask.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    std::string error;
    ASSERT_TRUE(writeFileAtomic(path, "new", error)) << error;
    EXPECT_EQ(readWholeFile(path), "new");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(entryCount(), 1);
}

TEST_F(FileIoTest, FailuresReportAndLeaveNothing)
{
    std::string error;
    // The parent folder does not exist, so no file can be created; the message must still name the
    // path that was asked for.
    EXPECT_FALSE(writeFileAtomic(dir + "/missing/a.txt", "x", error));
    EXPECT_NE(error.find("missing/a.txt"), std::string::npos) << error;
    // Here the target is itself an existing folder, which has to be refused with a message of its
    // own.
    EXPECT_FALSE(writeFileAtomic(dir, "x", error));
    EXPECT_NE(error.find("folder"), std::string::npos) << error;
}

TEST_F(FileIoTest, WritesThroughASymbolicLink)
{
    const std::string real = dir + "/real.txt", link = dir + "/link.txt";
    writeWholeFile(real, "before");
    // The link's text is relative, so it must be resolved against the folder that holds the link
    // and not against the working directory.
    ASSERT_EQ(::symlink("real.txt", link.c_str()), 0);
    std::string error;
    ASSERT_TRUE(writeFileAtomic(link, "after", error)) << error;
    struct stat st {};
    // A plain rename onto the link's path would put a regular file in its place, hence the look at
    // the link before the look at the contents.
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(readWholeFile(real), "after");

    // A dangling link gets the file it names.
    ASSERT_EQ(::unlink(real.c_str()), 0);
    ASSERT_TRUE(writeFileAtomic(link, "again", error)) << error;
    EXPECT_EQ(readWholeFile(real), "again");
    // Both names count again because the link now leads to a file that exists.
    EXPECT_EQ(entryCount(), 2);
}

TEST_F(FileIoTest, RefusesTargetsThatAreNotRegularFiles)
{
    const std::string fifo = dir + "/fifo", link = dir + "/link.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(::symlink("fifo", link.c_str()), 0);
    std::string error;
    // The FIFO is tried directly and through a link, so the type check has to apply to what the
    // link leads to.
    for (const std::string& target : {fifo, link}) {
        EXPECT_FALSE(writeFileAtomic(target, "x", error)) << target;
        EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    }
    struct stat st {};
    // Replacing by rename would succeed on a FIFO and quietly turn it into a regular file; the
    // type shows that this did not happen.
    ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(isLink(link));

    // A device node; only root may make one.
    const std::string device = dir + "/null";
    // Without the privilege mknod() fails and this part is passed over, so the test still runs for
    // an ordinary user.
    if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        EXPECT_FALSE(writeFileAtomic(device, "x", error));
        EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
        ASSERT_EQ(::lstat(device.c_str(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
    }
    EXPECT_EQ(hiddenCount(), 0);
}

TEST_F(FileIoTest, FollowsLinkChainsToTheEndAndRefusesLoops)
{
    // a -> b -> a: refused, both links stay.
    const std::string a = dir + "/a", b = dir + "/b";
    ASSERT_EQ(::symlink("b", a.c_str()), 0);
    ASSERT_EQ(::symlink("a", b.c_str()), 0);
    std::string error;
    // The write starts at b, goes to a and comes back to b, so following links without a bound
    // would never end.
    EXPECT_FALSE(writeFileAtomic(b, "x", error));
    EXPECT_NE(error.find("loop"), std::string::npos) << error;
    EXPECT_TRUE(isLink(a));
    EXPECT_TRUE(isLink(b));

    // c1 -> c2 -> missing: the file the chain names is created.
    const std::string c1 = dir + "/c1", c2 = dir + "/c2";
    ASSERT_EQ(::symlink("c2", c1.c_str()), 0);
    ASSERT_EQ(::symlink("missing", c2.c_str()), 0);
    // Two links have to be followed before the name "missing" is reached. Stopping after one would
    // replace c2 with a regular file, which the isLink checks below would show.
    ASSERT_TRUE(writeFileAtomic(c1, "end", error)) << error;
    EXPECT_TRUE(isLink(c1));
    EXPECT_TRUE(isLink(c2));
    EXPECT_EQ(readWholeFile(dir + "/missing"), "end");
    EXPECT_EQ(hiddenCount(), 0);
}

TEST_F(FileIoTest, AReplacedFileKeepsItsOwnerWhereThatMayBeSet)
{
    const std::string path = dir + "/a.txt";
    writeWholeFile(path, "old");
    // The || tries chown() only as root. The ids need no account behind them; they merely differ
    // from root's, so a replacement left with its creator's ids would be noticed.
    if (::geteuid() != 0 || ::chown(path.c_str(), 1234, 4321) != 0)
        GTEST_SKIP() << "only root can give a file away";
    std::string error;
    ASSERT_TRUE(writeFileAtomic(path, "new", error)) << error;
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 1234u);
    EXPECT_EQ(st.st_gid, 4321u);
}

// In a child process: a write cut short by a signal that ends the program
// leaves no temporary file, and a file over the size limit fails like a
// full disk instead of killing the program.
TEST_F(FileIoTest, AnEndingSignalRemovesTheTemporaryFile)
{
    const std::string path = dir + "/a.txt";
    writeWholeFile(path, "old");
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        for (const bool named : {false, true}) {
            SCOPED_TRACE(named ? "named temporary file" : "unnamed temporary file");
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // Installed after the fork, so the signal handling of the test process itself
                // stays as it was.
                installTemporaryFileCleanup();
                WriteFaults faults;  // none: only the kind of temporary file
                faults.namedTemporaryFiles = named;
                // Has to be in place before the writer opens its file, because the setting decides
                // which kind of temporary file is made.
                const ScopedWriteFaults installed(faults);
                AtomicFileWriter writer;
                std::string error;
                // There is no commit, so the target must keep its old text. An ending signal runs
                // no destructors, so the writer's own cleanup cannot be what removes the file. If
                // opening or writing fails, the child leaves with code 3 instead.
                if (writer.open(path, error) && writer.write(std::string(100000, 'x'), error))
                    ::raise(signal);
                ::_exit(3);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            // A child that left through _exit(3) fails here, with a printed status of 768 (3 *
            // 256).
            ASSERT_TRUE(WIFSIGNALED(status)) << status;
            // The cleanup may not swallow the signal: the parent must see the child ended by the
            // same one that was raised.
            EXPECT_EQ(WTERMSIG(status), signal);
            EXPECT_EQ(hiddenCount(), 0) << "signal " << signal;
            EXPECT_EQ(readWholeFile(path), "old");
        }
    }
}

TEST_F(FileIoTest, AFileOverTheSizeLimitFailsItsWrite)
{
    const std::string path = dir + "/a.txt";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The default action for SIGXFSZ ends the process. It is set explicitly, in case the test
        // run inherited an ignored signal, and before the cleanup is installed, so as not to undo
        // what that sets up.
        std::signal(SIGXFSZ, SIG_DFL);
        installTemporaryFileCleanup();
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered. The 100000 bytes written below cross 4096, and the limit
        // ends with the child.
        limit.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string error;
        // "File too large" is the system's text for EFBIG, so the cause has to reach the message.
        // The child returns 0 only if the write failed for this reason, otherwise 4.
        const bool failed = !writeFileAtomic(path, std::string(100000, 'x'), error);
        ::_exit(failed && error.find("File too large") != std::string::npos ? 0 : 4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(hiddenCount(), 0);
    // There was no target before, and a failed write must not leave a partial one.
    EXPECT_NE(::access(path.c_str(), F_OK), 0);
}

// Reading with a size bound: what is not a regular file is refused at once
// (a FIFO without a writer would block an ordinary open forever).
TEST_F(FileIoTest, BoundedReadingRefusesWhatIsNoRegularFileOrTooLarge)
{
    const std::string fifo = dir + "/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string big = dir + "/big";
    writeWholeFile(big, "start");
    // Extending by truncate() fills the new part with zero bytes: 5 bytes of text become a file of
    // 5000.
    ASSERT_EQ(::truncate(big.c_str(), 5000), 0);
    struct Case {
        std::string path;
        // The limit is in bytes: 1 << 20 is 1 MiB, and 4096 appears in the message as 4 KiB.
        uint64_t limit;
        const char* message;
    } cases[] = {
        {fifo, 1 << 20, "is not a regular file"},        {dir, 1 << 20, "is not a regular file"},
        {"/dev/null", 1 << 20, "is not a regular file"}, {big, 4096, "is larger than 4 KiB"},
        {dir + "/missing", 1 << 20, "Cannot open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string bytes = "old", error;
        // Starts at a value no case can produce, so the check for 0 proves that a failed read
        // resets it.
        size_t size = 99;
        EXPECT_FALSE(readRegularFile(
            c.path, c.limit,
            [&](size_t n) {
                // Resizing may move the string's storage, so the pointer is taken only afterwards.
                bytes.resize(n);
                return bytes.data();
            },
            size, nullptr, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(size, 0u);
    }
    std::string bytes, error;
    size_t size = 0;
    // The bound is inclusive: 5000 bytes pass a limit of 5000.
    ASSERT_TRUE(readRegularFile(
        big, 5000,
        [&](size_t n) {
            bytes.resize(n);
            return bytes.data();
        },
        size, nullptr, error))
        << error;
    EXPECT_EQ(size, 5000u);
    EXPECT_EQ(bytes.substr(0, 5), "start");
}

// The check of a file's start sees its first bytes before the rest is read.
TEST_F(FileIoTest, TheStartOfAFileIsCheckedBeforeTheRest)
{
    const std::string path = dir + "/a.txt";
    struct Case {
        size_t fileSize;
        bool accept;
        // How many bytes the check is handed. A 100-byte file is shown whole; of a 3 MiB file it
        // gets the first 65536 bytes, with whole set to false.
        size_t seen;
        bool whole;
    } cases[] = {
        {100, true, 100, true},
        {100, false, 100, true},
        {3 << 20, false, 1 << 16, false},
        {3 << 20, true, 1 << 16, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fileSize) + (c.accept ? " accepted" : " refused"));
        writeWholeFile(path, std::string(c.fileSize, 'z'));
        std::string bytes, error;
        size_t size = 0, seen = 0, calls = 0;
        bool whole = false;
        const bool read = readRegularFile(
            path, uint64_t(1) << 30,
            [&](size_t n) {
                bytes.resize(n);
                return bytes.data();
            },
            size,
            [&](std::string_view start, bool isWhole, std::string& message) {
                ++calls;
                seen = start.size();
                whole = isWhole;
                if (!c.accept)
                    message = "not wanted";
                return c.accept;
            },
            error);
        EXPECT_EQ(read, c.accept);
        // The check runs once per read, even when the file goes on after the part it saw.
        EXPECT_EQ(calls, 1u);
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(whole, c.whole);
        EXPECT_EQ(size, c.accept ? c.fileSize : 0u);
        // A refusal passes on the check's own message unchanged, and an accepted read leaves the
        // error empty.
        EXPECT_EQ(error, c.accept ? "" : "not wanted");
    }
}

// Big files are read in parts by several threads: every byte in its place,
// whatever the size's remainder, and the bound still holds.
TEST_F(FileIoTest, ABigFileIsReadWholeAndInOrder)
{
    const std::string path = dir + "/a.txt";
    // 9441281 and 41943043 bytes: neither divides evenly into parts of a round size, so the last
    // part is an odd one.
    for (size_t fileSize : {size_t(9 << 20) + 4097, size_t(40 << 20) + 3}) {
        SCOPED_TRACE(fileSize);
        std::string text(fileSize, '\0');
        uint32_t state = 12345;
        for (char& c : text) {
            state = state * 1103515245u + 12345u;
            // The top byte is taken because the low bits of such a generator repeat quickly: the
            // lowest byte would recur every 256 steps, and parts read into the wrong place could
            // look right.
            c = char(state >> 24);
        }
        writeWholeFile(path, text);
        std::string bytes, error;
        ASSERT_TRUE(readFileBytes(path, bytes, error)) << error;
        // Compared inside EXPECT_TRUE so that a mismatch does not print megabytes of bytes.
        EXPECT_TRUE(bytes == text);
        // One byte below the file's size is already too small a bound.
        EXPECT_FALSE(readFileBytes(path, bytes, error, fileSize - 1));
        EXPECT_NE(error.find("is larger than"), std::string::npos) << error;
    }
}

// A buffer that cannot grow throws out of the read; the file is closed all
// the same.
TEST_F(FileIoTest, ABufferThatCannotGrowLeavesNoFileOpen)
{
    const std::string path = dir + "/a.txt";
    writeWholeFile(path, std::string(size_t(1) << 20, 'z'));
    const auto openFiles = [] {
        size_t n = 0;
        // Listing the folder opens a descriptor too, but it is counted in both calls and so
        // cancels out.
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            (void)entry;
            ++n;
        }
        return n;
    };
    const size_t before = openFiles();
    std::string bytes, error;
    size_t size = 0;
    // Repeated so that a descriptor lost on each throw would add up.
    for (int i = 0; i < 3; ++i)
        EXPECT_THROW(readRegularFile(
                         path, kAnyFileSize,
                         [&bytes](size_t n) -> char* {
                             // Requests up to 65536 bytes are served; the larger one that a 1 MiB
                             // file needs throws, at a time when the file is already open.
                             if (n > (size_t(1) << 16))
                                 throw std::bad_alloc();
                             bytes.resize(n);
                             return bytes.data();
                         },
                         size, nullptr, error),
                     std::bad_alloc);
    EXPECT_EQ(openFiles(), before);
}

TEST_F(FileIoTest, TextIsShiftJisOnDiskAndUtf8Inside)
{
    const std::string path = dir + "/a.txt";
    // One line ends in CR LF and the other in LF alone; reading must give LF for both.
    const std::string text = "名前 obj\r\nnext\n";
    std::string error;
    ASSERT_TRUE(writeTextFileAtomic(path, text, error)) << error;
    EXPECT_EQ(readWholeFile(path), utf8ToShiftJis(text));
    EXPECT_EQ(readWholeFile(path).substr(0, 4), "\x96\xbc\x91\x4f");  // 名前 in CP932
    std::string back;
    ASSERT_TRUE(readTextFile(path, back, error)) << error;
    EXPECT_EQ(back, "名前 obj\nnext\n");  // CR LF read as LF
}

TEST(ShiftJis, UnmappableAndInvalidBytesBecomeQuestionMarks)
{
    // The literal is split because a "b" right after \x80 would be read as another hex digit. The
    // four bytes of the emoji give one question mark.
    EXPECT_EQ(utf8ToShiftJis("a\xF0\x9F\x98\x80"
                             "b"),
              "a?b");                          // an emoji has no CP932 form
    EXPECT_EQ(shiftJisToUtf8("a\x81"), "a?");  // a lead byte with no trail
    EXPECT_EQ(shiftJisToUtf8("plain"), "plain");
    // A lead byte without its trail byte costs one character, not the next.
    EXPECT_EQ(shiftJisToUtf8("x\x88\ny"), "x?\ny");
    // 0x88 is followed by a space, which is no trail byte, so the space stays and the pair after
    // it is still read in step.
    EXPECT_EQ(shiftJisToUtf8("\x88 \x96\xbc"), "? 名");
    // 0x41 is "A" and could also be a trail byte; taking 0xFF for a lead byte would swallow it.
    EXPECT_EQ(shiftJisToUtf8("a\xff\x41"), "a?A");  // 0xFF is no lead byte
    EXPECT_EQ(shiftJisToUtf8("a\xeb\x40"
                             "b"),
              "a?b");  // a lead and trail pair the table lacks
}

}  // namespace
