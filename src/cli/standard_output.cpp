/*
 * Decides whether an OUTPUT argument means standard output itself, and which formats are turned
 * away from it by name.
 */
#include "cli/standard_output.h"

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/output_formats.h"
#include "files/atomic_file_writer.h"

bool namesStandardOutput(const std::string& path)
{
    if (path == kStandardOutputName)
        return true;
    struct stat named {
    }, out{};
    // Device and inode together identify one file; with a regular file behind standard output the
    // name stays an ordinary path.
    return ::stat(path.c_str(), &named) == 0 && ::fstat(STDOUT_FILENO, &out) == 0 && !S_ISREG(out.st_mode) &&
           named.st_dev == out.st_dev && named.st_ino == out.st_ino;
}

std::string standardOutputRefusal(const OutputFormat& format)
{
    for (const char* binary : {"glb", "stl", "ply", "3mf"})
        if (std::strcmp(format.name, binary) == 0)
            return std::string("standard output takes only the text formats, not ") + format.name +
                   " (give a file name)";
    return {};
}
