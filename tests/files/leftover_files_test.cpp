// Temporary files after a hard kill: none where the file system names them
// only at the commit, and otherwise names that a later write into the same
// folder recognises as a dead writer's and removes.
#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files/atomic_file_writer.h"
#include "files/file_io.h"
#include "files/leftover_files.h"
#include "files/write_faults.h"
#include "support/scratch_folder.h"

namespace {

using fixtures::ScratchFolder;

bool exists(const std::string& path)
{
    return ::access(path.c_str(), F_OK) == 0;
}

// A process that has come and gone: its id is free (until reused).
TemporaryFileOwner deadOwner()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    TemporaryFileOwner owner = thisProcessAsOwner();
    owner.pid = child;
    return owner;
}

TEST(LeftoverFiles, NamesReadBackAndOtherNamesAreNotTaken)
{
    TemporaryFileOwner self = thisProcessAsOwner();
    ASSERT_EQ(self.key.size(), 8u);
    EXPECT_GT(self.startTicks, 0);
    const std::string name = temporaryFileName("scene.qps", self, "aB3xY9");
    TemporaryFileOwner read;
    ASSERT_TRUE(parseTemporaryFileName(name, read)) << name;
    EXPECT_EQ(read.key, self.key);
    EXPECT_EQ(read.pid, self.pid);
    EXPECT_EQ(read.startTicks, self.startTicks);

    // A name as long as a file name may be still leaves room for the tail.
    const std::string longest = temporaryFileName(std::string(255, 'n'), self, "aB3xY9");
    EXPECT_LE(longest.size(), 255u);
    ASSERT_TRUE(parseTemporaryFileName(longest, read)) << longest;
    EXPECT_EQ(read.pid, self.pid);

    // A target whose own name looks like one still reads back whole.
    ASSERT_TRUE(parseTemporaryFileName(temporaryFileName("a.~1-2-3-abcdef", self, "zzzzzz"), read));
    EXPECT_EQ(read.pid, self.pid);

    for (const char* other :
         {".scene.qps.XXa1b2", "scene.qps.~0123abcd-12-34-abcdef", ".scene.qps.~0123abcd-12-34-abcde",
          ".scene.qps.~0123abcd-12-34-abcdefg", ".scene.qps.~0123ABCD-12-34-abcdef",
          ".scene.qps.~0123abcd-1x-34-abcdef", ".scene.qps.~0123abcd--34-abcdef",
          ".scene.qps.~0123abcd-12-34-abc.ef", ".~0123abcd-12-34-abcdef", ".scene.qps"}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(parseTemporaryFileName(other, read));
    }
}

TEST(LeftoverFiles, ALaterWriteRemovesOnlyDeadWritersFiles)
{
    const ScratchFolder dir("leftovers");
    const TemporaryFileOwner self = thisProcessAsOwner();
    TemporaryFileOwner reused = self;  // this id, but started at another time
    reused.startTicks = self.startTicks + 1;
    TemporaryFileOwner foreign = deadOwner();  // another machine's: its processes are not ours to judge
    foreign.key = self.key == "00000000" ? "00000001" : "00000000";
    struct Case {
        std::string name;
        bool removed;
    };
    const Case cases[] = {
        {temporaryFileName("a.pov", self, "live01"), false},
        {temporaryFileName("a.pov", deadOwner(), "dead01"), true},
        {temporaryFileName("b.qps", deadOwner(), "dead02"), true},
        {temporaryFileName("a.pov", reused, "reuse1"), true},
        {temporaryFileName("a.pov", foreign, "other1"), false},
        {".a.pov.Xq81zz", false},
        {".hidden-notes", false},
    };
    for (const Case& c : cases)
        writeWholeFile(dir.path + "/" + c.name, "left");
    // A folder with a dead writer's name is no temporary file.
    const std::string folderName = dir.path + "/" + temporaryFileName("c.obj", deadOwner(), "dir001");
    ASSERT_EQ(::mkdir(folderName.c_str(), 0755), 0);

    std::string error;
    ASSERT_TRUE(writeFileAtomic(dir.path + "/unrelated.txt", "x", error)) << error;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(exists(dir.path + "/" + c.name), !c.removed);
    }
    EXPECT_TRUE(exists(folderName));
}

// A writer killed outright: each kill leaves at most the one file it was
// writing, the target is always a whole version, and the next write into
// the folder takes the leftover away.
TEST(LeftoverFiles, WritersKilledAtRandomMomentsLeaveNothingForLong)
{
    std::mt19937 random(20270104);
    std::string version;
    for (int line = 0; line < 4000; ++line)
        version += "line " + std::to_string(line) + " of a long enough file\n";
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "named temporary files" : "unnamed temporary files");
        const ScratchFolder dir("killed");
        const std::string target = dir.path + "/scene.pov";
        writeWholeFile(target, "old");
        for (int kill = 0; kill < 25; ++kill) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                WriteFaults faults;
                faults.namedTemporaryFiles = named;
                faults.maxBytesPerWrite = 4096;  // many writes, so that kills land inside them
                const ScopedWriteFaults installed(faults);
                for (;;) {
                    AtomicFileWriter file;
                    std::string error;
                    if (!(file.open(target, error) && file.write(version, error) && file.commit(error)))
                        ::_exit(2);
                }
            }
            ::usleep(useconds_t(std::uniform_int_distribution<int>(0, 20000)(random)));
            ::kill(child, SIGKILL);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed: " << status;
            const std::string now = readWholeFile(target);
            EXPECT_TRUE(now == "old" || now == version) << now.size() << " bytes after kill " << kill;
            EXPECT_LE(hiddenEntryCount(dir.path), 1) << "after kill " << kill;
        }
        std::string error;
        ASSERT_TRUE(writeFileAtomic(dir.path + "/other.txt", "x", error)) << error;
        EXPECT_EQ(hiddenEntryCount(dir.path), 0);
    }
}

// A target whose name is as long as names may be is written either way.
TEST(LeftoverFiles, ATargetWithTheLongestNameIsWritten)
{
    const ScratchFolder dir("long-name");
    const std::string path = dir.path + "/" + std::string(251, 'n') + ".pov";
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "named temporary file" : "unnamed temporary file");
        WriteFaults faults;
        faults.namedTemporaryFiles = named;
        const ScopedWriteFaults installed(faults);
        std::string error;
        ASSERT_TRUE(writeFileAtomic(path, named ? "named" : "unnamed", error)) << error;
        EXPECT_EQ(readWholeFile(path), named ? "named" : "unnamed");
        EXPECT_EQ(hiddenEntryCount(dir.path), 0);
    }
}

// The same kill at a known moment, in the middle of a named temporary file:
// the leftover is there until a write into the folder.
TEST(LeftoverFiles, AKilledWritersFileStaysOnlyUntilTheNextWrite)
{
    const ScratchFolder dir("killed-once");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        WriteFaults faults;
        faults.namedTemporaryFiles = true;
        const ScopedWriteFaults installed(faults);
        AtomicFileWriter file;
        std::string error;
        if (file.open(dir.path + "/a.obj", error) && file.write("half", error))
            ::raise(SIGKILL);
        ::_exit(2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(hiddenEntryCount(dir.path), 1);
    std::string error;
    ASSERT_TRUE(writeFileAtomic(dir.path + "/b.obj", "x", error)) << error;
    EXPECT_EQ(hiddenEntryCount(dir.path), 0);
}

// A file the user may not write is not replaced by one that may be: the
// refusal names it, and it keeps its contents and mode.
TEST(ReadOnlyTargets, AreRefusedWithOneLine)
{
    const ScratchFolder dir("readonly");
    struct Case {
        mode_t mode;
        bool refusedForRoot;
    };
    // Root may write anything: only a file without any write bit counts
    // as read-only for it. For its owner a file is read-only without the
    // owner's write bit.
    const Case cases[] = {{0444, true}, {0400, true}, {0040, true}, {0644, false}, {0200, false}, {0464, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const bool refused = ::geteuid() == 0 ? c.refusedForRoot : (c.mode & 0200) == 0;
        const std::string path = dir.path + "/out.pov", link = dir.path + "/link.pov";
        ::unlink(link.c_str());
        ASSERT_EQ(::symlink("out.pov", link.c_str()), 0);
        for (const std::string& name : {path, link}) {
            writeWholeFile(path, "old");
            ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
            std::string error;
            const bool may = mayReplaceFile(name, error);
            EXPECT_EQ(may, !refused) << error;
            const bool written = writeFileAtomic(name, "new", error);
            EXPECT_EQ(written, !refused) << error;
            if (refused) {
                EXPECT_EQ(error, "Cannot replace \"" + name + "\": the file is read-only");
                EXPECT_EQ(readWholeFile(path), "old");
                struct stat st {};
                ASSERT_EQ(::stat(path.c_str(), &st), 0);
                EXPECT_EQ(st.st_mode & 07777, c.mode);
            }
            ::chmod(path.c_str(), 0644);
            ::unlink(path.c_str());
        }
        EXPECT_EQ(hiddenEntryCount(dir.path), 0);
    }
}

// For an ordinary user the test is access(): a file of someone else's in a
// folder anyone may write to could be renamed over, but is not.
TEST(ReadOnlyTargets, AnOrdinaryUserDoesNotReplaceAnotherUsersFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    // Beside the test run's own scratch folder, which only root may enter.
    char name[] = "/tmp/quon-readonly-user-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    const struct Folder {
        std::string path;
        ~Folder() { removeTree(path); }
    } dir{name};
    ASSERT_EQ(::chmod(dir.path.c_str(), 0777), 0);
    const std::string path = dir.path + "/root.pov";
    writeWholeFile(path, "root's");
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(5);
        std::string error;
        const bool written = writeFileAtomic(path, "nobody's", error);
        const bool own = writeFileAtomic(dir.path + "/nobody.pov", "mine", error);
        ::_exit(!written && own ? 0 : 4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readWholeFile(path), "root's");
    EXPECT_EQ(readWholeFile(dir.path + "/nobody.pov"), "mine");
    EXPECT_EQ(hiddenEntryCount(dir.path), 0);
}

}  // namespace
