// The bytes glibc's heap has handed out and not taken back, for the
// benches' memory figures.
#pragma once

#include <malloc.h>

#include <cstddef>

inline size_t heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}
