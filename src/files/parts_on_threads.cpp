#include "files/parts_on_threads.h"

#include <algorithm>
#include <thread>
#include <vector>

size_t threadsForParts(size_t most)
{
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    return std::max<size_t>(1, std::min(cores, most));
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
        for (size_t i = threads.size() + 1; i < parts; ++i)
            part(i);
    }
    part(0);
    for (std::thread& t : threads)
        t.join();
}
