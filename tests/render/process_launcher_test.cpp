/*
 * Runs real child processes through SpawnProcessLauncher and checks what they receive, how failed
 * starts are reported and how ended children are collected. A successful start returns a positive
 * id, which later identifies the child in the records from collectEnded. Children end in their own
 * time, so the tests poll with short sleeps and a limit on the number of tries.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "render/process_launcher.h"
#include "render/stand_in.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace {

TEST(SpawnProcessLauncher, StartsTheProgramWithItsArgumentsAndNoShell)
{
    const fixtures::ScratchFolder scratch("spawn");
    const std::string& dir = scratch.path;
    const std::string program = fixtures::writeStandIn(dir);
    // A descriptor without close-on-exec, which the child must not get.
    const int fd = open("/dev/zero", O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(dup2(fd, fixtures::kProbeDescriptor), fixtures::kProbeDescriptor);
    close(fd);

    SpawnProcessLauncher launcher;
    // A shell would split the first argument at its space, run the second, end the command at the
    // third and expand the fourth. The record must show all four unchanged.
    const std::vector<std::string> args = {dir + "/quon ini.ini", "$(touch " + dir + "/injected)", ";", "*"};
    ASSERT_TRUE(launcher.start(program, args)) << launcher.lastError();
    // Closed only after start has returned, since the descriptor has to be open at launch for the
    // check to mean anything.
    close(fixtures::kProbeDescriptor);

    ASSERT_TRUE(fixtures::waitForFile(program + ".record"));
    EXPECT_EQ(readWholeFile(program + ".record"),
              dir + "/quon ini.ini\n$(touch " + dir + "/injected)\n;\n*\nstdin=/dev/null\nfd37=closed\n");
    EXPECT_NE(access((dir + "/injected").c_str(), F_OK), 0) << "an argument was run by a shell";

    // The ended child is collected, so it does not linger as a zombie.
    size_t running = 1;
    // running starts at 1 so that the loop is entered; 500 tries of 10 ms allow about five
    // seconds.
    for (int i = 0; i < 500 && running > 0; ++i) {
        running = launcher.reapFinished();
        if (running > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(running, 0u);
}

TEST(SpawnProcessLauncher, MissingProgramIsAFailure)
{
    SpawnProcessLauncher launcher;
    EXPECT_FALSE(launcher.start("/nonexistent/quon/pvengine.exe", {"x.ini"}));
    EXPECT_EQ(launcher.failureReason(), "No such file or directory");
    EXPECT_FALSE(launcher.start("", {}));
    EXPECT_EQ(launcher.failureReason(), "no program path is set");
    // A file that is not executable cannot be started either.
    const fixtures::ScratchFolder scratch("spawn");
    const std::string& dir = scratch.path;
    writeWholeFile(dir + "/plain.txt", "not a program\n");
    EXPECT_FALSE(launcher.start(dir + "/plain.txt", {}));
    // None of the failed starts may leave a child behind in the count.
    EXPECT_EQ(launcher.reapFinished(), 0u);
}

TEST(SpawnProcessLauncher, BareNameIsLookedUpInPath)
{
    SpawnProcessLauncher launcher;
    // The name has no slash, so it is found through the PATH search.
    EXPECT_TRUE(launcher.start("true", {})) << launcher.lastError();
    EXPECT_FALSE(launcher.start("quon-no-such-program-here", {}));
}

}  // namespace

namespace {

// How each child ended, and its standard error in the log asked for.
TEST(SpawnProcessLauncher, ReportsHowEachChildEndedWithItsErrorLog)
{
    const fixtures::ScratchFolder scratch("spawn");
    const std::string script = scratch.path + "/ends";
    // The script writes to standard error first, then either exits with its argument as status or
    // sends itself SIGSEGV; $$ is the script's own shell, so the launched process itself dies by
    // the signal.
    writeWholeFile(script,
                   "#!/bin/sh\necho \"failing $1\" >&2\ncase $1 in\n"
                   "  crash) kill -SEGV $$ ;;\n  *) exit $1 ;;\nesac\n");
    chmod(script.c_str(), 0755);

    SpawnProcessLauncher launcher;
    const int ok = launcher.start(script, {"0"});
    const int three = launcher.start(script, {"3"}, scratch.path + "/three.log");
    const int crash = launcher.start(script, {"crash"});
    ASSERT_TRUE(ok > 0 && three > 0 && crash > 0);
    EXPECT_TRUE(ok != three && three != crash);

    std::vector<ProcessEnd> ends;
    // The ends may arrive over several polls, and collectEnded hands over each one once, so they
    // are gathered here.
    for (int i = 0; i < 500 && ends.size() < 3; ++i) {
        for (const ProcessEnd& e : launcher.collectEnded())
            ends.push_back(e);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(ends.size(), 3u);
    EXPECT_EQ(launcher.reapFinished(), 0u);
    // The children may finish in any order, so each record is matched by id and not by position.
    for (const ProcessEnd& e : ends) {
        if (e.id == ok)
            EXPECT_TRUE(e.exited && e.exitStatus == 0);
        else if (e.id == three)
            EXPECT_TRUE(e.exited && e.exitStatus == 3);
        else
            EXPECT_TRUE(!e.exited && e.signal == SIGSEGV);
    }
    EXPECT_EQ(readWholeFile(scratch.path + "/three.log"), "failing 3\n");
    struct stat st {};
    ASSERT_EQ(stat((scratch.path + "/three.log").c_str(), &st), 0);
    // The mask drops the file type bits; 0600 means that only the owner can read or write the log.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(launcher.collectEnded().empty());
}

}  // namespace
