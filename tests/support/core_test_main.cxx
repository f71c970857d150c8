// gtest main for the core tests. Every run works in a fresh scratch folder,
// so a document's quon.ini (written in the working folder) never leaks from
// one run or test binary into the next.
#include <gtest/gtest.h>
#include <cstdlib>
#include <unistd.h>

#include "support/test_paths.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const std::string scratch = makeScratchDir("cwd");
    if (::chdir(scratch.c_str()) != 0)
        return 2;
    // Documents remove their render files from the temporary folder when
    // they close; keep that away from the user's real one.
    ::setenv("TMPDIR", scratch.c_str(), 1);
    const int result = RUN_ALL_TESTS();
    if (::chdir("/") == 0)
        removeTree(scratch);
    return result;
}
