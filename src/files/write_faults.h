// A test's hand on the safe file writer, to try every way a write can fail.
// The program never installs one: with none installed the writer makes its
// system calls as they are. A test installs one for a scope (one at a time,
// on one thread) and every AtomicFileWriter then
//  - writes at most `maxBytesPerWrite` bytes per write call (short writes,
//    so that a small file takes many calls),
//  - fails its `failAtWrite`-th write call (counting from 1 over all
//    writers while installed) with `error`, as a full or broken disk would,
//  - with `namedTemporaryFiles`, uses named temporary files even where the
//    file system offers unnamed ones,
// and counts its write calls in `writesMade`.
#pragma once

#include <cerrno>
#include <cstddef>

struct WriteFaults {
    size_t maxBytesPerWrite = 0;  // 0: as the system takes them
    int failAtWrite = 0;          // 0: none fails
    int error = ENOSPC;
    bool namedTemporaryFiles = false;
    int writesMade = 0;
};

class ScopedWriteFaults {
public:
    explicit ScopedWriteFaults(WriteFaults& faults);
    ~ScopedWriteFaults();
    ScopedWriteFaults(const ScopedWriteFaults&) = delete;
    ScopedWriteFaults& operator=(const ScopedWriteFaults&) = delete;
};

// The installed faults, or null (for the writer).
WriteFaults* installedWriteFaults();
