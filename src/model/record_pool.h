// Block allocation for the cage's records. A cage of a million vertices has
// several million small records; allocated one by one they cost a heap call
// each and end up scattered, so every later walk over the cage misses the
// cache. A RecordPool hands out fixed-size slots from large blocks, in
// allocation order, and takes freed slots back for reuse.
//
// Blocks are made of pages, and each page starts with the address of its
// block, so a record can be freed without knowing its pool: the page it
// lies on names the block. PooledPtr's deleter is empty and the pointer
// stays one word, and a record costs no word of its own (slots never cross
// a page). A block outlives its pool while records in it are alive (say,
// moved to another object); the last one frees it.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <utility>
#include <vector>

class RecordPool {
public:
    // The page size of the blocks. A block's first page also holds its
    // bookkeeping; any slot of kLargestObjectBytes still fits beside it.
    static constexpr size_t kPageBytes = 4096;
    static constexpr size_t kPageHeaderBytes = sizeof(void*);
    static constexpr size_t kLargestObjectBytes = kPageBytes - 64;

    // Slots of `objectBytes` for objects aligned to at most a pointer.
    explicit RecordPool(size_t objectBytes);
    RecordPool(const RecordPool&) = delete;
    RecordPool& operator=(const RecordPool&) = delete;
    ~RecordPool();

    // Raw storage for one object; throws std::bad_alloc.
    void* allocate();
    // Makes now, where no freed slot waits for reuse, the blocks that the
    // next `count` calls of allocate() would make, the same sizes in the
    // same order, and hands the part of each that those slots reach to
    // `fresh` before any slot of it is used (a caller may have its pages
    // backed on other threads first). allocate() then takes them in turn.
    void makeBlocksFor(size_t count, const std::function<void(char* memory, size_t bytes)>& fresh);
    // Gives back storage from allocate() of any pool, alive or not.
    static void release(void* object) noexcept;

private:
    struct Block;

    struct MadeBlock {
        char* memory;
        size_t bytes;
    };
    MadeBlock makeBlock();
    void addBlock();
    void startPage();
    size_t slotsInPage(bool blockStart) const;

    size_t slotBytes_;
    size_t nextBlockPages_ = 1;
    Block* blocks_ = nullptr;       // newest first
    char* nextPage_ = nullptr;      // the unused pages of the newest block
    char* blockEnd_ = nullptr;
    char* bump_ = nullptr;          // the unused rest of the current page
    char* pageEnd_ = nullptr;
    char* freeSlots_ = nullptr;     // see allocate()
    std::vector<MadeBlock> madeBlocks_;  // by makeBlocksFor, not yet in use
    size_t madeBlocksUsed_ = 0;
};

template <typename T>
struct PooledDelete {
    void operator()(T* p) const noexcept
    {
        p->~T();
        RecordPool::release(p);
    }
};

// The owner of one pooled record; moves and resets like any unique_ptr.
template <typename T>
using PooledPtr = std::unique_ptr<T, PooledDelete<T>>;

// A RecordPool for objects of type T.
template <typename T>
class TypedRecordPool {
    static_assert(alignof(T) <= alignof(void*), "pooled records are aligned to a pointer at most");
    static_assert(sizeof(T) <= RecordPool::kLargestObjectBytes, "a record fits in a page");

public:
    TypedRecordPool() : pool_(sizeof(T)) {}

    template <typename... Args>
    PooledPtr<T> make(Args&&... args)
    {
        void* storage = pool_.allocate();
        try {
            return PooledPtr<T>(new (storage) T(std::forward<Args>(args)...));
        } catch (...) {
            RecordPool::release(storage);
            throw;
        }
    }

    void makeBlocksFor(size_t count, const std::function<void(char* memory, size_t bytes)>& fresh)
    {
        pool_.makeBlocksFor(count, fresh);
    }

private:
    RecordPool pool_;
};
