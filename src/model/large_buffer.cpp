#include "model/large_buffer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#include "files/parts_on_threads.h"

namespace {

constexpr size_t kHugePageBytes = 2 * 1024 * 1024;
constexpr size_t kLargeBytes = 2 * kHugePageBytes;

size_t mappedBytes(size_t bytes)
{
    return (bytes + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
}

// Faults a fresh table's pages in on several threads at once. The kernel
// zeroes each page as it is first touched, and for tables of tens of
// megabytes that otherwise holds up the one thread that fills them; here
// the zeroing spreads over the cores before the table is handed out. A
// table sized by what a file claims may never be filled (the file is cut
// or lies), so one that would take more than a quarter of the free memory
// is left to be faulted in as it is used.
void populateInParallel(char* p, size_t bytes)
{
#ifdef MADV_POPULATE_WRITE
    const long freePages = ::sysconf(_SC_AVPHYS_PAGES);
    const long pageBytes = ::sysconf(_SC_PAGESIZE);
    if (freePages <= 0 || pageBytes <= 0 || bytes / size_t(pageBytes) > size_t(freePages) / 4)
        return;
    constexpr size_t kPartBytes = kLargeBytes;
    constexpr size_t kMaxThreads = 8;
    const size_t parts = std::min(threadsForParts(kMaxThreads), bytes / kPartBytes);
    if (parts < 2)
        return;  // one thread gains nothing over faulting as the table fills
    const size_t per = (bytes / parts + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
    runPartsOnThreads(parts, [p, bytes, per](size_t i) {
        const size_t from = std::min(bytes, i * per);
        const size_t to = std::min(bytes, from + per);
        if (to > from)
            ::madvise(p + from, to - from, MADV_POPULATE_WRITE);  // a kernel without it: faulted as used
    });
#else
    (void)p;
    (void)bytes;
#endif
}

}  // namespace

void* mapHugePages(size_t bytes)
{
    // Map one huge page more than needed and cut the ends off, so that the
    // memory starts on a huge-page boundary.
    const size_t size = mappedBytes(bytes);
    void* raw = ::mmap(nullptr, size + kHugePageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        throw std::bad_alloc();
    const uintptr_t start = uintptr_t(raw);
    const uintptr_t aligned = (start + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
    if (aligned > start)
        ::munmap(raw, aligned - start);
    const uintptr_t tail = aligned + size;
    const uintptr_t end = start + size + kHugePageBytes;
    if (end > tail)
        ::munmap(reinterpret_cast<void*>(tail), end - tail);
#ifdef MADV_HUGEPAGE
    ::madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);  // where refused, small pages do
#endif
    return reinterpret_cast<void*>(aligned);
}

void unmapHugePages(void* p, size_t bytes) noexcept
{
    if (p)
        ::munmap(p, mappedBytes(bytes));
}

void* allocateLargeBuffer(size_t bytes, size_t alignment)
{
    if (bytes < kLargeBytes) {
        void* p = nullptr;
        if (alignment <= alignof(std::max_align_t))
            p = std::malloc(bytes == 0 ? 1 : bytes);
        else
            p = std::aligned_alloc(alignment, (bytes + alignment) / alignment * alignment);
        if (!p)
            throw std::bad_alloc();
        return p;
    }
    void* p = mapHugePages(bytes);
    populateInParallel(static_cast<char*>(p), bytes);
    return p;
}

void releaseLargeBuffer(void* p, size_t bytes) noexcept
{
    if (!p)
        return;
    if (bytes < kLargeBytes)
        std::free(p);
    else
        unmapHugePages(p, bytes);
}

char* LargeByteBuffer::resize(size_t n)
{
    if (n == 0) {
        releaseLargeBuffer(data_, capacity_);
        data_ = nullptr;
        size_ = capacity_ = dropped_ = 0;
        return nullptr;
    }
    if (n > capacity_) {
        char* bigger = static_cast<char*>(allocateLargeBuffer(n, 1));
        if (size_ > 0)
            std::memcpy(bigger, data_, size_);
        releaseLargeBuffer(data_, capacity_);
        data_ = bigger;
        capacity_ = n;
        dropped_ = 0;
    }
    size_ = n;
    return data_;
}

void LargeByteBuffer::dropBefore(size_t offset)
{
    if (capacity_ < kLargeBytes)
        return;  // from the heap: its pages are not this buffer's alone
    const size_t upTo = std::min(offset, capacity_) / kHugePageBytes * kHugePageBytes;
    if (upTo <= dropped_)
        return;
    ::madvise(data_ + dropped_, upTo - dropped_, MADV_DONTNEED);
    dropped_ = upTo;
}
