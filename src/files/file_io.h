// Whole-file reading and safe whole-file writing.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// No limit worth the name on what is read.
constexpr uint64_t kAnyFileSize = uint64_t(1) << 62;

// Reads a regular file of at most `maxBytes` bytes into a buffer of the
// caller's: `resize(n)` makes it hold n bytes, keeping the ones before, and
// returns where they start; `size` is what was read. Anything else than a
// regular file (a FIFO, a device, a folder) is refused at once, without
// waiting on it. `startOk`, when given, sees the first bytes read (the
// whole file when `whole`) before the rest is read, and stops the read by
// returning false with `error` set.
using ByteBufferResize = std::function<char*(size_t)>;
using FileStartCheck = std::function<bool(std::string_view start, bool whole, std::string& error)>;
bool readRegularFile(const std::string& path, uint64_t maxBytes, const ByteBufferResize& resize, size_t& size,
                     const FileStartCheck& startOk, std::string& error);

// The same into a string; false with a message in `error` when it cannot.
bool readFileBytes(const std::string& path, std::string& bytes, std::string& error,
                   uint64_t maxBytes = kAnyFileSize);

// Writes `bytes` to a temporary file beside `path` and renames it over `path`
// only when everything was written, so a failure never truncates or removes
// an existing file. False with a message in `error` on failure.
bool writeFileAtomic(const std::string& path, std::string_view bytes, std::string& error);

// The same for text held as UTF-8: converted to Shift-JIS on the way out.
bool writeTextFileAtomic(const std::string& path, std::string_view utf8Text, std::string& error);

// Reads a Shift-JIS text file into UTF-8, with CR LF turned into LF.
bool readTextFile(const std::string& path, std::string& utf8Text, std::string& error,
                  uint64_t maxBytes = kAnyFileSize);
