// Work cut into parts, run on threads of its own beside the calling one.
#pragma once

#include <cstddef>
#include <functional>

// Parts worth a thread each on this machine, at most `most`.
size_t threadsForParts(size_t most);

// Runs part(1) ... part(parts - 1) on threads and part(0) on the calling
// thread, and returns when all are done. Parts a thread could not be
// started for (no more threads, or no memory for one) run on the calling
// thread; no thread is left unjoined. `part` must not throw.
void runPartsOnThreads(size_t parts, const std::function<void(size_t)>& part);
