/*
 * Cuts ranges of work into slices that a fixed set of threads takes from two queues, the
 * background one only when the other is empty. The slices of a call share one Job, which counts
 * those unfinished and keeps the first exception for wait() to rethrow. One mutex guards the
 * queues, the stop flag and every job's count and failure, and is released while a queued task
 * runs. Block-wise output and the all-hold test are built on run() followed by wait().
 */
#include "export/surface_mesh_workers.h"

#include <algorithm>
#include <atomic>
#include <system_error>

#include "files/parts_on_threads.h"

// Kept alive by its ticket and by its slices. Several threads may call task at once; left and
// failure change under the pool's lock_.
struct SurfaceMeshWorkers::Job {
    std::function<void(size_t, size_t)> task;
    size_t left = 0;  // slices not yet finished
    std::exception_ptr failure;
};

SurfaceMeshWorkers::SurfaceMeshWorkers(unsigned threads)
{
    for (unsigned t = 0; t < threads; ++t) {
        try {
            // A thread may enter work() at once, which is why threads_ is declared last: the lock
            // and queues it uses are built by then.
            threads_.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
            break;  // the ones started do the work
        }
    }
}

// The threads empty both queues before they leave, so jobs nobody waited for are still run.
SurfaceMeshWorkers::~SurfaceMeshWorkers()
{
    {
        std::lock_guard<std::mutex> hold(lock_);
        stopping_ = true;
    }
    queued_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

SurfaceMeshWorkers::Ticket SurfaceMeshWorkers::run(size_t count, std::function<void(size_t, size_t)> task)
{
    return queue(count, std::move(task), queue_);
}

SurfaceMeshWorkers::Ticket SurfaceMeshWorkers::runInBackground(size_t count,
                                                               std::function<void(size_t, size_t)> task)
{
    return queue(count, std::move(task), background_);
}

SurfaceMeshWorkers::Ticket SurfaceMeshWorkers::queue(size_t count, std::function<void(size_t, size_t)> task,
                                                     std::deque<Slice>& to)
{
    auto job = std::make_shared<Job>();
    job->task = std::move(task);
    if (threads_.empty() || count == 0) {
        // left stays 0 here, so wait() on this ticket returns at once.
        if (count > 0)
            job->task(0, count);
        return job;
    }
    // A few slices per thread, so that a slow thread does not hold the rest up.
    const size_t slices = std::min(count, size_t(threads_.size() + 1) * 3);
    // Rounded up so that the slices cover the range: 100 items on 3 threads give 12 slices of 9,
    // the last holding one item. It can also give fewer slices than planned: 13 items make 7
    // slices of 2, so left is counted in the loop.
    const size_t share = (count + slices - 1) / slices;
    {
        // Held over the whole loop; otherwise a quick thread could bring left to 0 before all
        // slices are counted.
        std::lock_guard<std::mutex> hold(lock_);
        for (size_t from = 0; from < count; from += share) {
            to.push_back({job, from, std::min(count, from + share)});
            ++job->left;
        }
    }
    if (slices == 1)
        queued_.notify_one();  // waking every thread for one slice costs more than the slice
    else
        queued_.notify_all();
    return job;
}

void SurfaceMeshWorkers::runSlice(Slice& slice)
{
    // Caught here because an exception leaving a thread's function ends the program. The job's
    // other slices still run.
    std::exception_ptr failure;
    try {
        slice.job->task(slice.from, slice.to);
    } catch (...) {
        failure = std::current_exception();
    }
    std::lock_guard<std::mutex> hold(lock_);
    if (failure && !slice.job->failure)
        slice.job->failure = failure;
    // All waiters are woken, as waiters for different jobs share finished_.
    if (--slice.job->left == 0)
        finished_.notify_all();
}

void SurfaceMeshWorkers::wait(const Ticket& ticket, bool help)
{
    if (!ticket)
        return;
    std::unique_lock<std::mutex> hold(lock_);
    while (ticket->left > 0) {
        // The slice taken may belong to another job, so a helping wait can outlast its own job by
        // one slice.
        if (help && !queue_.empty()) {
            Slice slice = std::move(queue_.front());
            queue_.pop_front();
            hold.unlock();
            runSlice(slice);
            hold.lock();
        } else {
            finished_.wait(hold);
        }
    }
    if (ticket->failure) {
        const std::exception_ptr failure = ticket->failure;
        // Cleared so that the failure is thrown once; a second wait on the ticket returns
        // normally.
        ticket->failure = nullptr;
        std::rethrow_exception(failure);
    }
}

void SurfaceMeshWorkers::work()
{
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
        queued_.wait(hold, [this] { return stopping_ || !queue_.empty() || !background_.empty(); });
        // Chosen anew for each slice, so new foreground work overtakes the background slices still
        // queued.
        std::deque<Slice>& from = queue_.empty() ? background_ : queue_;
        if (from.empty())
            return;  // stopping, nothing left
        Slice slice = std::move(from.front());
        from.pop_front();
        hold.unlock();
        runSlice(slice);
        hold.lock();
    }
}

void makeInBlocks(SurfaceMeshWorkers& workers, size_t count, size_t block,
                  const std::function<void(size_t, size_t, std::string&)>& make,
                  const std::function<void(const std::string&)>& take)
{
    const size_t perRound = std::max<size_t>(workers.threads(), 1);
    // Both divisions round up: 10 items in blocks of 4 on 2 threads make 3 blocks in 2 rounds, the
    // last block holding items 8 and 9. block must not be 0.
    const size_t blocks = (count + block - 1) / block, rounds = (blocks + perRound - 1) / perRound;
    struct Round {
        std::vector<std::string> blocks;
        SurfaceMeshWorkers::Ticket ready;
    };
    // Two buffers take turns: one round is made while the other is taken.
    Round twoRounds[2];
    const auto start = [&](size_t r) {
        Round& round = twoRounds[r % 2];
        const size_t first = r * perRound;
        // After the first use this changes nothing, so the strings keep their memory for the next
        // round.
        round.blocks.resize(perRound);
        round.ready = workers.run(std::min(blocks, first + perRound) - first,
                                  [&round, &make, first, block, count](size_t from, size_t to) {
                                      for (size_t k = from; k < to; ++k) {
                                          const size_t begin = (first + k) * block;
                                          make(begin, std::min(count, begin + block), round.blocks[k]);
                                      }
                                  });
    };
    if (rounds > 0)
        start(0);
    for (size_t r = 0; r < rounds; ++r) {
        Round& round = twoRounds[r % 2];
        workers.wait(round.ready);
        // Started before this round is taken, so the workers stay busy meanwhile. It fills the
        // other buffer, whose blocks were taken a round earlier.
        if (r + 1 < rounds)
            start(r + 1);
        // The second condition stops a short last round from handing out strings it did not fill.
        for (size_t k = 0; k < perRound && r * perRound + k < blocks; ++k)
            take(round.blocks[k]);
    }
}

bool holdsForAll(SurfaceMeshWorkers& workers, size_t count, const std::function<bool(size_t, size_t)>& test)
{
    std::atomic<bool> holds{true};
    workers.wait(workers.run(count, [&holds, &test](size_t from, size_t to) {
        // After one failure, slices not yet begun skip their test. A relaxed read is enough, since
        // seeing the flag late only costs a needless test. An empty range gives true.
        if (holds.load(std::memory_order_relaxed) && !test(from, to))
            holds = false;
    }));
    return holds;
}

unsigned machineWorkerThreads()
{
    // The calling thread counts as one, as it helps in wait(): 8 cores give 7 workers, and a
    // single core still gives 1.
    return std::max(usableCores(), 2u) - 1;
}
