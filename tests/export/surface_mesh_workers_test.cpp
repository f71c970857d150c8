// The threads the mesh export hands its parallel steps to: every task runs
// once whatever the number of threads, a task's failure reaches the one
// who waits, and blocks made on the threads are taken in order.
#include <gtest/gtest.h>

#include <atomic>
#include <new>
#include <string>
#include <vector>

#include "export/surface_mesh_workers.h"

namespace {

TEST(SurfaceMeshWorkers, EveryTaskRunsOnceForAnyNumberOfThreads)
{
    for (const unsigned threads : {0u, 1u, 4u})
        for (const size_t count : {size_t(0), size_t(1), size_t(7), size_t(1000)})
            for (const bool help : {true, false}) {
                SurfaceMeshWorkers workers(threads);
                std::vector<std::atomic<int>> runs(count);
                workers.wait(workers.run(count,
                                         [&runs](size_t from, size_t to) {
                                             for (size_t k = from; k < to; ++k)
                                                 ++runs[k];
                                         }),
                             help);
                for (size_t k = 0; k < count; ++k)
                    EXPECT_EQ(runs[k], 1) << threads << " threads, " << count << " tasks, task " << k;
            }
}

TEST(SurfaceMeshWorkers, AFailedTaskReachesTheWaiterAndTheWorkersGoOn)
{
    for (const unsigned threads : {0u, 3u}) {
        SurfaceMeshWorkers workers(threads);
        const auto failing = [](size_t from, size_t to) {
            for (size_t k = from; k < to; ++k)
                if (k == 5)
                    throw std::bad_alloc();
        };
        if (threads == 0) {  // run at once, on this thread
            EXPECT_THROW(workers.run(10, failing), std::bad_alloc);
        } else {
            const SurfaceMeshWorkers::Ticket ticket = workers.run(10, failing);
            EXPECT_THROW(workers.wait(ticket), std::bad_alloc);
        }
        std::atomic<int> after{0};
        workers.wait(workers.run(10, [&after](size_t from, size_t to) { after += int(to - from); }));
        EXPECT_EQ(after, 10) << threads << " threads";
    }
}

TEST(SurfaceMeshWorkers, BlocksAreTakenInOrder)
{
    for (const unsigned threads : {0u, 5u})
        for (const size_t count : {size_t(0), size_t(3), size_t(100), size_t(101)}) {
            SurfaceMeshWorkers workers(threads);
            std::string taken;
            makeInBlocks(
                workers, count, 4,
                [](size_t from, size_t to, std::string& bytes) {
                    bytes.clear();
                    for (size_t k = from; k < to; ++k)
                        bytes += std::to_string(k) + ",";
                },
                [&taken](const std::string& bytes) { taken += bytes; });
            std::string expected;
            for (size_t k = 0; k < count; ++k)
                expected += std::to_string(k) + ",";
            EXPECT_EQ(taken, expected) << threads << " threads, " << count << " items";
        }
}

}  // namespace
