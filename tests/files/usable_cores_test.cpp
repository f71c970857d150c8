/*
 * Checks how many processors the program thinks it may use, first from the text of a CPU quota
 * line and then from a thread's affinity mask, which also has to hold down the thread count for a
 * job in parts.
 */
#include <sched.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "files/parts_on_threads.h"

// The line holds a quota and a period: 150000 / 100000 is 1.5 and gives 2. Zero means that no
// limit could be taken from it.
TEST(UsableCores, ACpuMaxLineGivesItsWholeProcessorsRoundedUp)
{
    const struct {
        const char* line;
        unsigned cores;
    } cases[] = {
        {"max 100000\n", 0},     {"200000 100000\n", 2}, {"150000 100000", 2}, {"50000 100000\n", 1},
        {"100000 100000\n", 1},  {"0 100000\n", 0},      {"100000 0\n", 0},    {"", 0},
        {"garbage\n", 0},        {"200000 100000x", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(coresOfCpuMax(c.line), c.cores) << '"' << c.line << '"';
}

// The affinity mask is the calling thread's, so a thread of the test may
// narrow its own without touching the rest of the process.
TEST(UsableCores, ThreadsAllowedOneProcessorCountOne)
{
    const unsigned whole = usableCores();
    EXPECT_GE(whole, 1u);
    EXPECT_LE(whole, std::max(1u, std::thread::hardware_concurrency()));

    unsigned narrowed = 0;
    size_t parts = 0;
    std::thread([&] {
        cpu_set_t allowed;
        // A failed assertion leaves only this lambda; the counts then stay 0 and the checks after
        // join() fail.
        ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
        int first = 0;
        // Processor 0 may be outside the mask, so the first permitted one is searched for.
        while (first < CPU_SETSIZE && !CPU_ISSET(first, &allowed))
            ++first;
        CPU_ZERO(&allowed);
        CPU_SET(first, &allowed);
        ASSERT_EQ(sched_setaffinity(0, sizeof allowed, &allowed), 0);
        narrowed = usableCores();
        parts = threadsForParts(8);
    }).join();
    EXPECT_EQ(narrowed, 1u);
    EXPECT_EQ(parts, 1u);
}
