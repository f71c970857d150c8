// The stand-in renderer of the launch tests: a small script started
// directly (the kernel runs its #! line; no shell command line is involved).
#pragma once

#include <chrono>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "support/test_paths.h"

namespace fixtures {

// A descriptor number the stand-in looks for (it must not be inherited).
inline constexpr int kProbeDescriptor = 37;

// Writes the stand-in into `dir`. It records its arguments, where its standard input comes
// from and whether it sees a descriptor the test left open, then renames the
// record into place so the test never reads half of it.
inline std::string writeStandIn(const std::string& dir)
{
    const std::string path = dir + "/stand-in";
    writeWholeFile(path,
                   "#!/bin/sh\n"
                   "out=\"$0.record\"\n"
                   "printf '%s\\n' \"$@\" > \"$out.tmp\"\n"
                   "echo \"stdin=$(readlink /proc/$$/fd/0)\" >> \"$out.tmp\"\n"
                   "if [ -e /proc/$$/fd/37 ]; then echo fd37=open; else echo fd37=closed; fi >> \"$out.tmp\"\n"
                   "mv \"$out.tmp\" \"$out\"\n");
    chmod(path.c_str(), 0755);
    return path;
}

inline bool waitForFile(const std::string& path)
{
    for (int i = 0; i < 500; ++i) {
        if (access(path.c_str(), F_OK) == 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

}  // namespace fixtures
