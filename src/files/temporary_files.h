// Temporary files that must not outlive the process: the half-written
// files of the safe writer. A signal that ends the program (SIGINT,
// SIGTERM, SIGHUP) removes them on its way out.
#pragma once

#include <csignal>

// Installs the removal on those signals, and ignores SIGXFSZ so that a file
// over the size limit fails its write (EFBIG) and is reported like a full
// disk instead of killing the program. Called once at start.
void installTemporaryFileCleanup();

// Blocks the ending signals for one scope, so that a file and its entry in
// the list below come and go together.
class EndingSignalsBlocked {
public:
    EndingSignalsBlocked();
    ~EndingSignalsBlocked();
    EndingSignalsBlocked(const EndingSignalsBlocked&) = delete;
    EndingSignalsBlocked& operator=(const EndingSignalsBlocked&) = delete;

private:
    sigset_t saved_;
};

// The list of files to remove. A path that does not fit (or a full list)
// is simply not watched. Returns the entry to give back, or -1.
int watchTemporaryFile(const char* path);
void unwatchTemporaryFile(int entry);
