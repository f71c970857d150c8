// An allocator for big scratch tables (the flat copies a search or a reader
// builds and drops again). Tables of a few megabytes and more get memory of
// their own, asked to be backed by huge pages: a fresh 64 MB table otherwise
// costs 16 000 page faults each time it is built. Tables of 8 MiB and more
// are also faulted in by several threads before they are handed out, so
// that the one that fills them does not wait for the kernel to zero each
// page. Smaller ones come from the heap as usual.
#pragma once

#include <cstddef>
#include <new>
#include <vector>

// Memory of its own for `bytes`: whole huge pages from a huge-page
// boundary on, asked to be backed by huge pages; untouched pages cost
// nothing. Throws std::bad_alloc.
void* mapHugePages(size_t bytes);
void unmapHugePages(void* p, size_t bytes) noexcept;

// `alignment` is a power of two, at most a huge page.
void* allocateLargeBuffer(size_t bytes, size_t alignment);
void releaseLargeBuffer(void* p, size_t bytes) noexcept;

template <typename T>
struct LargeBufferAllocator {
    using value_type = T;

    LargeBufferAllocator() = default;
    template <typename U>
    LargeBufferAllocator(const LargeBufferAllocator<U>&) noexcept
    {
    }

    T* allocate(size_t n)
    {
        if (n > size_t(-1) / sizeof(T))
            throw std::bad_alloc();
        return static_cast<T*>(allocateLargeBuffer(n * sizeof(T), alignof(T)));
    }
    void deallocate(T* p, size_t n) noexcept { releaseLargeBuffer(p, n * sizeof(T)); }

    template <typename U>
    bool operator==(const LargeBufferAllocator<U>&) const noexcept
    {
        return true;
    }
    template <typename U>
    bool operator!=(const LargeBufferAllocator<U>&) const noexcept
    {
        return false;
    }
};

template <typename T>
using LargeVector = std::vector<T, LargeBufferAllocator<T>>;

// Bytes for a big read: unlike a LargeVector<char>, growing it does not
// first set the new bytes to zero, which the read overwrites anyway.
class LargeByteBuffer {
public:
    LargeByteBuffer() = default;
    ~LargeByteBuffer() { releaseLargeBuffer(data_, capacity_); }
    LargeByteBuffer(const LargeByteBuffer&) = delete;
    LargeByteBuffer& operator=(const LargeByteBuffer&) = delete;

    // Holds n bytes, the first ones kept; the new ones are undefined.
    // Zero gives the memory back.
    char* resize(size_t n);
    // Gives the memory of the whole huge pages before byte `offset` back to
    // the system, for a reader that is done with them; they read as zero
    // until written again. A buffer small enough to live on the heap keeps
    // its memory.
    void dropBefore(size_t offset);
    char* data() { return data_; }
    const char* data() const { return data_; }
    size_t size() const { return size_; }

private:
    char* data_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = 0;
    size_t dropped_ = 0;  // bytes given back by dropBefore
};
