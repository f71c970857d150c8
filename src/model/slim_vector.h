// SlimVector: a list that is one pointer wide. Its size and capacity sit on
// the heap in front of the elements, so an empty list costs 8 bytes and a
// full one no more heap than a std::vector's block (the two counts fill
// what the allocator rounds up anyway for the usual two or four links of a
// vertex). The interface is the part of std::vector the model uses
// (list_interface.h); as with std::vector, any growth invalidates iterators.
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

template <typename T>
class SlimVector : public ListInterface<SlimVector<T>, T> {
    static_assert(std::is_nothrow_move_constructible<T>::value, "elements move without throwing");
    static_assert(alignof(T) <= alignof(std::max_align_t), "elements need no more than malloc's alignment");
    friend class ListInterface<SlimVector<T>, T>;

public:
    SlimVector() noexcept = default;
    // Delegating to the empty list makes it whole before the copies start,
    // so a copy that throws halfway leaves nothing behind.
    SlimVector(std::initializer_list<T> items) : SlimVector() { this->appendCopies(items); }
    SlimVector(const SlimVector& other) : SlimVector() { this->appendCopies(other); }
    SlimVector(SlimVector&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    SlimVector& operator=(const SlimVector& other)
    {
        if (this != &other) {
            SlimVector copy(other);
            std::swap(block_, copy.block_);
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
        this->clear();
        release(block_);
    }

    size_t size() const noexcept { return block_ ? block_->size : 0; }
    size_t capacity() const noexcept { return block_ ? block_->capacity : 0; }
    T* data() noexcept { return block_ ? elements(block_) : nullptr; }
    const T* data() const noexcept { return block_ ? elements(block_) : nullptr; }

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
        return this->back();
    }

private:
    struct Block {
        uint32_t size;
        uint32_t capacity;
    };
    static constexpr size_t kElementsAt = (sizeof(Block) + alignof(T) - 1) / alignof(T) * alignof(T);

    // Only ever called with a block: an empty list has nothing to resize.
    void setSize(size_t n) noexcept { block_->size = uint32_t(n); }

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

    // Moves the elements into `fresh` (which takes over the count) and
    // frees the old block.
    void relocate(Block* fresh) noexcept
    {
        if (block_) {
            std::uninitialized_move(this->begin(), this->end(), elements(fresh));
            std::destroy(this->begin(), this->end());
            fresh->size = block_->size;
            release(block_);
        }
        block_ = fresh;
    }

    Block* block_ = nullptr;
};
