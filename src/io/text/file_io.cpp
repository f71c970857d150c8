/*
 * Reads whole files into a buffer the caller provides, and writes whole files through
 * AtomicFileWriter. readRegularFile does the reading for both readers: it gets memory through a
 * resize callback, and readFileBytes supplies one that works on a std::string. readTextFile then
 * turns those bytes from Shift-JIS into UTF-8 and drops the carriage return of each CR LF pair,
 * while writeTextFileAtomic converts the other way and leaves line ends as they are. Functions
 * return false on failure and report the reason through `error`.
 */
#include "io/text/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "io/text/atomic_file_writer.h"
#include "io/text/shift_jis.h"

namespace {

std::string systemError(const std::string& what, const std::string& path)
{
    return what + " \"" + path + "\": " + std::strerror(errno);
}

// "4 GiB", "64 KiB" or "100 bytes"
std::string byteCountText(uint64_t bytes)
{
    static const char* const kUnits[] = {"bytes", "KiB", "MiB", "GiB", "TiB"};
    int unit = 0;
    // Divides only while nothing is lost: 65536 becomes "64 KiB", but 1536 stays "1536 bytes". The
    // limit of 4 keeps the index inside kUnits.
    while (unit < 4 && bytes >= 1024 && bytes % 1024 == 0) {
        bytes /= 1024;
        ++unit;
    }
    return std::to_string(bytes) + " " + kUnits[unit];
}

}  // namespace

// On success `size` is the byte count and the buffer is cut to it. A failure leaves `size` at 0;
// once reading has begun it also empties the buffer, while an earlier refusal leaves the buffer
// untouched. `resize` must keep the bytes already read when it grows.
bool readRegularFile(const std::string& path, uint64_t maxBytes, const ByteBufferResize& resize, size_t& size,
                     const FileStartCheck& startOk, std::string& error)
{
    // The start is checked before a big file is read whole.
    constexpr size_t kStartBytes = size_t(1) << 16;
    size = 0;
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = systemError("Cannot open", path);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = "\"" + path + "\" is not a regular file";
        return false;
    }
    const auto tooLarge = [&] {
        error = "\"" + path + "\" is larger than " + byteCountText(maxBytes);
        return false;
    };
    if (uint64_t(st.st_size) > maxBytes) {
        ::close(fd);
        return tooLarge();
    }
    resize(0);
    // Sized for what fstat says once the start is accepted (one byte more
    // to see the end); a file that grows while being read grows the buffer,
    // up to the limit.
    const uint64_t expected = std::min(uint64_t(st.st_size) + 1, maxBytes + 1);
    size_t capacity = size_t(std::min(expected, uint64_t(kStartBytes)));
    char* data = resize(capacity);
    bool startChecked = false;
    for (;;) {
        if (size == capacity) {
            if (uint64_t(size) > maxBytes) {
                ::close(fd);
                resize(0);
                size = 0;
                return tooLarge();
            }
            // Growth goes straight to the expected size or doubles, whichever is more: a 1 MiB
            // file goes from 65536 to 1048577 bytes in one step.
            capacity = size_t(std::min(std::max(expected, uint64_t(capacity) * 2), maxBytes + 1));
            data = resize(capacity);
        }
        // Never zero here, because a full buffer was grown above and an unchecked start is shorter
        // than kStartBytes. A request for zero bytes would look like the end of the file.
        const size_t want = startChecked ? capacity - size : std::min(capacity - size, kStartBytes - size);
        const ssize_t n = ::read(fd, data + size, want);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // The message is built before close, which may change errno.
            error = systemError("Cannot read", path);
            ::close(fd);
            resize(0);
            size = 0;
            return false;
        }
        size += size_t(n);
        const bool ended = n == 0;
        // A shorter file is checked once its end is seen, with `ended` true. A file of exactly
        // 65536 bytes is checked with `ended` false, as its end has not been read yet.
        if (!startChecked && (ended || size >= kStartBytes)) {
            startChecked = true;
            if (startOk && !startOk(std::string_view(data, size), ended, error)) {
                ::close(fd);
                resize(0);
                size = 0;
                return false;
            }
        }
        if (ended)
            break;
    }
    ::close(fd);
    resize(size);
    return true;
}

bool readFileBytes(const std::string& path, std::string& bytes, std::string& error, uint64_t maxBytes)
{
    size_t size = 0;
    return readRegularFile(
        path, maxBytes,
        [&bytes](size_t n) {
            bytes.resize(n);
            return bytes.data();
        },
        size, nullptr, error);
}

bool writeFileAtomic(const std::string& path, std::string_view bytes, std::string& error)
{
    AtomicFileWriter file;
    // The first step that fails ends the chain, so commit is not reached after a failed open or
    // write.
    return file.open(path, error) && file.write(bytes, error) && file.commit(error);
}

bool writeTextFileAtomic(const std::string& path, std::string_view utf8Text, std::string& error)
{
    if (isPlainAscii(utf8Text))
        return writeFileAtomic(path, utf8Text, error);
    return writeFileAtomic(path, utf8ToShiftJis(utf8Text), error);
}

// A failed read leaves `utf8Text` as it was. A carriage return without a line feed after it stays:
// "a\r\nb\rc" becomes "a\nb\rc".
bool readTextFile(const std::string& path, std::string& utf8Text, std::string& error, uint64_t maxBytes)
{
    std::string bytes;
    if (!readFileBytes(path, bytes, error, maxBytes))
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
