// gtest main for Qt logic tests: a QApplication on the offscreen platform.
#include <QApplication>
#include <gtest/gtest.h>
#include <cstdlib>
#include <unistd.h>

#include "support/test_paths.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::string userFolders = makeScratchDir("user");
    isolateUserFolders(userFolders);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // A fresh working folder per run, so no quon.ini leaks between runs.
    const std::string scratch = makeScratchDir("cwd");
    if (::chdir(scratch.c_str()) != 0)
        return 2;
    // Documents remove their render files from the temporary folder when
    // they close; keep that away from the user's real one.
    ::setenv("TMPDIR", scratch.c_str(), 1);
    const int result = RUN_ALL_TESTS();
    if (::chdir("/") == 0)
        removeTree(scratch);
    removeTree(userFolders);
    return result;
}
