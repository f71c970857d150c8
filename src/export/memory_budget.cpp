/*
 * Estimates how many more bytes the process may take, as the smallest of three allowances: the
 * system's free memory, the control group's and the address space limit. A source that cannot be
 * read or sets no limit counts as UINT64_MAX and so drops out of the minimum.
 */
#include "export/memory_budget.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// "max" is how a control group says it has no limit; it returns false just like an unreadable
// file.
bool readNumber(const std::string& path, uint64_t& value)
{
    std::ifstream in(path);
    std::string word;
    if (!(in >> word) || word == "max")
        return false;
    std::istringstream number(word);
    return bool(number >> value);
}

uint64_t memAvailable()
{
    std::ifstream in("/proc/meminfo");
    std::string key;
    uint64_t kib = 0;
    std::string unit;
    while (in >> key >> kib) {
        std::getline(in, unit);
        if (key == "MemAvailable:")
            return kib * 1024;
    }
    return UINT64_MAX;
}

// cgroup v2: the group's memory.max less its memory.current.
uint64_t cgroupLeft()
{
    std::ifstream in("/proc/self/cgroup");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("0::", 0) != 0)
            continue;
        // Drops the "0::", so "0::/a" leads to /sys/fs/cgroup/a.
        const std::string folder = "/sys/fs/cgroup" + line.substr(3);
        uint64_t max = 0, current = 0;
        // Usage above the limit gives 0, where the unsigned difference would wrap to a huge
        // number.
        if (readNumber(folder + "/memory.max", max) && readNumber(folder + "/memory.current", current))
            return max > current ? max - current : 0;
    }
    return UINT64_MAX;
}

uint64_t addressSpaceLeft()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return UINT64_MAX;
    uint64_t pages = 0;
    // The first number in statm is the total virtual size in pages, the quantity RLIMIT_AS limits.
    if (!readNumber("/proc/self/statm", pages))
        return UINT64_MAX;
    const uint64_t used = pages * uint64_t(::sysconf(_SC_PAGESIZE));
    return limit.rlim_cur > used ? uint64_t(limit.rlim_cur) - used : 0;
}

}  // namespace

uint64_t availableMemoryBytes()
{
    return std::min({memAvailable(), cgroupLeft(), addressSpaceLeft()});
}

std::string memorySizeText(uint64_t bytes)
{
    char text[32];
    if (bytes >= (uint64_t(1) << 30))
        std::snprintf(text, sizeof text, "%.1f GiB", double(bytes) / double(uint64_t(1) << 30));
    else
        std::snprintf(text, sizeof text, "%llu MiB", (unsigned long long)((bytes + (1u << 20) - 1) >> 20));
    return text;
}
