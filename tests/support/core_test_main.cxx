// gtest main for the core tests. Every run works in a fresh scratch folder,
// so a document's quon.ini (written in the working folder) never leaks from
// one run or test binary into the next.
#include <gtest/gtest.h>

#include "support/test_paths.h"

// Read by LeakSanitizer in a sanitized build: leaks inside the libraries
// that the peer tests read our files back with are theirs, not ours.
// lib3mf 1.8's package reader never closes the libzip entries it opens.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libzip.so\n";
}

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
