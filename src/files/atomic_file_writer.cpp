#include "files/atomic_file_writer.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/shift_jis.h"
#include "files/temporary_files.h"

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

// Symbolic links are followed one by one, as the system would, to the file
// that is to be replaced or created; more links than this is a loop.
constexpr int kMaxLinkHops = 40;

// The file a write to `path` stands for: the end of its chain of symbolic
// links (which need not exist yet). False with a message when the chain
// loops or ends on something that is not a regular file.
bool resolveTarget(const std::string& path, std::string& target, std::string& error)
{
    target = path;
    for (int hop = 0;; ++hop) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0) {
            if (errno == ENOENT)
                return true;  // a new file, where the chain points
            error = systemError("Cannot write", path);
            return false;
        }
        if (S_ISREG(st.st_mode))
            return true;
        if (S_ISDIR(st.st_mode)) {
            error = "Cannot write \"" + path + "\": it is a folder";
            return false;
        }
        if (!S_ISLNK(st.st_mode)) {
            error = "Cannot write \"" + path + "\": it is not a regular file";
            return false;
        }
        if (hop == kMaxLinkHops) {
            error = "Cannot write \"" + path + "\": its symbolic links run in a loop";
            return false;
        }
        std::string link(size_t(st.st_size > 0 ? st.st_size : 4095) + 1, '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n <= 0) {
            error = systemError("Cannot write", path);
            return false;
        }
        link.resize(size_t(n));
        target = link.front() == '/' ? link : directoryOf(target) + "/" + link;
    }
}

}  // namespace

AtomicFileWriter::~AtomicFileWriter()
{
    discard();
}

void AtomicFileWriter::discard()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!tmpPath_.empty())
        ::unlink(tmpPath_.c_str());
    tmpPath_.clear();
    unwatchTemporaryFile(watchEntry_);
    watchEntry_ = -1;
}

bool AtomicFileWriter::open(const std::string& requestedPath, std::string& error)
{
    discard();
    failure_.clear();
    if (!resolveTarget(requestedPath, path_, error)) {
        failure_ = error;
        return false;
    }
    std::string tmp = directoryOf(path_) + "/." + fileNameOf(path_) + ".XXXXXX";
    {
        // A signal that ends the program removes the temporary file; it
        // must not come between its creation and its entry in the list.
        EndingSignalsBlocked blocked;
        fd_ = ::mkstemp(tmp.data());
        if (fd_ >= 0)
            watchEntry_ = watchTemporaryFile(tmp.c_str());
    }
    if (fd_ < 0) {
        error = failure_ = systemError("Cannot create a file beside", path_);
        return false;
    }
    tmpPath_ = tmp;
    // The new file takes the owner, group (where the process may set them)
    // and permissions of the one it replaces; a new file gets the usual
    // 0666 & ~umask.
    struct stat st {};
    if (::stat(path_.c_str(), &st) == 0) {
        const bool owned = ::fchown(fd_, st.st_uid, st.st_gid) == 0 ||
                           ::fchown(fd_, uid_t(-1), st.st_gid) == 0;  // the group alone, if it is ours
        (void)owned;  // otherwise the new file is simply the process's
        ::fchmod(fd_, st.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd_, 0666 & ~mask);
    }
    return true;
}

bool AtomicFileWriter::write(std::string_view bytes, std::string& error)
{
    if (fd_ < 0) {
        error = failure_.empty() ? "Cannot write \"" + path_ + "\": the file is not open" : failure_;
        return false;
    }
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t w = ::write(fd_, p, left);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            error = failure_ = systemError("Cannot write", path_);
            discard();
            return false;
        }
        p += w;
        left -= size_t(w);
    }
    return true;
}

bool AtomicFileWriter::commit(std::string& error)
{
    if (fd_ < 0)
        return write({}, error);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        error = failure_ = systemError("Cannot write", path_);
        discard();
        return false;
    }
    // Something else may have taken the name since open(): only a regular
    // file (or none) is replaced.
    struct stat st {};
    if (::lstat(path_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        error = failure_ = "Cannot replace \"" + path_ + "\": it is no longer a regular file";
        discard();
        return false;
    }
    if (::rename(tmpPath_.c_str(), path_.c_str()) != 0) {
        error = failure_ = systemError("Cannot replace", path_);
        discard();
        return false;
    }
    tmpPath_.clear();
    unwatchTemporaryFile(watchEntry_);
    watchEntry_ = -1;
    return true;
}

void StreamingTextFile::writeConverted(std::string_view utf8)
{
    if (!error_.empty() || utf8.empty())
        return;
    if (isPlainAscii(utf8))
        file_.write(utf8, error_);
    else
        file_.write(utf8ToShiftJis(utf8), error_);
}

void StreamingTextFile::takeCompleteLines(std::string& text)
{
    const size_t lineEnd = text.rfind('\n');
    if (lineEnd == std::string::npos)
        return;  // one long line so far: it goes out whole later
    writeConverted(std::string_view(text).substr(0, lineEnd + 1));
    text.erase(0, lineEnd + 1);
}

bool StreamingTextFile::commit(std::string& error)
{
    writeConverted(buffer_.text);
    buffer_.text.clear();
    if (!error_.empty()) {
        error = error_;
        return false;
    }
    return file_.commit(error);
}
