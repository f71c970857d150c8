#include "files/leftover_files.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t kKeyDigits = 8;
constexpr size_t kRandomLetters = 6;
constexpr char kOwnerMark[] = ".~";
constexpr size_t kMaxNameBytes = 255;  // NAME_MAX of the usual file systems

// A small file of /proc, or "" when it cannot be read.
std::string readSmallFile(const char* path)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    char buf[1024];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    ::close(fd);
    return n > 0 ? std::string(buf, size_t(n)) : std::string();
}

std::string linkText(const char* path)
{
    char buf[256];
    const ssize_t n = ::readlink(path, buf, sizeof buf);
    return n > 0 ? std::string(buf, size_t(n)) : std::string();
}

// FNV-1a, enough to tell a few boots and namespaces apart.
uint32_t hashOf(const std::string& text)
{
    uint32_t h = 2166136261u;
    for (const char c : text) {
        h ^= uint8_t(c);
        h *= 16777619u;
    }
    return h;
}

// The start time of a process in clock ticks since boot (field 22 of its
// stat file), or 0 when there is no such process or no /proc.
long long startTicksOf(long long pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/stat";
    const std::string stat = readSmallFile(path.c_str());
    // The command name in field 2 may hold spaces and parentheses: the
    // fields are counted from its closing one.
    const size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return 0;
    size_t at = close + 1;
    for (int field = 3; field < 22; ++field) {
        at = stat.find(' ', at + 1);
        if (at == std::string::npos)
            return 0;
    }
    return std::atoll(stat.c_str() + at + 1);
}

bool allDigits(const std::string& s, size_t from, size_t to)
{
    if (from >= to)
        return false;
    for (size_t i = from; i < to; ++i)
        if (s[i] < '0' || s[i] > '9')
            return false;
    return true;
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

bool isNameLetter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

TemporaryFileOwner thisProcessAsOwner()
{
    TemporaryFileOwner owner;
    char key[kKeyDigits + 1];
    const uint32_t h = hashOf(readSmallFile("/proc/sys/kernel/random/boot_id") + linkText("/proc/self/ns/pid"));
    std::snprintf(key, sizeof key, "%08x", unsigned(h));
    owner.key = key;
    owner.pid = ::getpid();
    owner.startTicks = startTicksOf(owner.pid);
    return owner;
}

std::string temporaryFileName(const std::string& targetName, const TemporaryFileOwner& owner,
                              const std::string& random)
{
    const std::string tail = kOwnerMark + owner.key + "-" + std::to_string(owner.pid) + "-" +
                             std::to_string(owner.startTicks) + "-" + random;
    // A long target name is cut so that the whole stays within a file
    // name's limit; the tail alone tells whose the file is.
    const size_t room = kMaxNameBytes > tail.size() + 1 ? kMaxNameBytes - tail.size() - 1 : 0;
    return "." + targetName.substr(0, room) + tail;
}

std::string randomNameLetters()
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char bytes[kRandomLetters];
    if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != ssize_t(sizeof bytes)) {
        // No entropy yet (early boot): the time and an address will do, the
        // file is opened exclusively anyway.
        uint64_t mix = uint64_t(::getpid()) * 0x9E3779B97F4A7C15ull ^ uint64_t(uintptr_t(&mix));
        struct timespec now {};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        mix ^= uint64_t(now.tv_nsec) << 17;
        for (unsigned char& b : bytes) {
            b = uint8_t(mix);
            mix = mix * 6364136223846793005ull + 1442695040888963407ull;
            b ^= uint8_t(mix >> 56);
        }
    }
    std::string letters;
    for (const unsigned char b : bytes)
        letters += kLetters[b % (sizeof kLetters - 1)];
    return letters;
}

bool parseTemporaryFileName(const std::string& name, TemporaryFileOwner& owner)
{
    const size_t mark = name.rfind(kOwnerMark);
    if (name.size() < 2 || name[0] != '.' || mark == std::string::npos || mark < 2)
        return false;
    // KEY-PID-START-RANDOM after the mark.
    const size_t keyAt = mark + 2;
    const size_t pidAt = keyAt + kKeyDigits + 1;
    if (name.size() <= pidAt || name[pidAt - 1] != '-')
        return false;
    for (size_t i = keyAt; i < keyAt + kKeyDigits; ++i)
        if (!isHexDigit(name[i]))
            return false;
    const size_t startDash = name.find('-', pidAt);
    if (startDash == std::string::npos || !allDigits(name, pidAt, startDash))
        return false;
    const size_t randomDash = name.find('-', startDash + 1);
    if (randomDash == std::string::npos || !allDigits(name, startDash + 1, randomDash))
        return false;
    if (name.size() - randomDash - 1 != kRandomLetters)
        return false;
    for (size_t i = randomDash + 1; i < name.size(); ++i)
        if (!isNameLetter(name[i]))
            return false;
    if (startDash - pidAt > 18 || randomDash - startDash - 1 > 18)
        return false;  // more digits than any process id or tick count
    owner.key = name.substr(keyAt, kKeyDigits);
    owner.pid = std::atoll(name.c_str() + pidAt);
    owner.startTicks = std::atoll(name.c_str() + startDash + 1);
    return true;
}

bool ownerIsRunning(const TemporaryFileOwner& owner)
{
    if (owner.pid <= 0)
        return false;
    if (::kill(pid_t(owner.pid), 0) != 0 && errno == ESRCH)
        return false;
    // A process of that id runs; it is the writer unless it started at
    // another time (the id was reused). Without /proc the id has to do.
    const long long started = startTicksOf(owner.pid);
    return started == 0 || owner.startTicks == 0 || started == owner.startTicks;
}

void removeDeadWritersLeftovers(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const TemporaryFileOwner self = thisProcessAsOwner();
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        TemporaryFileOwner owner;
        if (name[0] != '.' || !parseTemporaryFileName(name, owner) || owner.key != self.key)
            continue;
        struct stat st {};
        if (::fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (!ownerIsRunning(owner))
            ::unlinkat(dirFd, name.c_str(), 0);
    }
    ::closedir(dir);
}
