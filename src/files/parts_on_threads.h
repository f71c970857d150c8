// Work cut into parts, run on threads of its own beside the calling one.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

// The processors this process may run on: the calling thread's affinity
// mask, lowered to its control group's processor quota where one is set;
// at least one. A container or `taskset` often allows far fewer than the
// machine has, and threads beyond them only wait for each other.
unsigned usableCores();
// Whole processors a cgroup v2 `cpu.max` line ("QUOTA PERIOD" or
// "max PERIOD") allows, rounded up; 0 when it sets no limit or is not
// such a line.
unsigned coresOfCpuMax(const std::string& cpuMax);

// Parts worth a thread each on this machine, at most `most`.
size_t threadsForParts(size_t most);

// Runs part(1) ... part(parts - 1) on threads and part(0) on the calling
// thread, and returns when all are done. Parts a thread could not be
// started for (no more threads, or no memory for one) run on the calling
// thread; no thread is left unjoined. `part` must not throw.
void runPartsOnThreads(size_t parts, const std::function<void(size_t)>& part);
