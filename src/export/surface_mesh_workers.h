// A few threads that the mesh builder hands its parallel steps to: jobs
// of many small tasks, run in the order they were given, each job waited
// for on its own. The thread that waits takes queued tasks too, so no
// core idles while it waits; with no threads every job runs at once on
// the calling thread.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class SurfaceMeshWorkers {
public:
    struct Job;
    using Ticket = std::shared_ptr<Job>;

    // Starts up to `threads` threads (fewer when the system has none to give).
    explicit SurfaceMeshWorkers(unsigned threads);
    ~SurfaceMeshWorkers();
    SurfaceMeshWorkers(const SurfaceMeshWorkers&) = delete;
    SurfaceMeshWorkers& operator=(const SurfaceMeshWorkers&) = delete;

    // Runs task(from, to) over slices of [0, count); wait() for it. With no
    // threads it runs at once, and a failure comes out of run() itself.
    Ticket run(size_t count, std::function<void(size_t from, size_t to)> task);
    // The same for work that may wait (pages mapped ahead, say): its slices
    // run only when no other job has any queued, and a waiting thread does
    // not take them, so the jobs on the way are never held up behind it.
    Ticket runInBackground(size_t count, std::function<void(size_t from, size_t to)> task);
    // Returns when the job is done, running queued tasks meanwhile unless
    // told not to; rethrows what a task threw. A null ticket is done.
    void wait(const Ticket& ticket, bool help = true);

    unsigned threads() const { return unsigned(threads_.size()); }

private:
    struct Slice {
        Ticket job;
        size_t from, to;
    };
    Ticket queue(size_t count, std::function<void(size_t, size_t)> task, std::deque<Slice>& to);
    void work();
    void runSlice(Slice& slice);

    std::mutex lock_;
    std::condition_variable queued_, finished_;
    std::deque<Slice> queue_, background_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

// Items [0, count) put into bytes a block of `block` items at a time on
// the workers (make(from, to, bytes) replaces `bytes`), the next blocks
// while the last ones go to take(bytes), in order.
void makeInBlocks(SurfaceMeshWorkers& workers, size_t count, size_t block,
                  const std::function<void(size_t from, size_t to, std::string& bytes)>& make,
                  const std::function<void(const std::string& bytes)>& take);

// Whether test(from, to) holds for every part of [0, count), the parts
// tested on the workers.
bool holdsForAll(SurfaceMeshWorkers& workers, size_t count,
                 const std::function<bool(size_t from, size_t to)>& test);

// A machine's worth of workers beside the calling thread.
unsigned machineWorkerThreads();
