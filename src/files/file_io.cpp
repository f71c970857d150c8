#include "files/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "files/atomic_file_writer.h"
#include "files/parts_on_threads.h"
#include "files/shift_jis.h"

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
    while (unit < 4 && bytes >= 1024 && bytes % 1024 == 0) {
        bytes /= 1024;
        ++unit;
    }
    return std::to_string(bytes) + " " + kUnits[unit];
}

// pread until `bytes` are read, the file ends or an error other than an
// interruption; returns what was read, with `err` set on an error.
size_t readAt(int fd, char* data, size_t bytes, uint64_t offset, int& err)
{
    size_t done = 0;
    err = 0;
    while (done < bytes) {
        const ssize_t n = ::pread(fd, data + done, bytes - done, off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            err = errno;
            break;
        }
        if (n == 0)
            break;
        done += size_t(n);
    }
    return done;
}

// Reads [offset, offset + bytes) of a big file in parts, one thread each:
// the copy out of the page cache and the page faults on fresh memory
// spread over the cores instead of one. Returns how many bytes from
// `offset` on were read without a gap (short where the file ended early).
size_t readInParallel(int fd, char* data, size_t bytes, uint64_t offset, int& err)
{
    constexpr size_t kPartBytes = size_t(4) << 20;
    constexpr size_t kMaxThreads = 8;
    const size_t parts = std::min(threadsForParts(kMaxThreads), (bytes + kPartBytes - 1) / kPartBytes);
    if (parts <= 1)
        return readAt(fd, data, bytes, offset, err);
    const size_t per = (bytes / parts + 4095) / 4096 * 4096;
    std::vector<size_t> got(parts, 0);
    std::vector<int> errs(parts, 0);
    runPartsOnThreads(parts, [&](size_t i) {
        const size_t from = std::min(bytes, i * per);
        const size_t to = i + 1 == parts ? bytes : std::min(bytes, from + per);
        got[i] = readAt(fd, data + from, to - from, offset + from, errs[i]);
    });
    size_t read = 0;
    for (size_t i = 0; i < parts; ++i) {
        const size_t from = std::min(bytes, i * per);
        const size_t to = i + 1 == parts ? bytes : std::min(bytes, from + per);
        read += got[i];
        if (errs[i] != 0) {
            err = errs[i];
            return read;
        }
        if (got[i] < to - from)
            return read;
    }
    err = 0;
    return read;
}

// Closes the file on every way out, a buffer that cannot grow included.
struct ClosedOnExit {
    int fd;
    ~ClosedOnExit() { ::close(fd); }
};

}  // namespace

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
    const ClosedOnExit closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "\"" + path + "\" is not a regular file";
        return false;
    }
    const auto tooLarge = [&] {
        error = "\"" + path + "\" is larger than " + byteCountText(maxBytes);
        return false;
    };
    if (uint64_t(st.st_size) > maxBytes)
        return tooLarge();
    resize(0);
    // Sized for what fstat says once the start is accepted (one byte more
    // to see the end); a file that grows while being read grows the buffer,
    // up to the limit.
    const uint64_t expected = std::min(uint64_t(st.st_size) + 1, maxBytes + 1);
    size_t capacity = size_t(std::min(expected, uint64_t(kStartBytes)));
    char* data = resize(capacity);
    bool startChecked = false;
    // Big files are read in parallel once their start is accepted.
    constexpr size_t kParallelBytes = size_t(8) << 20;
    bool parallelTried = false;
    for (;;) {
        if (size == capacity) {
            if (uint64_t(size) > maxBytes) {
                resize(0);
                size = 0;
                return tooLarge();
            }
            capacity = size_t(std::min(std::max(expected, uint64_t(capacity) * 2), maxBytes + 1));
            data = resize(capacity);
        }
        int err = 0;
        size_t n = 0;
        if (startChecked && !parallelTried && capacity - size >= kParallelBytes) {
            parallelTried = true;
            n = readInParallel(fd, data + size, capacity - size, size, err);
        } else {
            const size_t want = startChecked ? capacity - size : std::min(capacity - size, kStartBytes - size);
            n = readAt(fd, data + size, want, size, err);
        }
        if (err != 0) {
            errno = err;
            error = systemError("Cannot read", path);
            resize(0);
            size = 0;
            return false;
        }
        size += n;
        const bool ended = n == 0;
        if (!startChecked && (ended || size >= kStartBytes)) {
            startChecked = true;
            if (startOk && !startOk(std::string_view(data, size), ended, error)) {
                resize(0);
                size = 0;
                return false;
            }
        }
        if (ended)
            break;
    }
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
    return file.open(path, error) && file.write(bytes, error) && file.commit(error);
}

bool writeTextFileAtomic(const std::string& path, std::string_view utf8Text, std::string& error)
{
    if (isPlainAscii(utf8Text))
        return writeFileAtomic(path, utf8Text, error);
    return writeFileAtomic(path, utf8ToShiftJis(utf8Text), error);
}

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
