#include "render/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

const char* const kRenderPovFileName = "quon_pov.pov";
const char* const kRenderIniFileName = "quon_ini.ini";
const char* const kRenderRibFileName = "quon_rib.rib";

namespace {

std::string systemTempFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string folder = (tmp && *tmp) ? tmp : "/tmp";
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

}  // namespace

bool privateTempFolder(std::string& folder, std::string& error)
{
    folder = systemTempFolder() + "/quonpatch-" + std::to_string(::getuid());
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        error = "Cannot create the temporary folder \"" + folder + "\": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0) {
        error = "Cannot use the temporary folder \"" + folder + "\": " + std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 077) != 0) {
        error = "The temporary folder \"" + folder + "\" is not a private folder of this user";
        return false;
    }
    return true;
}

void removeTemporaryRenderFiles()
{
    std::string folder, error;
    if (!privateTempFolder(folder, error))
        return;
    for (const char* name : {kRenderIniFileName, kRenderPovFileName})
        ::unlink((folder + "/" + name).c_str());
}
