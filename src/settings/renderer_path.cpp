/*
 * Tests a chosen path with stat and access, and words the first failed test as the refusal.
 */
#include "settings/renderer_path.h"

#include <sys/stat.h>
#include <unistd.h>

std::string rendererProgramProblem(const std::string& path, const std::string& oldPath)
{
    struct stat info {};
    std::string why;
    // The file type is tested before access because a directory can pass X_OK too.
    if (path.empty() || ::stat(path.c_str(), &info) != 0)
        why = "does not exist";
    else if (!S_ISREG(info.st_mode))
        why = "is not a file";
    else if (::access(path.c_str(), X_OK) != 0)
        why = "is not an executable program";
    else
        return {};
    return "\"" + path + "\" " + why + ".\nThe path stays \"" + oldPath + "\".";
}
