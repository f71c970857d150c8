#include "export/mesh_array.h"

#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>

namespace {

constexpr uintptr_t kHugePage = uintptr_t(2) << 20;

// Arrays of a huge page and more are mapped on their own, whole huge pages
// from a huge-page boundary on; smaller ones come from the heap.
bool mappedOnItsOwn(size_t bytes)
{
    return bytes >= kHugePage;
}

size_t wholeHugePages(size_t bytes)
{
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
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
    // One huge page more than needed, its ends cut off where the boundary falls.
    const size_t size = wholeHugePages(bytes);
    void* raw = ::mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        throw std::bad_alloc();
    const uintptr_t start = uintptr_t(raw), end = start + size + kHugePage;
    const uintptr_t first = (start + kHugePage - 1) / kHugePage * kHugePage, last = first + size;
    if (first > start)
        ::munmap(raw, first - start);
    if (end > last)
        ::munmap(reinterpret_cast<void*>(last), end - last);
#ifdef MADV_HUGEPAGE
    ::madvise(reinterpret_cast<void*>(first), size, MADV_HUGEPAGE);  // where refused, small pages do
#endif
    return reinterpret_cast<void*>(first);
}

void releaseMeshArray(void* p, size_t bytes) noexcept
{
    if (!p)
        return;
    if (mappedOnItsOwn(bytes))
        ::munmap(p, wholeHugePages(bytes));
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
