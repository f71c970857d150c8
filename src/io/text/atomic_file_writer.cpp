/*
 * Replaces a file as a whole: open creates a hidden temporary file in the target's folder, write
 * fills it, and commit closes it and renames it over the target, whose old content stays until
 * then. Calls go open, writes, commit; discard, which the destructor also runs, removes what was
 * not committed. A failure is remembered, so later writes and the commit report it again. On top
 * of this, StreamingTextFile sends its buffered text on as Shift-JIS, whole lines at a time.
 */
#include "io/text/atomic_file_writer.h"

#include <cerrno>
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
    // A relative target counts from the link's folder: /a/link naming b.txt gives /a/b.txt.
    return target.front() == '/' ? target : directoryOf(path) + "/" + target;
}

}  // namespace

AtomicFileWriter::~AtomicFileWriter() { discard(); }

void AtomicFileWriter::discard()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!tmpPath_.empty())
        ::unlink(tmpPath_.c_str());
    tmpPath_.clear();
}

bool AtomicFileWriter::open(const std::string& requestedPath, std::string& error)
{
    discard();
    failure_.clear();
    path_ = resolveLinks(requestedPath);
    struct stat st {};
    if (::stat(path_.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        error = failure_ = "Cannot write \"" + path_ + "\": it is a folder";
        return false;
    }
    // Same folder as the target, because rename cannot move a file between file systems.
    std::string tmp = directoryOf(path_) + "/." + fileNameOf(path_) + ".XXXXXX";
    fd_ = ::mkstemp(tmp.data());
    if (fd_ < 0) {
        error = failure_ = systemError("Cannot create a file beside", path_);
        return false;
    }
    tmpPath_ = tmp;
    // Keep the permissions an existing file had; new files get the usual 0666 & ~umask.
    if (::stat(path_.c_str(), &st) == 0) {
        ::fchmod(fd_, st.st_mode & 07777);
    } else {
        // The mask can be read only by setting it, so it is put straight back; 022 gives a new
        // file 0644.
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
            // The message comes before discard, whose system calls may change errno.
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
    // With no open file, write only sets the error and returns false.
    if (fd_ < 0)
        return write({}, error);
    const int fd = fd_;
    // Cleared before the close, so that discard cannot close the same descriptor twice.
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
    // Once renamed, the temporary name is forgotten, or discard would try to unlink it.
    tmpPath_.clear();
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

void StreamingTextFile::writeCompleteLines()
{
    std::string& text = buffer_.text;
    const size_t lineEnd = text.rfind('\n');
    if (lineEnd == std::string::npos)
        return;  // one long line so far: it goes out whole later
    // Cutting after a newline never splits a UTF-8 character: "ab\ncd" sends "ab\n" and keeps
    // "cd".
    writeConverted(std::string_view(text).substr(0, lineEnd + 1));
    text.erase(0, lineEnd + 1);
}

bool StreamingTextFile::commit(std::string& error)
{
    // Sends the tail without a newline, such as the sPatch writer's "end_patches". After an error
    // the rename is skipped, leaving the target as it was.
    writeConverted(buffer_.text);
    buffer_.text.clear();
    if (!error_.empty()) {
        error = error_;
        return false;
    }
    return file_.commit(error);
}
