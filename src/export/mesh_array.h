// The arrays of a surface mesh: vectors whose big blocks lie on huge pages
// of their own, and whose new elements are left unset by resize() (the
// mesh builder writes every one). A mesh of millions of vertices would
// otherwise cost a page fault per 4 KiB as it is built and as many page
// frees when it goes, and a pass over all its memory to zero it first.
#pragma once

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

void* allocateMeshArray(size_t bytes);
void releaseMeshArray(void* p, size_t bytes) noexcept;

// Gives back the memory of the whole huge pages in [data, data + bytes)
// of such an array, which read as zero from then on. For bytes that have
// been written out and are not read again: the file's pages can take that
// memory at once instead of fresh pages. A small array keeps its memory.
void dropMeshArrayPages(const void* data, size_t bytes) noexcept;

template <typename T>
struct MeshArrayAllocator {
    using value_type = T;

    MeshArrayAllocator() = default;
    template <typename U>
    MeshArrayAllocator(const MeshArrayAllocator<U>&) noexcept
    {
    }

    T* allocate(size_t n)
    {
        if (n > size_t(-1) / sizeof(T))
            throw std::bad_alloc();
        return static_cast<T*>(allocateMeshArray(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept { releaseMeshArray(p, n * sizeof(T)); }

    // Default-initialised: a number added by resize() is not zeroed.
    template <typename U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }

    template <typename U>
    bool operator==(const MeshArrayAllocator<U>&) const noexcept
    {
        return true;
    }
    template <typename U>
    bool operator!=(const MeshArrayAllocator<U>&) const noexcept
    {
        return false;
    }
};

template <typename T>
using MeshArray = std::vector<T, MeshArrayAllocator<T>>;
