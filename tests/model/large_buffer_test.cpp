#include <gtest/gtest.h>

#include <algorithm>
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

// Dropped pages read as zero; the bytes after them, and a small buffer
// from the heap, keep what they hold.
TEST(LargeByteBuffer, DropsWholeHugePagesBeforeAnOffset)
{
    constexpr size_t kHuge = size_t(2) << 20;
    LargeByteBuffer big;
    char* data = big.resize(4 * kHuge);
    std::fill(data, data + 4 * kHuge, 'x');
    big.dropBefore(kHuge / 2);  // no whole page yet
    EXPECT_EQ(data[0], 'x');
    big.dropBefore(2 * kHuge + 7);
    EXPECT_EQ(std::count(data, data + 2 * kHuge, 0), std::ptrdiff_t(2 * kHuge));
    EXPECT_EQ(std::count(data + 2 * kHuge, data + 4 * kHuge, 'x'), std::ptrdiff_t(2 * kHuge));
    data[0] = 'y';  // written again, the page is there as before
    EXPECT_EQ(big.data()[0], 'y');

    LargeByteBuffer small;
    char* s = small.resize(1000);
    std::fill(s, s + 1000, 'x');
    small.dropBefore(1000);
    EXPECT_EQ(std::count(s, s + 1000, 'x'), 1000);
}

}  // namespace
