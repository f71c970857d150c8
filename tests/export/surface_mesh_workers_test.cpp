// The threads the mesh export hands its parallel steps to: every task runs
// once whatever the number of threads, a task's failure reaches the one
// who waits, blocks made on the threads are taken in order, and a
// background job yields to the others and never runs on the waiter.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "export/surface_mesh_workers.h"

namespace {

TEST(SurfaceMeshWorkers, EveryTaskRunsOnceForAnyNumberOfThreads)
{
    // The counts cover the edges: 0 must still give a ticket that wait accepts, and 1 and 1000 lie
    // well below and above the 4 threads.
    for (const unsigned threads : {0u, 1u, 4u})
        for (const size_t count : {size_t(0), size_t(1), size_t(7), size_t(1000)})
            for (const bool help : {true, false}) {
                SurfaceMeshWorkers workers(threads);
                // Sized once, since atomics cannot be moved. Each counter starts at 0 and is
                // atomic because tasks may run on several threads.
                std::vector<std::atomic<int>> runs(count);
                workers.wait(workers.run(count,
                                         [&runs](size_t from, size_t to) {
                                             for (size_t k = from; k < to; ++k)
                                                 ++runs[k];
                                         }),
                             help);
                // Read only after wait has returned. A skipped task would show 0 here and a
                // repeated one 2.
                for (size_t k = 0; k < count; ++k)
                    EXPECT_EQ(runs[k], 1) << threads << " threads, " << count << " tasks, task " << k;
            }
}

TEST(SurfaceMeshWorkers, AFailedTaskReachesTheWaiterAndTheWorkersGoOn)
{
    for (const unsigned threads : {0u, 3u}) {
        SurfaceMeshWorkers workers(threads);
        // Only the range that holds task 5 throws, however the ten tasks are cut up.
        const auto failing = [](size_t from, size_t to) {
            for (size_t k = from; k < to; ++k)
                if (k == 5)
                    throw std::bad_alloc();
        };
        // Without threads the exception leaves run itself, so there is no ticket to wait on.
        if (threads == 0) {  // run at once, on this thread
            EXPECT_THROW(workers.run(10, failing), std::bad_alloc);
        } else {
            const SurfaceMeshWorkers::Ticket ticket = workers.run(10, failing);
            EXPECT_THROW(workers.wait(ticket), std::bad_alloc);
        }
        // The same workers take a second job, whose range widths must add up to 10. A failure left
        // over from the first job would make this wait throw.
        std::atomic<int> after{0};
        workers.wait(workers.run(10, [&after](size_t from, size_t to) { after += int(to - from); }));
        EXPECT_EQ(after, 10) << threads << " threads";
    }
}

TEST(SurfaceMeshWorkers, ABackgroundJobYieldsToOthersAndNeverRunsOnTheWaiter)
{
    // The one worker is held at a gate while the jobs are queued.
    struct Run {
        SurfaceMeshWorkers workers{1};
        // Declared before gate, whose task may read it as soon as that member is initialised.
        std::atomic<bool> open{false};
        SurfaceMeshWorkers::Ticket gate = workers.run(1, [this](size_t, size_t) {
            while (!open)
                std::this_thread::yield();
        });
        std::mutex lock;
        std::vector<std::string> order;
        std::vector<std::thread::id> threads;
        SurfaceMeshWorkers::Ticket queue(const std::string& what, bool background)
        {
            // Copies the name, because the string made from the caller's literal is gone once
            // queue returns, while the task may run later.
            const auto task = [this, what](size_t from, size_t to) {
                std::lock_guard<std::mutex> hold(lock);
                for (size_t k = from; k < to; ++k) {
                    order.push_back(what);
                    threads.push_back(std::this_thread::get_id());
                }
            };
            return background ? workers.runInBackground(3, task) : workers.run(3, task);
        }
    };
    {
        Run run;  // queued first, run last
        const auto background = run.queue("background", true);
        const auto job = run.queue("job", false);
        // Opened only once both jobs are queued; any earlier, the worker could start the
        // background job before the other one existed.
        run.open = true;
        run.workers.wait(job, false);
        run.workers.wait(background, false);
        EXPECT_EQ(run.order,
                  (std::vector<std::string>{"job", "job", "job", "background", "background", "background"}));
    }
    {
        Run run;  // the waiter takes none of it, opened while it waits or not
        const auto background = run.queue("background", true);
        // The gate needs a thread of its own to open it, since this one is blocked in wait. The
        // delay gives the waiter time to find the tasks still untaken.
        std::thread opener([&run] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            run.open = true;
        });
        run.workers.wait(background);
        opener.join();
        // Checked first, as an empty list would pass the loop below.
        ASSERT_EQ(run.threads.size(), 3u);
        for (const std::thread::id id : run.threads)
            EXPECT_NE(id, std::this_thread::get_id());
    }
    SurfaceMeshWorkers none(0);  // no threads: it runs at once
    size_t ran = 0;
    none.wait(none.runInBackground(5, [&ran](size_t from, size_t to) { ran += to - from; }));
    EXPECT_EQ(ran, 5u);
}

TEST(SurfaceMeshWorkers, BlocksAreTakenInOrder)
{
    // Against the 4 passed below, 3 is smaller, 100 divides evenly and 101 leaves one over.
    for (const unsigned threads : {0u, 5u})
        for (const size_t count : {size_t(0), size_t(3), size_t(100), size_t(101)}) {
            SurfaceMeshWorkers workers(threads);
            std::string taken;
            makeInBlocks(
                workers, count, 4,
                [](size_t from, size_t to, std::string& bytes) {
                    // Cleared first, so the result does not depend on what the string held before.
                    bytes.clear();
                    for (size_t k = from; k < to; ++k)
                        bytes += std::to_string(k) + ",";
                },
                [&taken](const std::string& bytes) { taken += bytes; });
            // For 3 items this is "0,1,2,", so a block lost, doubled or out of place changes the
            // text.
            std::string expected;
            for (size_t k = 0; k < count; ++k)
                expected += std::to_string(k) + ",";
            EXPECT_EQ(taken, expected) << threads << " threads, " << count << " items";
        }
}

}  // namespace
