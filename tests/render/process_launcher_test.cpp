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
    const std::vector<std::string> args = {dir + "/quon ini.ini", "$(touch " + dir + "/injected)", ";", "*"};
    ASSERT_TRUE(launcher.start(program, args)) << launcher.lastError();
    close(fixtures::kProbeDescriptor);

    ASSERT_TRUE(fixtures::waitForFile(program + ".record"));
    EXPECT_EQ(readWholeFile(program + ".record"),
              dir + "/quon ini.ini\n$(touch " + dir + "/injected)\n;\n*\nstdin=/dev/null\nfd37=closed\n");
    EXPECT_NE(access((dir + "/injected").c_str(), F_OK), 0) << "an argument was run by a shell";

    // The ended child is collected, so it does not linger as a zombie.
    size_t running = 1;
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
    EXPECT_NE(launcher.lastError().find("pvengine.exe"), std::string::npos);
    EXPECT_FALSE(launcher.start("", {}));
    // A file that is not executable cannot be started either.
    const fixtures::ScratchFolder scratch("spawn");
    const std::string& dir = scratch.path;
    writeWholeFile(dir + "/plain.txt", "not a program\n");
    EXPECT_FALSE(launcher.start(dir + "/plain.txt", {}));
    EXPECT_EQ(launcher.reapFinished(), 0u);
}

TEST(SpawnProcessLauncher, BareNameIsLookedUpInPath)
{
    SpawnProcessLauncher launcher;
    EXPECT_TRUE(launcher.start("true", {})) << launcher.lastError();
    EXPECT_FALSE(launcher.start("quon-no-such-program-here", {}));
}

}  // namespace
