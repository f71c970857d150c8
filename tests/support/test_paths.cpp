/*
 * Builds fixture and build-tree paths from compile-time roots, moves whole files as raw bytes, and
 * makes and removes scratch folders. makeScratchDir reads TMPDIR at each call, and
 * enterScratchWorkingFolder points TMPDIR at its own new folder, so scratch folders made after it
 * land inside and go with it when leaveScratchWorkingFolder removes the tree.
 */
#include "support/test_paths.h"

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <ftw.h>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

std::string testDataPath(const std::string& relative)
{
    return std::string(QUON_TEST_DATA_DIR) + "/" + relative;
}

std::string binaryDirPath(const std::string& relative)
{
    return std::string(QUON_BINARY_DIR) + "/" + relative;
}

std::string makeScratchDir(const std::string& tag)
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/quon-test-" + tag + "-XXXXXX";
    // mkdtemp replaces the six X's in the string itself, so afterwards pattern holds the real
    // folder name.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed for " + pattern);
    return pattern;
}

std::string readWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeWholeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

namespace {
// The walk is depth first, so a folder is already empty when remove reaches it; a nonzero result
// stops the walk.
int removeEntry(const char* path, const struct stat*, int, struct FTW*)
{
    return ::remove(path);
}
}  // namespace

void removeTree(const std::string& path)
{
    ::nftw(path.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

int hiddenEntryCount(const std::string& dir)
{
    int n = 0;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (const dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            n += name[0] == '.' && name != "." && name != ".." ? 1 : 0;
        }
        ::closedir(d);
    }
    return n;
}

void isolateUserFolders(const std::string& scratch)
{
    ::setenv("XDG_CONFIG_HOME", (scratch + "/config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (scratch + "/data").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (scratch + "/cache").c_str(), 1);
}

std::string enterScratchWorkingFolder()
{
    const std::string scratch = makeScratchDir("cwd");
    if (::chdir(scratch.c_str()) != 0)
        return {};
    ::setenv("TMPDIR", scratch.c_str(), 1);
    return scratch;
}

void leaveScratchWorkingFolder(const std::string& scratch)
{
    // Steps out first, so the process is not left in a deleted working folder.
    if (::chdir("/") == 0)
        removeTree(scratch);
}
