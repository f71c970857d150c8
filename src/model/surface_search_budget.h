// How far a surface search may go: a limit on the loop candidates it
// examines, and a progress report that can cancel it. The default budget
// runs every search to its end.
#pragma once

#include "model/progress_callback.h"
#include <cstdint>

enum class SurfaceSearchOutcome { Complete, LimitReached, Cancelled };

struct SurfaceSearchBudget {
    // Stop once this many candidates were examined; 0 sets no limit.
    uint64_t maxCandidates = 0;
    // Called now and then with the share of the search done (0 to 1);
    // returning false cancels the search.
    ProgressCallback progress;
};
