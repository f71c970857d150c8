#include "files/atomic_file_writer.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/leftover_files.h"
#include "files/shift_jis.h"
#include "files/temporary_files.h"
#include "files/write_faults.h"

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

// The refusal for an existing regular file that is not the user's to
// write. Root may write anything, so for root a file that nobody may
// write counts as read-only: its owner meant it to stay.
bool mayReplaceRegular(const std::string& target, const std::string& shownPath, std::string& error)
{
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0)
        return true;  // gone since: a new file
    if (::geteuid() == 0) {
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0)
            return true;
    } else if (::access(target.c_str(), W_OK) == 0 || errno == ENOENT) {
        return true;
    } else if (errno != EACCES && errno != EPERM) {
        error = systemError("Cannot replace", shownPath);  // a read-only file system, say
        return false;
    }
    error = "Cannot replace \"" + shownPath + "\": the file is read-only";
    return false;
}

// One write call, or the fault a test asked for.
ssize_t writeSome(int fd, const char* data, size_t bytes)
{
    WriteFaults* faults = installedWriteFaults();
    if (!faults)
        return ::write(fd, data, bytes);
    if (++faults->writesMade == faults->failAtWrite) {
        errno = faults->error;
        return -1;
    }
    if (faults->maxBytesPerWrite > 0 && bytes > faults->maxBytesPerWrite)
        bytes = faults->maxBytesPerWrite;
    return ::write(fd, data, bytes);
}

// Attempts at a free temporary name before giving up: six random letters
// from 62 rarely meet another.
constexpr int kNameAttempts = 100;

}  // namespace

bool mayReplaceFile(const std::string& path, std::string& error)
{
    std::string target;
    return resolveTarget(path, target, error) && mayReplaceRegular(target, path, error);
}

AtomicFileWriter::~AtomicFileWriter()
{
    discard();
}

void AtomicFileWriter::discard()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    unnamed_ = false;
    straight_ = false;
    if (!tmpPath_.empty())
        ::unlink(tmpPath_.c_str());
    tmpPath_.clear();
    unwatchTemporaryFile(watchEntry_);
    watchEntry_ = -1;
}

bool AtomicFileWriter::openNamed(const std::string& folder, const std::string& name)
{
    const TemporaryFileOwner owner = thisProcessAsOwner();
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string tmp = folder + "/" + temporaryFileName(name, owner, randomNameLetters());
        // A signal that ends the program removes the temporary file; it
        // must not come between its creation and its entry in the list.
        EndingSignalsBlocked blocked;
        fd_ = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd_ >= 0) {
            watchEntry_ = watchTemporaryFile(tmp.c_str());
            tmpPath_ = tmp;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool AtomicFileWriter::open(const std::string& requestedPath, std::string& error)
{
    discard();
    failure_.clear();
    if (requestedPath == kStandardOutputName) {
        path_ = "standard output";
        fd_ = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
        if (fd_ < 0) {
            error = failure_ = "Cannot write to standard output: " + std::string(std::strerror(errno));
            return false;
        }
        straight_ = true;
        return true;
    }
    if (!resolveTarget(requestedPath, path_, error) || !mayReplaceRegular(path_, requestedPath, error)) {
        failure_ = error;
        return false;
    }
    const std::string folder = directoryOf(path_);
    removeDeadWritersLeftovers(folder);

    const WriteFaults* faults = installedWriteFaults();
    if (!(faults && faults->namedTemporaryFiles)) {
        fd_ = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        // It gets its name through /proc/self/fd (or, for a process that
        // may, straight from the descriptor): without either it could
        // never be committed.
        if (fd_ >= 0 && ::geteuid() != 0 &&
            ::access(("/proc/self/fd/" + std::to_string(fd_)).c_str(), F_OK) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
        unnamed_ = fd_ >= 0;
    }
    if (fd_ < 0 && !openNamed(folder, fileNameOf(path_))) {
        error = failure_ = systemError("Cannot create a file beside", path_);
        return false;
    }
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
        const ssize_t w = writeSome(fd_, p, left);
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

bool AtomicFileWriter::linkUnnamed(std::string& error)
{
    const TemporaryFileOwner owner = thisProcessAsOwner();
    const std::string folder = directoryOf(path_), name = fileNameOf(path_);
    const std::string viaProc = "/proc/self/fd/" + std::to_string(fd_);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string tmp = folder + "/" + temporaryFileName(name, owner, randomNameLetters());
        if (::linkat(fd_, "", AT_FDCWD, tmp.c_str(), AT_EMPTY_PATH) == 0 ||
            (errno != EEXIST &&
             ::linkat(AT_FDCWD, viaProc.c_str(), AT_FDCWD, tmp.c_str(), AT_SYMLINK_FOLLOW) == 0)) {
            tmpPath_ = tmp;
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    error = failure_ = systemError("Cannot replace", path_);
    discard();
    return false;
}

bool AtomicFileWriter::commit(std::string& error)
{
    if (fd_ < 0)
        return write({}, error);
    if (straight_) {
        const int fd = fd_;
        fd_ = -1;
        straight_ = false;
        if (::close(fd) != 0) {
            error = failure_ = systemError("Cannot write", path_);
            return false;
        }
        return true;
    }
    // Something else may have taken the name since open(): only a regular
    // file (or none) is replaced.
    struct stat st {};
    if (::lstat(path_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        error = failure_ = "Cannot replace \"" + path_ + "\": it is no longer a regular file";
        discard();
        return false;
    }
    // From the link to the rename the file has a name: an ending signal
    // waits until it is the target's (a kill -9 leaves a name that the next
    // write here recognises).
    EndingSignalsBlocked blocked;
    if (unnamed_ && !linkUnnamed(error))
        return false;
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        error = failure_ = systemError("Cannot write", path_);
        discard();
        return false;
    }
    if (::rename(tmpPath_.c_str(), path_.c_str()) != 0) {
        error = failure_ = systemError("Cannot replace", path_);
        discard();
        return false;
    }
    tmpPath_.clear();
    unnamed_ = false;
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
