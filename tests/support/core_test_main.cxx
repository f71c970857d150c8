// gtest main for the core tests. Every run works in a fresh scratch folder,
// so a document's quon.ini (written in the working folder) never leaks from
// one run or test binary into the next.
#include <gtest/gtest.h>

#include "support/test_paths.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const std::string scratch = enterScratchWorkingFolder();
    if (scratch.empty())
        return 2;
    const int result = RUN_ALL_TESTS();
    leaveScratchWorkingFolder(scratch);
    return result;
}
