#include "files/temporary_files.h"

#include <csignal>
#include <cstring>
#include <unistd.h>

namespace {

// A signal handler can only reach static storage; the list is a fixed
// table whose entries the handler reads while `used` is set.
constexpr int kEntries = 16;
constexpr size_t kPathBytes = 4096;

struct Entry {
    volatile sig_atomic_t used = 0;
    char path[kPathBytes];
};
Entry watched[kEntries];

const int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

void removeWatchedAndDie(int signal)
{
    for (Entry& e : watched)
        if (e.used)
            ::unlink(e.path);
    // Die of the same signal, as the parent expects.
    std::signal(signal, SIG_DFL);
    ::raise(signal);
}

sigset_t endingSignalSet()
{
    sigset_t set;
    sigemptyset(&set);
    for (int s : kEndingSignals)
        sigaddset(&set, s);
    return set;
}

}  // namespace

void installTemporaryFileCleanup()
{
    for (int s : kEndingSignals) {
        struct sigaction old {};
        sigaction(s, nullptr, &old);
        if (old.sa_handler == SIG_IGN)
            continue;  // started with the signal ignored (nohup): keep it so
        struct sigaction action {};
        action.sa_handler = removeWatchedAndDie;
        sigemptyset(&action.sa_mask);
        for (int other : kEndingSignals)
            sigaddset(&action.sa_mask, other);
        sigaction(s, &action, nullptr);
    }
    std::signal(SIGXFSZ, SIG_IGN);
}

EndingSignalsBlocked::EndingSignalsBlocked()
{
    const sigset_t set = endingSignalSet();
    sigprocmask(SIG_BLOCK, &set, &saved_);
}

EndingSignalsBlocked::~EndingSignalsBlocked()
{
    sigprocmask(SIG_SETMASK, &saved_, nullptr);
}

int watchTemporaryFile(const char* path)
{
    if (std::strlen(path) >= kPathBytes)
        return -1;
    for (int i = 0; i < kEntries; ++i)
        if (!watched[i].used) {
            std::strcpy(watched[i].path, path);
            watched[i].used = 1;
            return i;
        }
    return -1;
}

void unwatchTemporaryFile(int entry)
{
    if (entry >= 0 && entry < kEntries)
        watched[entry].used = 0;
}
