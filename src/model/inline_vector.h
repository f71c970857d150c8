// InlineVector: a list that keeps up to N elements inside itself and moves
// to the heap only beyond that. The cage's records hold short lists (a
// curve between two points has two knots, a vertex has one link per curve
// through it); as std::vector each cost a heap block of its own besides the
// 24 bytes of the vector. The interface is the part of std::vector the model
// uses; iterators are pointers and, as with std::vector, any growth
// invalidates them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

template <typename T, uint32_t N>
class InlineVector {
    static_assert(N > 0, "at least one element inline");
    static_assert(std::is_nothrow_move_constructible<T>::value, "elements move without throwing");

public:
    using value_type = T;
    using size_type = size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;
    using pointer = T*;
    using const_pointer = const T*;
    using iterator = T*;
    using const_iterator = const T*;

    InlineVector() noexcept {}
    InlineVector(std::initializer_list<T> items)
    {
        reserve(items.size());
        for (const T& item : items)
            push_back(item);
    }
    InlineVector(const InlineVector& other)
    {
        reserve(other.size());
        for (const T& item : other)
            push_back(item);
    }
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
    bool empty() const noexcept { return size_ == 0; }
    size_t capacity() const noexcept { return capacity_; }

    T* data() noexcept { return onHeap() ? heap_ : reinterpret_cast<T*>(inline_); }
    const T* data() const noexcept { return onHeap() ? heap_ : reinterpret_cast<const T*>(inline_); }
    iterator begin() noexcept { return data(); }
    iterator end() noexcept { return data() + size_; }
    const_iterator begin() const noexcept { return data(); }
    const_iterator end() const noexcept { return data() + size_; }
    const_iterator cbegin() const noexcept { return begin(); }
    const_iterator cend() const noexcept { return end(); }

    T& operator[](size_t i) noexcept { return data()[i]; }
    const T& operator[](size_t i) const noexcept { return data()[i]; }
    T& front() noexcept { return data()[0]; }
    const T& front() const noexcept { return data()[0]; }
    T& back() noexcept { return data()[size_ - 1]; }
    const T& back() const noexcept { return data()[size_ - 1]; }

    void reserve(size_t n)
    {
        if (n > capacity_)
            moveTo(n);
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
        return back();
    }
    void push_back(const T& item) { emplace_back(item); }
    void push_back(T&& item) { emplace_back(std::move(item)); }
    void pop_back() noexcept
    {
        --size_;
        data()[size_].~T();
    }

    template <typename... Args>
    iterator emplace(const_iterator position, Args&&... args)
    {
        const size_t at = size_t(position - begin());
        emplace_back(std::forward<Args>(args)...);
        std::rotate(begin() + at, end() - 1, end());
        return begin() + at;
    }
    iterator insert(const_iterator position, const T& item) { return emplace(position, item); }
    iterator insert(const_iterator position, T&& item) { return emplace(position, std::move(item)); }

    iterator erase(const_iterator first, const_iterator last)
    {
        T* from = begin() + (first - begin());
        T* to = begin() + (last - begin());
        if (from != to) {
            T* newEnd = std::move(to, end(), from);
            std::destroy(newEnd, end());
            size_ -= uint32_t(to - from);
        }
        return from;
    }
    iterator erase(const_iterator position) { return erase(position, position + 1); }

    void clear() noexcept
    {
        std::destroy(begin(), end());
        size_ = 0;
    }

    friend bool operator==(const InlineVector& a, const InlineVector& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator!=(const InlineVector& a, const InlineVector& b) { return !(a == b); }

private:
    bool onHeap() const noexcept { return capacity_ > N; }

    static T* allocate(size_t n)
    {
        if (n > UINT32_MAX)
            throw std::bad_alloc();
        return std::allocator<T>().allocate(n);
    }

    // Moves the elements to fresh storage of `n` (n > N).
    void moveTo(size_t n)
    {
        T* fresh = allocate(n);
        relocate(fresh, n);
    }

    // Moves the elements (not the one past them) into `fresh`, which holds
    // `n`, and frees the old storage.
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
        clear();
        releaseHeap();
        capacity_ = N;
    }

    // Leaves `other` empty and inline; `this` must hold nothing.
    void takeFrom(InlineVector& other) noexcept
    {
        if (other.onHeap()) {
            heap_ = other.heap_;
            capacity_ = other.capacity_;
            size_ = other.size_;
        } else {
            capacity_ = N;
            std::uninitialized_move(other.begin(), other.end(), reinterpret_cast<T*>(inline_));
            size_ = other.size_;
            other.clear();
        }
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
