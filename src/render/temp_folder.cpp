#include "render/temp_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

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

std::string perUserFolderPath()
{
    return systemTempFolder() + "/quonpatch-" + std::to_string(::getuid());
}

// mkdtemp makes the folder with mode 0700 and a name nobody else holds.
bool makeUniqueFolder(const std::string& pattern, std::string& folder, std::string& error)
{
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) {
        error = "Cannot create a temporary folder \"" + pattern + "\": " + std::strerror(errno);
        return false;
    }
    folder = name.data();
    return true;
}

}  // namespace

bool privateTempFolder(std::string& folder, std::string& error)
{
    folder = perUserFolderPath();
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

bool InstanceTempFolder::path(std::string& folder, std::string& error)
{
    if (folder_.empty()) {
        std::string perUser, made;
        const std::string pattern = privateTempFolder(perUser, error)
                                        ? perUser + "/" + std::to_string(::getpid()) + "-XXXXXX"
                                        : perUserFolderPath() + "-XXXXXX";
        if (!makeUniqueFolder(pattern, made, error))
            return false;
        folder_ = made;
    }
    folder = folder_;
    return true;
}

void InstanceTempFolder::remove()
{
    if (folder_.empty())
        return;
    // Only what lies directly in the folder: it is ours and holds no folders.
    if (DIR* dir = ::opendir(folder_.c_str())) {
        const int fd = ::dirfd(dir);
        while (const dirent* entry = ::readdir(dir)) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                ::unlinkat(fd, entry->d_name, 0);
        }
        ::closedir(dir);
    }
    ::rmdir(folder_.c_str());
    folder_.clear();
}
