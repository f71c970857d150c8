// InlineVector: a list that keeps up to N elements inside itself and moves
// to the heap only beyond that. The cage's records hold short lists (a
// curve between two points has two knots); as std::vector each cost a heap
// block of its own besides the 24 bytes of the vector. The interface is the
// part of std::vector the model uses (list_interface.h); as with
// std::vector, any growth invalidates iterators.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "model/list_interface.h"

template <typename T, uint32_t N>
class InlineVector : public ListInterface<InlineVector<T, N>, T> {
    static_assert(N > 0, "at least one element inline");
    static_assert(std::is_nothrow_move_constructible<T>::value, "elements move without throwing");
    friend class ListInterface<InlineVector<T, N>, T>;

public:
    InlineVector() noexcept {}
    // Delegating to the empty list makes it whole before the copies start,
    // so a copy that throws halfway leaves nothing behind.
    InlineVector(std::initializer_list<T> items) : InlineVector() { this->appendCopies(items); }
    InlineVector(const InlineVector& other) : InlineVector() { this->appendCopies(other); }
    InlineVector(InlineVector&& other) noexcept { takeFrom(other); }
    InlineVector& operator=(const InlineVector& other)
    {
        if (this != &other) {
            InlineVector copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    InlineVector& operator=(InlineVector&& other) noexcept
    {
        if (this != &other) {
            destroyAll();
            takeFrom(other);
        }
        return *this;
    }
    ~InlineVector() { destroyAll(); }

    size_t size() const noexcept { return size_; }
    size_t capacity() const noexcept { return capacity_; }
    T* data() noexcept { return onHeap() ? heap_ : reinterpret_cast<T*>(inline_); }
    const T* data() const noexcept { return onHeap() ? heap_ : reinterpret_cast<const T*>(inline_); }

    void reserve(size_t n)
    {
        if (n > capacity_)
            relocate(allocate(n), n);
    }

    template <typename... Args>
    T& emplace_back(Args&&... args)
    {
        if (size_ < capacity_) {
            ::new (static_cast<void*>(data() + size_)) T(std::forward<Args>(args)...);
        } else {
            // The new element is made first: the arguments may refer to
            // elements that are about to move.
            const size_t grown = std::max<size_t>(2 * size_t(capacity_), 1);
            T* fresh = allocate(grown);
            try {
                ::new (static_cast<void*>(fresh + size_)) T(std::forward<Args>(args)...);
            } catch (...) {
                std::allocator<T>().deallocate(fresh, grown);
                throw;
            }
            relocate(fresh, grown);
        }
        ++size_;
        return this->back();
    }

private:
    bool onHeap() const noexcept { return capacity_ > N; }
    void setSize(size_t n) noexcept { size_ = uint32_t(n); }

    static T* allocate(size_t n)
    {
        if (n > UINT32_MAX)
            throw std::bad_alloc();
        return std::allocator<T>().allocate(n);
    }

    // Moves the elements (not the one past them) into `fresh`, which holds
    // `n` (more than N), and frees the old storage.
    void relocate(T* fresh, size_t n) noexcept
    {
        T* old = data();
        std::uninitialized_move(old, old + size_, fresh);
        std::destroy(old, old + size_);
        releaseHeap();
        heap_ = fresh;
        capacity_ = uint32_t(n);
    }

    void releaseHeap() noexcept
    {
        if (onHeap())
            std::allocator<T>().deallocate(heap_, capacity_);
    }

    void destroyAll() noexcept
    {
        this->clear();
        releaseHeap();
        capacity_ = N;
    }

    // Leaves `other` empty and inline; `this` must hold nothing.
    void takeFrom(InlineVector& other) noexcept
    {
        const uint32_t count = other.size_;
        if (other.onHeap()) {
            heap_ = other.heap_;
            capacity_ = other.capacity_;
        } else {
            capacity_ = N;
            std::uninitialized_move(other.begin(), other.end(), reinterpret_cast<T*>(inline_));
            other.clear();
        }
        size_ = count;
        other.size_ = 0;
        other.capacity_ = N;
    }

    uint32_t size_ = 0;
    uint32_t capacity_ = N;  // above N: the elements are on the heap
    union {
        T* heap_;
        alignas(T) unsigned char inline_[N * sizeof(T)];
    };
};
