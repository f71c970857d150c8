// gtest main for Qt logic tests: a QApplication on the offscreen platform.
#include <QApplication>
#include <gtest/gtest.h>

#include "support/test_paths.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // These folders are set up before the QApplication exists, so no Qt object sees the real ones,
    // and before enterScratchWorkingFolder changes TMPDIR, so this folder lies outside that one
    // and needs its own removeTree.
    const std::string userFolders = makeScratchDir("user");
    isolateUserFolders(userFolders);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const std::string scratch = enterScratchWorkingFolder();
    if (scratch.empty())
        return 2;
    const int result = RUN_ALL_TESTS();
    leaveScratchWorkingFolder(scratch);
    removeTree(userFolders);
    return result;
}
