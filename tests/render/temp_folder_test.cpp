/*
 * Checks how temporary folders for render files are chosen, shared and cleaned up.
 * privateTempFolder gives one folder per user below TMPDIR and refuses one that others could reach
 * or redirect. InstanceTempFolder makes a folder of its own inside it for each running program, or
 * beside it when the per-user folder is refused. The fixture changes TMPDIR first, since both look
 * there, and restores it afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "render/temp_folder.h"
#include "support/test_paths.h"

namespace {

// Points TMPDIR at a scratch folder for one test.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        base = makeScratchDir("tmpfolder");
        const char* old = std::getenv("TMPDIR");
        // Copied before setenv, which may invalidate the pointer.
        oldTmp = old ? old : "";
        hadTmp = old != nullptr;
        setenv("TMPDIR", base.c_str(), 1);
    }
    void TearDown() override
    {
        if (hadTmp)
            setenv("TMPDIR", oldTmp.c_str(), 1);
        else
            unsetenv("TMPDIR");
    }
    std::string base, oldTmp;
    bool hadTmp = false;
};

TEST_F(TempFolderTest, CreatesAPrivateFolder)
{
    std::string folder, error;
    ASSERT_TRUE(privateTempFolder(folder, error)) << error;
    EXPECT_EQ(folder, base + "/quonpatch-" + std::to_string(getuid()));
    // lstat rather than stat, so that a link to a folder would not pass as a folder.
    struct stat st {};
    ASSERT_EQ(lstat(folder.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // A second call accepts the folder it made.
    EXPECT_TRUE(privateTempFolder(folder, error)) << error;
}

TEST_F(TempFolderTest, RefusesASymbolicLinkOrAnOpenFolder)
{
    const std::string target = base + "/elsewhere";
    ASSERT_EQ(mkdir(target.c_str(), 0700), 0);
    const std::string expected = base + "/quonpatch-" + std::to_string(getuid());
    ASSERT_EQ(symlink(target.c_str(), expected.c_str()), 0);
    std::string folder, error;
    EXPECT_FALSE(privateTempFolder(folder, error));
    EXPECT_NE(error.find("not a private folder"), std::string::npos);

    // The link has to go before mkdir can take the same name.
    ASSERT_EQ(unlink(expected.c_str()), 0);
    // The type and the owner are right this time; only the access for group and others makes it
    // unacceptable.
    ASSERT_EQ(mkdir(expected.c_str(), 0755), 0);
    EXPECT_FALSE(privateTempFolder(folder, error));
}

std::string perUserFolder(const std::string& base)
{
    return base + "/quonpatch-" + std::to_string(getuid());
}

// True only for a real folder, not a link to one, with mode exactly 0700 and owned by this user. A
// missing path gives false.
bool isPrivateFolder(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & 0777) == 0700 &&
           st.st_uid == getuid();
}

TEST_F(TempFolderTest, EachProgramHasItsOwnFolderAndItsEndLeavesTheOthersAlone)
{
    // Two objects in one process stand for two programs. They share a process id, so the id alone
    // cannot keep their folders apart.
    InstanceTempFolder first, second;
    std::string a, b, error;
    ASSERT_TRUE(first.path(a, error)) << error;
    ASSERT_TRUE(second.path(b, error)) << error;
    EXPECT_NE(a, b);
    for (const std::string& folder : {a, b}) {
        // A prefix test: the folder lies inside the per-user folder, not beside it.
        EXPECT_EQ(folder.rfind(perUserFolder(base) + "/", 0), 0u) << folder;
        EXPECT_TRUE(isPrivateFolder(folder)) << folder;
    }
    std::string again;
    ASSERT_TRUE(first.path(again, error));
    EXPECT_EQ(again, a) << "one folder for the program's whole run";

    for (const std::string& folder : {a, b})
        for (const char* name : {kRenderPovFileName, kRenderIniFileName, kRenderRibFileName})
            writeWholeFile(folder + "/" + name, "x");
    first.remove();  // the first program ends
    EXPECT_NE(access(a.c_str(), F_OK), 0) << "its folder goes with every file in it";
    for (const char* name : {kRenderPovFileName, kRenderIniFileName, kRenderRibFileName})
        EXPECT_EQ(readWholeFile(b + "/" + name), "x") << name;
    // The shared parent must survive, since the second program still works inside it.
    EXPECT_TRUE(isPrivateFolder(perUserFolder(base)));
}

// A program killed before its end leaves its folder; the next program to
// make one removes it, and leaves those of programs that still run.
TEST_F(TempFolderTest, FoldersOfProgramsThatNoLongerRunAreRemoved)
{
    // A child that has ended supplies a process id that was valid but is no longer in use.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        _exit(0);
    // Until it is waited for, an ended child still occupies its id and would look alive.
    ASSERT_EQ(waitpid(child, nullptr, 0), child);  // its id now names no running program
    std::string perUser, error;
    ASSERT_TRUE(privateTempFolder(perUser, error)) << error;
    // The process id before the dash is what tells whether the folder's program still runs.
    const std::string ended = perUser + "/" + std::to_string(child) + "-Ab12Cd";
    // The parent of the test is a process that is running and is not the test itself.
    const std::string running = perUser + "/" + std::to_string(getppid()) + "-Ef34Gh";
    // The name holds no process id, so the cleanup must not touch it.
    const std::string other = perUser + "/notes";
    for (const std::string& folder : {ended, running, other}) {
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0) << folder;
        writeWholeFile(folder + "/" + kRenderPovFileName, "x");
    }
    InstanceTempFolder folder;
    std::string made;
    // Asking for the path makes the folder, and that is when the leftovers are cleared.
    ASSERT_TRUE(folder.path(made, error)) << error;
    EXPECT_NE(access(ended.c_str(), F_OK), 0);
    EXPECT_EQ(readWholeFile(running + "/" + kRenderPovFileName), "x");
    EXPECT_EQ(readWholeFile(other + "/" + kRenderPovFileName), "x");
}

// A per-user folder that is not a private folder of ours is left alone and
// rendering goes to a fresh private folder beside it.
TEST_F(TempFolderTest, AForeignPerUserFolderIsSkippedForAFreshOne)
{
    const std::string perUser = perUserFolder(base);
    const std::string elsewhere = base + "/elsewhere";
    // One way the per-user name can be taken. The check runs for each with a new
    // InstanceTempFolder.
    struct Case {
        const char* name;
        bool needsRoot;
        std::function<void()> make;
    } cases[] = {
        {"a symbolic link", false, [&] { ASSERT_EQ(symlink(elsewhere.c_str(), perUser.c_str()), 0); }},
        {"a folder open to others", false,
         [&] {
             ASSERT_EQ(mkdir(perUser.c_str(), 0777), 0);
             // mkdir's mode is reduced by the umask, for example from 0777 to 0755 with 022; chmod
             // sets the full mode.
             chmod(perUser.c_str(), 0777);
         }},
        {"another user's folder", true,
         [&] {
             ASSERT_EQ(mkdir(perUser.c_str(), 0700), 0);
             ASSERT_EQ(chown(perUser.c_str(), getuid() + 4321, getgid()), 0);
         }},
    };
    ASSERT_EQ(mkdir(elsewhere.c_str(), 0700), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && getuid() != 0)
            continue;  // only root can make a folder for another user
        c.make();
        InstanceTempFolder folder;
        std::string path, error;
        ASSERT_TRUE(folder.path(path, error)) << error;
        EXPECT_EQ(path.rfind(perUser + "-", 0), 0u) << path;
        EXPECT_TRUE(isPrivateFolder(path)) << path;
        writeWholeFile(path + "/" + kRenderPovFileName, "x");
        EXPECT_NE(access((elsewhere + "/" + kRenderPovFileName).c_str(), F_OK), 0)
            << "nothing goes through the link";
        folder.remove();
        EXPECT_NE(access(path.c_str(), F_OK), 0);
        // Removes the link itself, not its target, or the empty folder, so that the next case can
        // use the name.
        std::filesystem::remove(perUser);
    }
}

}  // namespace
