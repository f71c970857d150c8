// How a long task (reading a big file, the tangents, the surface search)
// reports how far it is: called now and then with the share done, 0 to 1.
// Returning false cancels the task, which then leaves its input as it was.
#pragma once

#include <functional>

using ProgressCallback = std::function<bool(double done)>;

// Records between two calls of a task's progress callback: rare enough to
// cost nothing, often enough for a smooth bar.
constexpr int kRecordsPerProgressCall = 4096;
