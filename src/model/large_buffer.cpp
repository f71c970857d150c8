#include "model/large_buffer.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>

namespace {

constexpr size_t kHugePageBytes = 2 * 1024 * 1024;
constexpr size_t kLargeBytes = 2 * kHugePageBytes;

size_t mappedBytes(size_t bytes)
{
    return (bytes + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
}

}  // namespace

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
    // Map one huge page more than needed and cut the ends off, so that the
    // table starts on a huge-page boundary.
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
    ::madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
#endif
    return reinterpret_cast<void*>(aligned);
}

void releaseLargeBuffer(void* p, size_t bytes) noexcept
{
    if (!p)
        return;
    if (bytes < kLargeBytes)
        std::free(p);
    else
        ::munmap(p, mappedBytes(bytes));
}

char* LargeByteBuffer::resize(size_t n)
{
    if (n == 0) {
        releaseLargeBuffer(data_, capacity_);
        data_ = nullptr;
        size_ = capacity_ = 0;
        return nullptr;
    }
    if (n > capacity_) {
        char* bigger = static_cast<char*>(allocateLargeBuffer(n, 1));
        if (size_ > 0)
            std::memcpy(bigger, data_, size_);
        releaseLargeBuffer(data_, capacity_);
        data_ = bigger;
        capacity_ = n;
    }
    size_ = n;
    return data_;
}
