/*
 * Gives each running program a private folder for its render files, made on the first path() call
 * and handed out again on later ones. That first call checks the per-user folder, clears out what
 * ended programs left there, then makes a new folder named after the current process id. The id in
 * the name is what lets a later start tell abandoned folders from those in use. If the per-user
 * folder fails its check, the clearing is skipped and the new folder is made beside it.
 */
#include "render/temp_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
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
    // Trailing slashes go, but a lone "/" stays: "/var/tmp//" becomes "/var/tmp".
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
    // mkdtemp writes the chosen name over the X characters, so it needs a writable,
    // null-terminated copy of the pattern.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) {
        error = "Cannot create a temporary folder \"" + pattern + "\": " + std::strerror(errno);
        return false;
    }
    folder = name.data();
    return true;
}

// Deletes what lies directly in a folder of ours (render folders hold no
// folders), then the folder.
void removeFolderAndFiles(const std::string& folder)
{
    if (DIR* dir = ::opendir(folder.c_str())) {
        // Deleting relative to the open folder keeps to that folder even if its path comes to mean
        // something else. With flags 0, unlinkat does not remove subfolders; one found here would
        // also make the final rmdir fail.
        const int fd = ::dirfd(dir);
        while (const dirent* entry = ::readdir(dir)) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                ::unlinkat(fd, entry->d_name, 0);
        }
        ::closedir(dir);
    }
    ::rmdir(folder.c_str());
}

// The process id in a program folder's name "<pid>-XXXXXX", or 0.
pid_t folderOwner(const char* name)
{
    long pid = 0;
    const char* p = name;
    // The limit lets the value reach at most 999999999, which fits a 32-bit pid_t. "1234-abcDEF"
    // gives 1234; "1234-abc" gives 0 because six characters must follow the hyphen.
    for (; *p >= '0' && *p <= '9' && pid < 100000000; ++p)
        pid = pid * 10 + (*p - '0');
    if (p == name || *p != '-' || std::strlen(p + 1) != 6)
        return 0;
    return pid_t(pid);
}

// A program that crashed or was killed could not remove its folder; the
// next start does, for every folder whose program no longer runs.
void removeFoldersOfEndedPrograms(const std::string& perUser)
{
    DIR* dir = ::opendir(perUser.c_str());
    if (!dir)
        return;
    // Paths are gathered first and deleted after the scan, so the folder does not change while it
    // is being read.
    std::vector<std::string> ended;
    while (const dirent* entry = ::readdir(dir)) {
        const pid_t owner = folderOwner(entry->d_name);
        // Signal 0 delivers nothing and only tests whether the process exists. Only ESRCH proves
        // that it is gone; EPERM means it runs under another user. The test for owner <= 0 must
        // come first, since kill treats 0 and negative ids as process groups.
        if (owner <= 0 || owner == ::getpid() || ::kill(owner, 0) == 0 || errno != ESRCH)
            continue;
        const std::string path = perUser + "/" + entry->d_name;
        struct stat st {};
        // lstat does not follow links, so a link with a matching name is left alone, as is a
        // folder of another user.
        if (::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid())
            ended.push_back(path);
    }
    ::closedir(dir);
    for (const std::string& path : ended)
        removeFolderAndFiles(path);
}

}  // namespace

bool privateTempFolder(std::string& folder, std::string& error)
{
    folder = perUserFolderPath();
    // An existing entry is no failure yet; the checks below decide whether it can be used.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        error = "Cannot create the temporary folder \"" + folder + "\": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0) {
        error = "Cannot use the temporary folder \"" + folder + "\": " + std::strerror(errno);
        return false;
    }
    // The mask 077 picks the group and other permission bits: mode 0755 leaves 055 and is refused,
    // 0700 leaves 0 and passes.
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 077) != 0) {
        error = "The temporary folder \"" + folder + "\" is not a private folder of this user";
        return false;
    }
    return true;
}

bool InstanceTempFolder::path(std::string& folder, std::string& error)
{
    if (folder_.empty()) {
        std::string perUser, made, pattern;
        if (privateTempFolder(perUser, error)) {
            removeFoldersOfEndedPrograms(perUser);
            pattern = perUser + "/" + std::to_string(::getpid()) + "-XXXXXX";
        } else {
            // The error text of the failed check stays set even when the folder beside it is then
            // made, so callers must go by the result and not by the text.
            pattern = perUserFolderPath() + "-XXXXXX";
        }
        if (!makeUniqueFolder(pattern, made, error))
            return false;
        // Stored only after success, so a failed attempt is tried afresh on the next call.
        folder_ = made;
    }
    folder = folder_;
    return true;
}

void InstanceTempFolder::remove()
{
    if (folder_.empty())
        return;
    removeFolderAndFiles(folder_);
    folder_.clear();
}
