// SlimVector: a list that is one pointer wide. Its size and capacity sit on
// the heap in front of the elements, so an empty list costs 8 bytes and a
// full one no more heap than a std::vector's block (the two counts fill
// what the allocator rounds up anyway for the usual two or four links of a
// vertex). The interface is the part of std::vector the model uses;
// iterators are pointers and, as with std::vector, any growth invalidates
// them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

template <typename T>
class SlimVector {
    static_assert(std::is_nothrow_move_constructible<T>::value, "elements move without throwing");
    static_assert(alignof(T) <= alignof(std::max_align_t), "elements need no more than malloc's alignment");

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

    SlimVector() noexcept = default;
    SlimVector(std::initializer_list<T> items)
    {
        reserve(items.size());
        for (const T& item : items)
            push_back(item);
    }
    SlimVector(const SlimVector& other)
    {
        reserve(other.size());
        for (const T& item : other)
            push_back(item);
    }
    SlimVector(SlimVector&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    SlimVector& operator=(const SlimVector& other)
    {
        if (this != &other) {
            SlimVector copy(other);
            swap(copy);
        }
        return *this;
    }
    SlimVector& operator=(SlimVector&& other) noexcept
    {
        if (this != &other) {
            SlimVector gone(std::move(*this));
            block_ = std::exchange(other.block_, nullptr);
        }
        return *this;
    }
    ~SlimVector()
    {
        clear();
        release(block_);
    }
    void swap(SlimVector& other) noexcept { std::swap(block_, other.block_); }

    size_t size() const noexcept { return block_ ? block_->size : 0; }
    bool empty() const noexcept { return size() == 0; }
    size_t capacity() const noexcept { return block_ ? block_->capacity : 0; }

    T* data() noexcept { return block_ ? elements(block_) : nullptr; }
    const T* data() const noexcept { return block_ ? elements(block_) : nullptr; }
    iterator begin() noexcept { return data(); }
    iterator end() noexcept { return data() + size(); }
    const_iterator begin() const noexcept { return data(); }
    const_iterator end() const noexcept { return data() + size(); }
    const_iterator cbegin() const noexcept { return begin(); }
    const_iterator cend() const noexcept { return end(); }

    T& operator[](size_t i) noexcept { return data()[i]; }
    const T& operator[](size_t i) const noexcept { return data()[i]; }
    T& front() noexcept { return data()[0]; }
    const T& front() const noexcept { return data()[0]; }
    T& back() noexcept { return data()[size() - 1]; }
    const T& back() const noexcept { return data()[size() - 1]; }

    void reserve(size_t n)
    {
        if (n > capacity())
            relocate(allocate(n));
    }

    template <typename... Args>
    T& emplace_back(Args&&... args)
    {
        const size_t n = size();
        if (n < capacity()) {
            ::new (static_cast<void*>(elements(block_) + n)) T(std::forward<Args>(args)...);
        } else {
            // The new element is made first: the arguments may refer to
            // elements that are about to move.
            Block* fresh = allocate(std::max<size_t>(2 * n, 1));
            try {
                ::new (static_cast<void*>(elements(fresh) + n)) T(std::forward<Args>(args)...);
            } catch (...) {
                release(fresh);
                throw;
            }
            relocate(fresh);
        }
        ++block_->size;
        return back();
    }
    void push_back(const T& item) { emplace_back(item); }
    void push_back(T&& item) { emplace_back(std::move(item)); }
    void pop_back() noexcept
    {
        --block_->size;
        elements(block_)[block_->size].~T();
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
            block_->size -= uint32_t(to - from);
        }
        return from;
    }
    iterator erase(const_iterator position) { return erase(position, position + 1); }

    void clear() noexcept
    {
        if (block_) {
            std::destroy(begin(), end());
            block_->size = 0;
        }
    }

    friend bool operator==(const SlimVector& a, const SlimVector& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator!=(const SlimVector& a, const SlimVector& b) { return !(a == b); }

private:
    struct Block {
        uint32_t size;
        uint32_t capacity;
    };
    static constexpr size_t kElementsAt = (sizeof(Block) + alignof(T) - 1) / alignof(T) * alignof(T);

    static T* elements(Block* b) noexcept
    {
        return reinterpret_cast<T*>(reinterpret_cast<char*>(b) + kElementsAt);
    }
    static const T* elements(const Block* b) noexcept
    {
        return reinterpret_cast<const T*>(reinterpret_cast<const char*>(b) + kElementsAt);
    }

    static Block* allocate(size_t n)
    {
        if (n > UINT32_MAX || n > (SIZE_MAX - kElementsAt) / sizeof(T))
            throw std::bad_alloc();
        void* memory = ::operator new(kElementsAt + n * sizeof(T));
        return ::new (memory) Block{0, uint32_t(n)};
    }
    static void release(Block* b) noexcept { ::operator delete(b); }

    // Moves the elements into `fresh` (its size is left as the old one) and
    // frees the old block.
    void relocate(Block* fresh) noexcept
    {
        if (block_) {
            std::uninitialized_move(begin(), end(), elements(fresh));
            std::destroy(begin(), end());
            fresh->size = block_->size;
            release(block_);
        }
        block_ = fresh;
    }

    Block* block_ = nullptr;
};
