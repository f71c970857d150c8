/*
 * Checks the alignment of a LargeVector's storage and the values it holds as it grows to three
 * million ints and shrinks back to ten.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "model/large_buffer.h"

namespace {

struct alignas(64) Line {
    int value = 0;
};

TEST(LargeVector, HoldsSmallAndHugeTablesAlignedAndGrowsLikeAVector)
{
    LargeVector<Line> small(3);
    EXPECT_EQ(uintptr_t(small.data()) % 64, 0u);

    LargeVector<int> table;
    for (int i = 0; i < 3'000'000; ++i)  // crosses from heap to mapped memory while growing
        table.push_back(i);
    // About 12 MB of ints must start on a 2 MiB boundary.
    EXPECT_EQ(uintptr_t(table.data()) % (2 * 1024 * 1024), 0u);
    for (int i = 0; i < 3'000'000; i += 999)
        ASSERT_EQ(table[size_t(i)], i);
    table.resize(10);
    table.shrink_to_fit();
    EXPECT_EQ(table.back(), 9);
}

}  // namespace
