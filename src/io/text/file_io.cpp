#include "io/text/file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "io/text/shift_jis.h"

namespace {

std::string systemError(const std::string& what, const std::string& path)
{
    return what + " \"" + path + "\": " + std::strerror(errno);
}

std::string directoryOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string fileNameOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool readFileBytes(const std::string& path, std::string& bytes, std::string& error)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = systemError("Cannot open", path);
        return false;
    }
    bytes.clear();
    // Regular files are read in one piece into a buffer of their size; the
    // chunked loop still handles pipes and files that grow while being read.
    struct stat st {};
    if (::fstat(::fileno(f), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        bytes.resize(size_t(st.st_size));
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
    }
    char chunk[1 << 16];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        bytes.append(chunk, n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        error = "Cannot read \"" + path + "\"";
        return false;
    }
    return true;
}

namespace {

// A symbolic link is written through: the file it points to is replaced,
// and the link stays a link.
std::string resolveLinks(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    if (char* real = ::realpath(path.c_str(), nullptr)) {
        std::string resolved(real);
        std::free(real);
        return resolved;
    }
    // A dangling link: create the file it names.
    std::string target(size_t(st.st_size > 0 ? st.st_size : 4096), '\0');
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n <= 0)
        return path;
    target.resize(size_t(n));
    return target.front() == '/' ? target : directoryOf(path) + "/" + target;
}

}  // namespace

bool writeFileAtomic(const std::string& requestedPath, std::string_view bytes, std::string& error)
{
    const std::string path = resolveLinks(requestedPath);
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        error = "Cannot write \"" + path + "\": it is a folder";
        return false;
    }
    std::string tmp = directoryOf(path) + "/." + fileNameOf(path) + ".XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) {
        error = systemError("Cannot create a file beside", path);
        return false;
    }
    // Keep the permissions an existing file had; new files get the usual 0666 & ~umask.
    if (::stat(path.c_str(), &st) == 0) {
        ::fchmod(fd, st.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t w = ::write(fd, p, left);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            error = systemError("Cannot write", path);
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        p += w;
        left -= size_t(w);
    }
    if (::close(fd) != 0) {
        error = systemError("Cannot write", path);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        error = systemError("Cannot replace", path);
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

bool writeTextFileAtomic(const std::string& path, std::string_view utf8Text, std::string& error)
{
    if (isPlainAscii(utf8Text))
        return writeFileAtomic(path, utf8Text, error);
    return writeFileAtomic(path, utf8ToShiftJis(utf8Text), error);
}

bool readTextFile(const std::string& path, std::string& utf8Text, std::string& error)
{
    std::string bytes;
    if (!readFileBytes(path, bytes, error))
        return false;
    std::string text = shiftJisToUtf8(bytes);
    utf8Text.clear();
    utf8Text.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        utf8Text.push_back(text[i]);
    }
    return true;
}
