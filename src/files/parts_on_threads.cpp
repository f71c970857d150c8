/*
 * Chooses how many threads a job is worth and runs its numbered parts. The count is the smallest
 * of the processor count, the affinity mask, the cgroup quota and the caller's limit, looked up
 * afresh at each call. The runner then gives each part after the first a thread and works on part
 * 0 itself before joining them.
 */
#include "files/parts_on_threads.h"

#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <thread>
#include <vector>

unsigned coresOfCpuMax(const std::string& cpuMax)
{
    unsigned long long quota = 0, period = 0;
    char tail = 0;
    if (std::sscanf(cpuMax.c_str(), "%llu %llu%c", &quota, &period, &tail) < 2 || period == 0 || quota == 0)
        return 0;  // "max ..." does not scan as a number
    if (tail != 0 && tail != '\n')
        return 0;
    // Rounded up, so "150000 100000" gives (150000 + 99999) / 100000 = 2.
    return unsigned(std::min<unsigned long long>((quota + period - 1) / period, 1u << 16));
}

unsigned usableCores()
{
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0)
        cores = std::min(cores, unsigned(CPU_COUNT(&allowed)));
    std::ifstream cpuMax("/sys/fs/cgroup/cpu.max");
    std::string line;
    if (cpuMax && std::getline(cpuMax, line))
        if (const unsigned quota = coresOfCpuMax(line))
            cores = std::min(cores, quota);
    return std::max(cores, 1u);
}

size_t threadsForParts(size_t most)
{
    return std::max<size_t>(1, std::min<size_t>(usableCores(), most));
}

void runPartsOnThreads(size_t parts, const std::function<void(size_t)>& part)
{
    if (parts == 0)
        return;
    std::vector<std::thread> threads;
    try {
        threads.reserve(parts - 1);  // before any thread runs, so that none is left unjoined
        for (size_t i = 1; i < parts; ++i)
            threads.emplace_back(part, i);
    } catch (...) {
        // Threads hold parts 1 to threads.size(), so the first part without one is size + 1.
        for (size_t i = threads.size() + 1; i < parts; ++i)
            part(i);
    }
    part(0);
    for (std::thread& t : threads)
        t.join();
}
