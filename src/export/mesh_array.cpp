#include "export/mesh_array.h"

#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>

#include "model/large_buffer.h"

namespace {

constexpr uintptr_t kHugePage = uintptr_t(2) << 20;

// Arrays of a huge page and more are mapped on their own, whole huge pages
// from a huge-page boundary on; smaller ones come from the heap.
bool mappedOnItsOwn(size_t bytes)
{
    return bytes >= kHugePage;
}

}  // namespace

void* allocateMeshArray(size_t bytes)
{
    if (!mappedOnItsOwn(bytes)) {
        void* p = std::malloc(bytes == 0 ? 1 : bytes);
        if (!p)
            throw std::bad_alloc();
        return p;
    }
    return mapHugePages(bytes);
}

void releaseMeshArray(void* p, size_t bytes) noexcept
{
    if (!p)
        return;
    if (mappedOnItsOwn(bytes))
        unmapHugePages(p, bytes);
    else
        std::free(p);
}

void dropMeshArrayPages(const void* data, size_t bytes) noexcept
{
    // Only a mapped array holds a whole huge page from a boundary on.
    const uintptr_t from = (uintptr_t(data) + kHugePage - 1) / kHugePage * kHugePage;
    const uintptr_t to = (uintptr_t(data) + bytes) / kHugePage * kHugePage;
    if (to > from)
        ::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
}
