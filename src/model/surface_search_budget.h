// How far a surface search may go: a limit on the loop candidates it
// examines, and a progress report that can cancel it. The default budget
// runs every search to its end.
#pragma once

#include "model/progress_callback.h"
#include <cstddef>
#include <cstdint>

enum class SurfaceSearchOutcome { Complete, LimitReached, Cancelled };

// How many threads a search may walk its loops on. Whatever they are, the
// surfaces, their order and the budget's stops are those of one thread.
struct SurfaceSearchThreads {
    // Threads in all, the calling one included; 0 lets the machine decide
    // (one thread where it has fewer than four to give).
    unsigned threads = 0;
    // Cages whose walks look shorter than this many steps (the sum over
    // the vertices of their links squared) are searched on the calling
    // thread alone: threads would cost more than they save.
    uint64_t fromSteps = uint64_t(1) << 16;
    // Knots handed to a thread at a time, and the fewest records a thread
    // numbers when the cage is flattened; 0 picks sizes for the cage.
    size_t blockKnots = 0;
    // How long the calling thread waits for another thread's block before
    // it walks the block itself.
    unsigned lateMicroseconds = 2000;
};

struct SurfaceSearchBudget {
    // Stop once this many candidates were examined; 0 sets no limit.
    uint64_t maxCandidates = 0;
    // Called now and then with the share of the search done (0 to 1);
    // returning false cancels the search.
    ProgressCallback progress;
    SurfaceSearchThreads threading;
};
